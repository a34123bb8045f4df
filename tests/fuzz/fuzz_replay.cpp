// The replay reader on any text: a list of events in range, or a message naming the line.
#include <cmath>
#include <cstdint>
#include <string>

#include "Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto events = platform::parseReplay(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!events) {
        if (error.rfind("replay line ", 0) != 0) __builtin_trap();
        return 0;
    }
    double last = 0;
    for (const platform::ReplayEvent& e : *events) {
        bool sound = std::isfinite(e.time) && e.time >= last && e.time <= 3600 && std::fabs(e.x) <= 10000 &&
                     std::fabs(e.y) <= 10000 && e.finger >= 0 && e.finger <= 9;
        if (!sound) __builtin_trap();
        last = e.time;
    }
    return 0;
}
