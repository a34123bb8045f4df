#pragma once
// The trace: one line per event, "<game seconds, 3 decimals> <channel> <text>".
// Channels: log, scene, audio, host, settings, and the guide's hint and photo. Off unless a platform
// opens it.
#include <cstdio>
#include <functional>
#include <string>

namespace engine {

class Trace {
public:
    // Writes to `out` (not owned; stderr or an opened file). nullptr closes.
    static void open(std::FILE* out);
    static void write(const char* channel, const std::string& text);
    // Game time source, set by the director.
    static void setClock(std::function<double()> clock);
    // Tests can watch every line as well.
    static void setObserver(std::function<void(const std::string& line)> observer);
};

// Quotes a file name for the audio channel: "name".
std::string quoted(const std::string& s);

}  // namespace engine
