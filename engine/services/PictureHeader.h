#pragma once
// The size of a picture from its PNG header alone, checked before anything decodes it. The game
// ships PNG only, so nothing else is read; a picture larger than any the game could use is refused
// here, before its pixels would take the memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Each side at most this, and the area at most kMaxPicturePixels (64 MB of decoded pixels).
inline constexpr int kMaxPictureSide = 32768;
inline constexpr long kMaxPicturePixels = 16L << 20;
// What a header check needs of the file: the signature and the first chunk.
inline constexpr size_t kPictureHeaderBytes = 33;

struct PictureHeader {
    int width = 0;
    int height = 0;
};

// True and the size when `data` starts with a sound PNG header of an acceptable size; otherwise
// false and the reason in `why` ("not a PNG picture", "truncated", "a broken PNG header",
// "too large (W x H)").
bool readPictureHeader(const uint8_t* data, size_t size, PictureHeader& out, std::string& why);

// True when every chunk of a whole PNG file fits in the file, up to its end chunk; "truncated"
// otherwise. The decoder sizes its buffers by what a chunk says of itself: one that claims gigabytes
// in a file of a few bytes must not reach it.
bool checkPictureChunks(const uint8_t* data, size_t size, std::string& why);

}  // namespace engine
