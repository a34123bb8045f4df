/*
 * Formats a line and delivers it to stderr and to the registered sinks. log() does the formatting
 * and logLine() the delivery. Sinks are kept by rising id, so they get a line in the order they
 * were added.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {
std::map<int, LogSink>& sinks() {
    // Built on first use, so logging works during static initialisation too.
    static std::map<int, LogSink> s;
    return s;
}
int nextSinkId = 1;
bool toStderr = true;
}  // namespace

bool logWanted() { return toStderr || !sinks().empty(); }

void log(const char* format, ...) {
    // Debug lines are called every frame in places; with nobody listening they cost nothing.
    if (!logWanted()) return;
    char small[256];
    va_list args;
    va_start(args, format);
    // vsnprintf uses up the list it is given, so the first try gets a copy and args stays fresh
    // for a second.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
        line.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
        // n is the full length needed: a 300-character line does not fit in small and is formatted
        // again at its real size.
        line.resize(static_cast<size_t>(n));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);
    logLine(line);
}

void logLine(const std::string& line) {
    if (toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    if (sinks().empty()) return;
    // Copy: a sink may remove itself.
    std::vector<LogSink> current;
    for (auto& [id, s] : sinks()) current.push_back(s);
    for (auto& s : current) s(line);
}

int addLogSink(LogSink sink) {
    int id = nextSinkId++;
    sinks()[id] = std::move(sink);
    return id;
}

void removeLogSink(int id) { sinks().erase(id); }
void setLogToStderr(bool on) { toStderr = on; }

}  // namespace engine
