#pragma once
// Reads the XML property lists that particle files come in: one top-level <dict> of numbers,
// strings and booleans (nested containers are skipped).
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {

struct PlistDict {
    std::map<std::string, std::string> values;  // every scalar as text; booleans as "true"/"false"
    float number(const std::string& key, float def = 0) const;
    std::string string(const std::string& key) const;
    bool has(const std::string& key) const { return values.count(key) != 0; }
};

// nullopt (with the reason in `error`) when the text is not a plist dictionary.
std::optional<PlistDict> parsePlist(const std::string& text, std::string* error = nullptr);

// Standard base64 (whitespace ignored); nullopt on a bad character.
std::optional<std::string> decodeBase64(const std::string& text);
// Far above any picture the game ships, far below what a crafted file could ask for.
inline constexpr size_t kMaxInflatedSize = 64u << 20;
// gzip or zlib data; nullopt when it does not inflate or would inflate past `maxSize` bytes.
std::optional<std::string> inflateData(const std::string& data, size_t maxSize = kMaxInflatedSize);

}  // namespace engine
