#pragma once
// The three calls the host makes into the game. The host may call them from any of its threads:
// each one only hands its work to the game thread, which runs it at the start of its next frame.
// Calls of one kind made before that frame come down to the latest one.
#include <string>

class NativeBridge {
public:
    // `text` is the share of the screen height, in percent, the running scene may keep (1-100).
    static void ScaleMyView(const std::string& text);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
};
