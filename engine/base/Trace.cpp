/*
 * Stamps each event with the game time and hands the line to a file, an observer or both. The
 * first open() or setObserver() adds one log sink that feeds write(). Without a clock the stamp is
 * 0.000.
 */
#include "base/Trace.h"

#include "base/Log.h"

namespace engine {
namespace {
std::FILE* traceOut = nullptr;
std::function<double()> clockFn;
std::function<void(const std::string&)> observerFn;
int logSinkId = 0;

void installLogSink() {
    if (logSinkId == 0) logSinkId = addLogSink([](const std::string& line) { Trace::write("log", line); });
}
}  // namespace

void Trace::open(std::FILE* out) {
    traceOut = out;
    installLogSink();
}

void Trace::write(const char* channel, const std::string& text) {
    // The log sink stays installed after closing, so log lines still arrive here with nobody
    // listening and are dropped.
    if (!traceOut && !observerFn) return;
    double t = clockFn ? clockFn() : 0.0;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", t);
    std::string line = std::string(stamp) + " " + channel + " " + text;
    if (traceOut) {
        std::fputs(line.c_str(), traceOut);
        std::fputc('\n', traceOut);
        std::fflush(traceOut);
    }
    if (observerFn) observerFn(line);
}

void Trace::setClock(std::function<double()> clock) { clockFn = std::move(clock); }

void Trace::setObserver(std::function<void(const std::string&)> observer) {
    observerFn = std::move(observer);
    installLogSink();
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace engine
