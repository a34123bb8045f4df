#pragma once
// Writes a picture the game made (a photo) as PNG, safely: into a temporary file of our own beside
// the target (TemporaryFile.h), flushed and synced, then given the target's name, which it never
// takes from a file that is there already. A full disk or an unwritable folder leaves no
// half-written file and comes back as Failed with the reason.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PngWrite { Written, NameTaken, Failed };

// The PNG file's bytes of `rgba` (width x height pixels, top row first); empty if it cannot be encoded.
std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba);

// `rgba`: width x height pixels, top row first. NameTaken: something is at `path` already (it is
// left as it is, and nothing else stays behind).
PngWrite writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace engine
