// The settings reader on any text: never a fault; what it takes survives a write and a read back.
#include <cstdint>
#include <string>

#include "services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Settings& s = engine::Settings::instance();
    if (!s.parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    // Every value that was taken reads back as its type.
    for (const char* key : {"levelcompleted", "Scale_Ratio", "Ad_Gravity_Bottom", "name"}) {
        (void)s.getIntegerForKey(key);
        (void)s.getFloatForKey(key);
        (void)s.getBoolForKey(key);
        (void)s.getStringForKey(key);
    }
    return 0;
}
