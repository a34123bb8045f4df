// The settings store on any input. Half the inputs are a file's text for the reader: never a
// fault. The other half are values the game could set (any key, any text, any number): once
// flushed, the file must read back whole, never be refused as unreadable.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/Log.h"
#include "services/Settings.h"

namespace {
// One file of this process's own, removed after each input so a run leaves nothing behind.
std::string settingsFile() {
    static const std::string path = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                    "/sorvane-fuzz-" + std::to_string(::getpid()) + "-settings.txt";
    return path;
}
}  // namespace

// What the store refuses is no news here: its log lines stay out of the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Settings& s = engine::Settings::instance();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size == 0 || data[0] % 2 == 0) {
        if (!s.parse(text)) return 0;
        for (const char* key : {"levelcompleted", "Scale_Ratio", "Ad_Gravity_Bottom", "name"}) {
            (void)s.getIntegerForKey(key);
            (void)s.getFloatForKey(key);
            (void)s.getBoolForKey(key);
            (void)s.getStringForKey(key);
        }
        return 0;
    }
    std::string path = settingsFile();
    std::remove(path.c_str());
    std::remove((path + ".bad").c_str());
    s.open(path);
    // Lines of "<type><key>=<value>": i, f, b or s.
    size_t at = 1;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string key = line.substr(1, eq == std::string::npos ? std::string::npos : eq - 1);
        std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        switch (line[0] % 4) {
            case 0: s.setIntegerForKey(key, static_cast<int>(std::strtol(value.c_str(), nullptr, 10))); break;
            case 1: s.setFloatForKey(key, std::strtof(value.c_str(), nullptr)); break;
            case 2: s.setBoolForKey(key, !value.empty()); break;
            default: s.setStringForKey(key, value); break;
        }
    }
    bool whole = !s.flush() || (s.open(path) && ::access((path + ".bad").c_str(), F_OK) != 0);
    std::remove(path.c_str());
    std::remove((path + ".bad").c_str());
    if (!whole) __builtin_trap();  // it wrote what it cannot read
    return 0;
}
