#pragma once
// Where the game's files are: names are looked up under the resource folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static void setResourceRoot(const std::string& dir);
    static const std::string& getResourceRoot();
    // An absolute path is kept as it is; a name is looked up under the resource folder.
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);
    // The whole file, or at most its first `limit` bytes (a header, or a refusal of an oversized file).
    static std::optional<std::vector<uint8_t>> readFile(const std::string& name, size_t limit = SIZE_MAX);
    static std::optional<std::string> readText(const std::string& name);
};

}  // namespace engine
