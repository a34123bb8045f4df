/*
 * Turns the browser's touch, mouse, key, visibility and blur events into touches and back keys
 * queued on the director. The callbacks pass each event to a method that tracks which sources are
 * down, converts the point to the canvas, and hands the result to deliver. That runs it at once,
 * or holds it in order until the rest of the Resources are there. Losing focus or being hidden
 * cancels what is down, so the game is not left with a finger that never lifts.
 */
#include "WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vec2;

WebInput* self(void* data) { return static_cast<WebInput*>(data); }

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; passing those on would repeat their
        // moves or lift them early.
        if (!t.isChanged) continue;
        auto x = static_cast<double>(t.clientX), y = static_cast<double>(t.clientY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: self(data)->fingerDown(t.identifier, x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: self(data)->fingerMove(t.identifier, x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: self(data)->fingerUp(t.identifier, x, y, false); break;
            default: self(data)->fingerUp(t.identifier, x, y, true); break;
        }
    }
    // Taken: no scrolling or zooming of the page, and no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto x = static_cast<double>(e->clientX), y = static_cast<double>(e->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (e->button == 0) self(data)->fingerDown(WebInput::kMouse, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self(data)->fingerMove(WebInput::kMouse, x, y);
    } else if (e->button == 0) {
        self(data)->fingerUp(WebInput::kMouse, x, y, false);
    }
    // Only the press is taken from the page; moves and releases come from the whole window and
    // stay usable by it.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    bool back = std::strcmp(e->key, "Escape") == 0 || std::strcmp(e->key, "Backspace") == 0 ||
                std::strcmp(e->key, "GoBack") == 0 || std::strcmp(e->key, "BrowserBack") == 0;
    if (!back) return EM_FALSE;
    // A key held down counts as one press, though its repeats are still kept from the browser.
    if (!e->repeat) self(data)->backKey();
    // Backspace must not take the browser back a page.
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    self(data)->visibility(e->hidden);
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* data) {
    // A button may come up where the page cannot see it.
    self(data)->cancelAll();
    return EM_FALSE;
}

EM_JS(int, web_rest_loaded, (), { return Module.sorvaneRestLoaded ? 1 : 0; });
EM_JS(void, web_show_waiting, (int on), {
    if (Module.showWaiting) Module.showWaiting(!!on);
});

}  // namespace

WebInput::WebInput(engine::Director& director, const char* canvas, std::function<void()> afterLifecycle)
    : _director(director), _afterLifecycle(std::move(afterLifecycle)) {
    // The Resources may have arrived before this object existed, when setResourcesReady could not
    // reach it, so the page is asked once here.
    _ready = web_rest_loaded() != 0;
    // Each callback is given this object's address, so it must stay in place for as long as events
    // can arrive.
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    // The mouse goes down on the canvas; moves and the release are followed over the whole page.
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
}

void WebInput::setCanvasBox(double left, double top, double width, double height) {
    _left = left;
    _top = top;
    // A canvas with no size yet counts as 1 by 1, so the director never gets a zero frame.
    _director.setFrameSize(engine::Size(static_cast<float>(std::max(1.0, width)), static_cast<float>(std::max(1.0, height))));
}

// With the canvas's left edge at 100, a clientX of 150 gives 50.5. The result is only right while
// setCanvasBox has the current box.
Vec2 WebInput::view(double clientX, double clientY) const {
    // The browser gives whole CSS pixels: the finger is somewhere in that pixel, best taken at its centre.
    return {static_cast<float>(clientX + 0.5 - _left), static_cast<float>(clientY + 0.5 - _top)};
}

void WebInput::setResourcesReady() {
    if (_ready) return;
    _ready = true;
    web_show_waiting(0);
    std::vector<std::function<void()>> held;
    // The held events move to a local list first, so the loop runs over one that no event can
    // change.
    held.swap(_held);
    for (auto& event : held) event();
}

void WebInput::deliver(std::function<void()> event) {
    if (_ready) {
        event();
        return;
    }
    // The waiting sign appears with the first held event, so a player who touches nothing does not
    // see it.
    if (_held.empty()) web_show_waiting(1);
    _held.push_back(std::move(event));
}

void WebInput::fingerDown(long source, double clientX, double clientY) {
    if (_background) return;
    // A source already down cannot start a second touch; its first must end before it counts
    // again.
    if (std::any_of(_down.begin(), _down.end(), [&](const Down& d) { return d.source == source; })) return;
    // The mouse is finger 0 and touches take the lowest free number from 1. Two touches get 1 and
    // 2; if the first lifts, the next one gets 1 again while the other keeps 2.
    int finger = source == kMouse ? 0 : 1;
    while (source != kMouse && std::any_of(_down.begin(), _down.end(), [&](const Down& d) { return d.finger == finger; }))
        ++finger;
    Vec2 p = view(clientX, clientY);
    _down.push_back({source, finger, p});
    deliver([this, finger, p] { _director.queueTouch(TouchPhase::Began, finger, p); });
}

void WebInput::fingerMove(long source, double clientX, double clientY) {
    for (Down& d : _down)
        if (d.source == source) {
            Vec2 p = view(clientX, clientY);
            // A move that ends on the same point is dropped, so it does not fill the queue.
            if (p.x == d.last.x && p.y == d.last.y) return;
            d.last = p;
            int finger = d.finger;
            deliver([this, finger, p] { _director.queueTouch(TouchPhase::Moved, finger, p); });
            return;
        }
}

void WebInput::fingerUp(long source, double clientX, double clientY, bool cancelled) {
    auto it = std::find_if(_down.begin(), _down.end(), [&](const Down& d) { return d.source == source; });
    // Releases are heard over the whole window, so one may belong to a press outside the canvas or
    // to a touch cancelAll already ended.
    if (it == _down.end()) return;
    int finger = it->finger;
    // The finger number is free from here on, even if the release itself is held: events are
    // delivered in order, so it still precedes the number's next use.
    _down.erase(it);
    Vec2 p = view(clientX, clientY);
    TouchPhase phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
    deliver([this, finger, p, phase] { _director.queueTouch(phase, finger, p); });
}

void WebInput::cancelAll() {
    std::vector<Down> down;
    // Emptying the list first means a real release arriving later finds nothing, and the touch
    // ends once. With no event to give a position, the last known point is used.
    down.swap(_down);
    for (const Down& d : down) {
        int finger = d.finger;
        Vec2 p = d.last;
        deliver([this, finger, p] { _director.queueTouch(TouchPhase::Cancelled, finger, p); });
    }
}

void WebInput::backKey() {
    deliver([this] { _director.queueBackKey(); });
}

void WebInput::visibility(bool hidden) {
    // Only a real change goes on, so the app hears of each switch once.
    if (hidden == _background) return;
    _background = hidden;
    // Touches are cancelled before the app is told it is in the background; presses are refused
    // from the line above on.
    if (hidden) cancelAll();
    if (_app) {
        if (hidden)
            _app->applicationDidEnterBackground();
        else
            _app->applicationWillEnterForeground();
    }
    // Runs after the app's own handler, on hiding and on return, so it sees whatever that handler
    // changed.
    if (_afterLifecycle) _afterLifecycle();
}

}  // namespace platform
