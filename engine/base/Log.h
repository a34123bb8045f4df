#pragma once
// The engine's debug log: one line per call, the text exactly as the caller formats it.
// Lines go to every sink (stderr by default, the trace when one is open, tests' recorders).
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
// Whether any line would go anywhere: callers that build a line at some cost can skip it.
bool logWanted();

using LogSink = std::function<void(const std::string&)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Whether lines are also echoed to stderr (on by default; tests turn it off).
void setLogToStderr(bool on);

}  // namespace engine
