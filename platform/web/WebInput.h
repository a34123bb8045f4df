#pragma once
// What the page's events mean to the game: every finger of a touch screen is a finger, the mouse
// is one, Escape and Backspace are the device back key, and the page being hidden or shown sends
// the game to the background and brings it back. Until the rest of the Resources have arrived,
// input is held (and the page shows how far the download is), so no screen is built from missing
// files; it goes on in order once they are in.
#include <functional>
#include <string>
#include <vector>

#include "engine.h"

namespace platform {

class WebInput {
public:
    // `afterLifecycle` runs after the game was sent away or brought back (to save settings).
    WebInput(engine::Director& director, const char* canvas, std::function<void()> afterLifecycle);
    void setApp(engine::Application* app) { _app = app; }
    // The canvas's place and size on the page, in CSS pixels.
    void setCanvasBox(double left, double top, double width, double height);
    void setResourcesReady();

    // From the page's event callbacks: positions in CSS pixels of the page's viewport.
    void fingerDown(long source, double clientX, double clientY);
    void fingerMove(long source, double clientX, double clientY);
    void fingerUp(long source, double clientX, double clientY, bool cancelled);
    void backKey();
    void visibility(bool hidden);
    void cancelAll();

    // The source id the mouse's events carry; touches carry the browser's identifiers.
    static constexpr long kMouse = -1;

private:
    void deliver(std::function<void()> event);
    engine::Vec2 view(double clientX, double clientY) const;

    engine::Director& _director;
    engine::Application* _app = nullptr;
    std::function<void()> _afterLifecycle;
    double _left = 0, _top = 0;
    bool _ready = false, _background = false;
    std::vector<std::function<void()>> _held;
    struct Down {
        long source;
        int finger;
        engine::Vec2 last;
    };
    std::vector<Down> _down;
};

}  // namespace platform
