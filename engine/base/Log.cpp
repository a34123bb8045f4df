#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {
std::map<int, LogSink>& sinks() {
    static std::map<int, LogSink> s;
    return s;
}
int nextSinkId = 1;
bool toStderr = true;
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    logLine(line);
}

void logLine(const std::string& line) {
    if (toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    // Copy: a sink may remove itself.
    std::vector<LogSink> current;
    for (auto& [id, s] : sinks()) current.push_back(s);
    for (auto& s : current) s(line);
}

int addLogSink(LogSink sink) {
    int id = nextSinkId++;
    sinks()[id] = std::move(sink);
    return id;
}

void removeLogSink(int id) { sinks().erase(id); }
void setLogToStderr(bool on) { toStderr = on; }

}  // namespace engine
