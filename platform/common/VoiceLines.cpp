/*
 * Tells whether a file is in the list of voice lines, which is read at the first question and
 * kept.
 */
#include "VoiceLines.h"

#include <optional>
#include <sstream>

#include "base/Log.h"
#include "services/FileUtils.h"

namespace platform {

bool VoiceLines::contains(const std::string& file) {
    if (!_read) read();
    return _names.count(file) > 0;
}

void VoiceLines::read() {
    // Set before reading, so a missing list is tried and logged only once.
    _read = true;
    std::optional<std::string> text = engine::FileUtils::readText(kList);
    if (!text) {
        engine::log("audio: no list of voice lines (%s); a line asked for again while it plays is heard twice", kList);
        return;
    }
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // Without this, names from a list with CRLF line ends would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != '#') _names.insert(line);
    }
}

}  // namespace platform
