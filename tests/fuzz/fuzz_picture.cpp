// The picture header and chunk checks, and the decoder behind them for what they let through.
#include <cstdint>
#include <string>

#include "services/PictureHeader.h"
#include "stb_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PictureHeader header;
    std::string why;
    if (!engine::readPictureHeader(data, size, header, why)) return 0;
    // Decoding a large picture only costs time here; the decoder is the same for any size.
    if (static_cast<long>(header.width) * header.height > (1L << 20)) return 0;
    if (!engine::checkPictureChunks(data, size, why)) return 0;  // as the game does before decoding
    int w = 0, h = 0, comp = 0;
    unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &comp, 4);
    if (px && (w != header.width || h != header.height)) __builtin_trap();  // the header told the truth
    stbi_image_free(px);
    return 0;
}
