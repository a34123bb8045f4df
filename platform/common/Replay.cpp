/*
 * Reads a script of timed input and plays it to the director. loadReplay reads the file up to a
 * size limit and hands the text to parseReplay, which makes one event of each line that holds
 * words, or gives up at the first bad one. Times never fall from one event to the next;
 * ReplayFeeder needs that order, since it walks the list once with a single index and stops at the
 * first event not yet due.
 */
#include "Replay.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Options.h"
#include "runtime/Director.h"

namespace platform {
namespace {
// Far past anything a person records, short of what would make a run hang: ten windows away, and
// lines and files no editor would make (and at most kMaxGameSeconds of play).
constexpr double kMaxDistance = 10000;
constexpr size_t kMaxLineLength = 1000;
// 64 MB in bytes; the message in loadReplay shifts it back by 20 to print the 64.
constexpr size_t kMaxFileSize = 64u << 20;
}  // namespace

std::optional<std::vector<ReplayEvent>> parseReplay(const std::string& text, std::string& error) {
    std::vector<ReplayEvent> events;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. A line with only a
        // comment has no words and is skipped, but still counts in lineNo.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream f(line);
        std::vector<std::string> w;
        for (std::string s; f >> s;) w.push_back(s);
        if (w.empty()) continue;
        // Holds raw by reference, so the checks below can shorten or clean it before the message
        // quotes it.
        auto bad = [&](const std::string& why) {
            error = "replay line " + std::to_string(lineNo) + ": " + why + ": \"" + raw + "\"";
            return std::nullopt;
        };
        if (raw.size() > kMaxLineLength) {
            raw = raw.substr(0, 40) + "...";
            return bad("the line is too long");
        }
        if (std::any_of(raw.begin(), raw.end(), [](char c) { return c == '\0'; })) {
            // Taken out before quoting, because a message printed as a C string would end at the
            // first NUL.
            raw.erase(std::remove(raw.begin(), raw.end(), '\0'), raw.end());
            return bad("a NUL byte is no text");
        }
        // The whole word, in range: strtod alone would read "1e999" as infinity and stop early at a NUL.
        auto number = [](const std::string& s, double& out, double limit) {
            char* end = nullptr;
            out = std::strtod(s.c_str(), &end);
            // NaN fails both comparisons, so it is refused along with values out of range.
            return !s.empty() && end == s.c_str() + s.size() && out >= -limit && out <= limit;
        };
        ReplayEvent ev{};
        ev.line = lineNo;
        if (!number(w[0], ev.time, kMaxGameSeconds) || ev.time < 0)
            return bad("a time in seconds from 0 to " + std::to_string(static_cast<int>(kMaxGameSeconds)) + " comes first");
        // Equal times pass, so several fingers can act at the same moment, in the order of their
        // lines.
        if (ev.time < last) return bad("times must not go back");
        last = ev.time;
        if (w.size() < 2) return bad("an event (down, move, up, cancel or back) must follow the time");
        const std::string& kind = w[1];
        if (kind == "back") {
            if (w.size() != 2) return bad("back takes nothing more");
            ev.kind = ReplayEvent::Kind::Back;
        } else {
            if (kind == "down") ev.kind = ReplayEvent::Kind::Down;
            else if (kind == "move") ev.kind = ReplayEvent::Kind::Move;
            else if (kind == "up") ev.kind = ReplayEvent::Kind::Up;
            else if (kind == "cancel") ev.kind = ReplayEvent::Kind::Cancel;
            else return bad("unknown event \"" + kind + "\"");
            // The time and the kind count as words too: "3 down 100 200" is four, and a finger
            // makes five. Without one, finger stays 0.
            if (w.size() != 4 && w.size() != 5) return bad(kind + " wants X Y and an optional finger number");
            double x, y, finger = 0;
            if (!number(w[2], x, kMaxDistance) || !number(w[3], y, kMaxDistance))
                return bad("X and Y must be numbers from -" + std::to_string(static_cast<int>(kMaxDistance)) + " to " +
                           std::to_string(static_cast<int>(kMaxDistance)));
            // number has already kept the value within 9 of zero, so the cast to int is defined;
            // it refuses fractions such as 1.5.
            if (w.size() == 5 && (!number(w[4], finger, 9) || finger < 0 || finger != static_cast<int>(finger)))
                return bad("the finger is a number from 0 to 9");
            ev.x = static_cast<float>(x);
            ev.y = static_cast<float>(y);
            ev.finger = static_cast<int>(finger);
        }
        events.push_back(ev);
    }
    return events;
}

std::optional<std::vector<ReplayEvent>> loadReplay(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay file \"" + path + "\"";
        return std::nullopt;
    }
    // Room for one byte more than the limit: if that byte gets filled, the file is too large, and
    // the rest need not be read. A smaller file ends the read early, and gcount tells how much
    // came.
    std::string text(kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileSize) {
        error = "the replay file \"" + path + "\" is larger than " + std::to_string(kMaxFileSize >> 20) + " MB";
        return std::nullopt;
    }
    return parseReplay(text, error);
}

void ReplayFeeder::feedUntil(double now) {
    engine::Director& d = engine::Director::getInstance();
    // The small slack is for rounding: 0.1 added ten times in doubles falls just short of 1, and
    // an event at 1 should still count as due.
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        // The index moves on before the event is handled, so the continue below cannot feed it
        // twice.
        const ReplayEvent& e = _events[_next++];
        if (e.kind == ReplayEvent::Kind::Back) {
            d.queueBackKey();
            continue;
        }
        // Through the view, as a real finger's pixels would come in.
        engine::Vec2 view = d.convertToView({e.x, e.y});
        // Back was dealt with above, so what is left for the last branch is Cancel.
        engine::TouchPhase phase = e.kind == ReplayEvent::Kind::Down   ? engine::TouchPhase::Began
                                   : e.kind == ReplayEvent::Kind::Move ? engine::TouchPhase::Moved
                                   : e.kind == ReplayEvent::Kind::Up   ? engine::TouchPhase::Ended
                                                                       : engine::TouchPhase::Cancelled;
        d.queueTouch(phase, e.finger, view);
    }
}

}  // namespace platform
