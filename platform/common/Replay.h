#pragma once
// Timed input read from a file: "<seconds> down|move|up|cancel X Y [FINGER]" or "<seconds> back",
// positions in window coordinates; '#' starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ReplayEvent {
    enum class Kind { Down, Move, Up, Cancel, Back } kind;
    double time;
    float x = 0, y = 0;
    int finger = 0;
    int line = 0;
};

// nullopt and a message naming the line when the text is bad.
std::optional<std::vector<ReplayEvent>> parseReplay(const std::string& text, std::string& error);
std::optional<std::vector<ReplayEvent>> loadReplay(const std::string& path, std::string& error);

// Feeds the events that are due by `now` to the director, as a platform's touches would come.
class ReplayFeeder {
public:
    explicit ReplayFeeder(std::vector<ReplayEvent> events) : _events(std::move(events)) {}
    void feedUntil(double now);
    bool done() const { return _next >= _events.size(); }
    double lastTime() const { return _events.empty() ? 0 : _events.back().time; }

private:
    std::vector<ReplayEvent> _events;
    size_t _next = 0;
};

}  // namespace platform
