#include "host/NativeBridge.h"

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

void storeVideoAvailable(bool available, const char* message) {
    engine::showMessageBox(message, message);
    engine::Settings& store = engine::Settings::instance();
    store.setBoolForKey(keys::isAdColonyAdAvailable, available);
    store.flush();
}

}  // namespace

void NativeBridge::ScaleMyView(const std::string& text) {
    engine::Director::getInstance().runOnGameThread([text] {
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
    });
}

void NativeBridge::isAdColonyAdAvailable() {
    engine::Director::getInstance().runOnGameThread([] { storeVideoAvailable(true, "AdColony ad Available"); });
}

void NativeBridge::AdColonyVideoShown() {
    engine::Director::getInstance().runOnGameThread([] { storeVideoAvailable(false, "AdColony Video Compelte"); });
}
