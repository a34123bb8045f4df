#include "host/NativeBridge.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>

#include "shared/GameState.h"
#include "host/demoClass.h"
#include "engine.h"

namespace {

// A share of the screen is a whole number from 1 to 100, in plain digits. Anything else would
// squash the scene flat or turn it upside down, so it is refused.
bool parsePercent(const std::string& text, int& out) {
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 100) return false;
    out = v;
    return true;
}

const char* videoMessage(bool available) { return available ? "AdColony ad Available" : "AdColony Video Compelte"; }

void applyScale(const std::string& text) {
    int percent = 0;
    if (!parsePercent(text, percent)) {
        // A host gone wrong could send anything: show only the start of it.
        std::string shown = text.size() > 32 ? text.substr(0, 32) + "..." : text;
        engine::log("ScaleMyView refused \"%s\": not a whole number from 1 to 100", shown.c_str());
        return;
    }
    ScalePixels = static_cast<float>(percent);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", percent);
}

// What the host asked for since the last frame. A flood of calls (thousands a frame, from several
// threads) comes down to the latest of each kind, done once: one scale, each message once, one flush.
struct Pending {
    std::mutex mutex;
    std::optional<std::string> scale;
    bool videoCalled[2] = {false, false};  // [available]: that callback came
    bool lastAvailable = false;
};
Pending& pending() {
    static Pending* p = new Pending;
    return *p;
}

// On the game thread: the first run of a frame does what is pending, the others find nothing.
void runPending() {
    std::optional<std::string> scale;
    bool called[2], last;
    {
        Pending& p = pending();
        std::lock_guard<std::mutex> lock(p.mutex);
        scale.swap(p.scale);
        std::copy(std::begin(p.videoCalled), std::end(p.videoCalled), called);
        p.videoCalled[0] = p.videoCalled[1] = false;
        last = p.lastAvailable;
    }
    if (called[0] || called[1]) {
        // Each callback's message once, the latest last; the latest state is stored.
        if (called[!last]) engine::showMessageBox(videoMessage(!last), videoMessage(!last));
        engine::showMessageBox(videoMessage(last), videoMessage(last));
        engine::Settings& store = engine::Settings::instance();
        store.setBoolForKey(keys::isAdColonyAdAvailable, last);
        store.flush();
    }
    if (scale) applyScale(*scale);
}

template <class Change>
void post(Change change) {
    {
        std::lock_guard<std::mutex> lock(pending().mutex);
        change(pending());
    }
    engine::Director::getInstance().runOnGameThread(runPending);
}

}  // namespace

void NativeBridge::ScaleMyView(const std::string& text) {
    post([&text](Pending& p) { p.scale = text; });
}

void NativeBridge::isAdColonyAdAvailable() {
    post([](Pending& p) { p.videoCalled[1] = p.lastAvailable = true; });
}

void NativeBridge::AdColonyVideoShown() {
    post([](Pending& p) {
        p.videoCalled[0] = true;
        p.lastAvailable = false;
    });
}
