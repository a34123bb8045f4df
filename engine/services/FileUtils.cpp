/*
 * Resolves names against one process-wide root that the reads and existence checks share, so
 * changing it redirects every later lookup of a relative name.
 */
#include "services/FileUtils.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

namespace engine {
namespace {
std::string& root() {
    static std::string r = "Resources";
    return r;
}
}  // namespace

void FileUtils::setResourceRoot(const std::string& dir) { root() = dir; }
const std::string& FileUtils::getResourceRoot() { return root(); }

std::string FileUtils::fullPath(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    // With root "Resources", "a.png" gives "Resources/a.png"; an empty root leaves the name
    // relative to the working directory.
    return root().empty() ? name : root() + "/" + name;
}

bool FileUtils::exists(const std::string& name) {
    if (name.empty()) return false;
    struct stat st {};
    return ::stat(fullPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& name, size_t limit) {
    if (!exists(name)) return std::nullopt;
    std::ifstream in(fullPath(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char buf[8192];
    // A limit of 10000 reads 8192 bytes, then 1808; a short read ends the loop, its gcount() bytes
    // kept. An empty file gives an empty vector, not nullopt.
    while (bytes.size() < limit && in) {
        in.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, limit - bytes.size())));
        bytes.insert(bytes.end(), buf, buf + in.gcount());
    }
    return bytes;
}

std::optional<std::string> FileUtils::readText(const std::string& name) {
    auto bytes = readFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
