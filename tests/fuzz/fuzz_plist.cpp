// The property-list reader and an embedded picture's way in: base64, inflate (capped), PNG header.
#include <cstdint>
#include <string>

#include "base/Plist.h"
#include "services/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto dict = engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    if (!dict) return 0;
    for (auto& [key, value] : dict->values) (void)dict->number(key);
    auto raw = engine::decodeBase64(dict->string("textureImageData"));
    if (!raw) return 0;
    // A smaller cap than the game's keeps each run quick; the code path is the same.
    auto png = engine::inflateData(*raw, 1u << 20);
    if (!png) return 0;
    engine::PictureHeader header;
    std::string why;
    engine::readPictureHeader(reinterpret_cast<const uint8_t*>(png->data()), png->size(), header, why);
    return 0;
}
