#include "services/PictureHeader.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
bool validDepth(uint8_t colourType, uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}
}  // namespace

bool readPictureHeader(const uint8_t* data, size_t size, PictureHeader& out, std::string& why) {
    // The signature and the first chunk's length and name, as every PNG starts.
    static const uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (size < kPictureHeaderBytes) {
        // A cut PNG still starts as one; anything else is not one.
        size_t known = std::min(size, sizeof kStart);
        bool png = size > 0 && std::memcmp(data, kStart, std::min<size_t>(known, 8)) == 0;
        why = !png ? "not a PNG picture" : std::memcmp(data, kStart, known) == 0 ? "truncated" : "a broken PNG header";
        return false;
    }
    if (std::memcmp(data, kStart, 8) != 0) {
        why = "not a PNG picture";
        return false;
    }
    const uint8_t* ihdr = data + 8;
    if (bigEndian(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        why = "a broken PNG header";
        return false;
    }
    uint32_t w = bigEndian(ihdr + 8), h = bigEndian(ihdr + 12);
    uint8_t depth = ihdr[16], colourType = ihdr[17];
    if (w == 0 || h == 0 || !validDepth(colourType, depth) || ihdr[18] != 0 || ihdr[19] != 0 || ihdr[20] > 1) {
        why = "a broken PNG header";
        return false;
    }
    if (w > kMaxPictureSide || h > kMaxPictureSide || static_cast<long>(w) * static_cast<long>(h) > kMaxPicturePixels) {
        why = "too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
        return false;
    }
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

bool checkPictureChunks(const uint8_t* data, size_t size, std::string& why) {
    size_t at = 8;  // after the signature
    while (at + 8 <= size) {
        uint32_t length = bigEndian(data + at);
        if (length > size - at - 8 || size - at - 8 - length < 4) break;  // longer than the file
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    why = "truncated";  // a chunk runs past the end, or the file ends before the last chunk
    return false;
}

}  // namespace engine
