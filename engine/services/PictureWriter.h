#pragma once
// Writes a picture the game made (a photo) as PNG, safely: into a temporary file beside the
// target, flushed and synced, then renamed over it. A full disk or an unwritable folder leaves no
// half-written file and comes back as false with the reason.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// `rgba`: width x height pixels, top row first.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace engine
