/*
 * Turns SDL events into touches, back keys and background changes for the engine's Director and
 * the running application. handle() takes one event at a time and keeps a list of the fingers now
 * down, which decides what may follow: a move or a lift counts only for a listed finger, and
 * cancelling empties the list. Quitting and resizing are only noted in flags, which the frame loop
 * reads after it has drained the events.
 */
#include "DesktopInput.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

using engine::TouchPhase;
using engine::Vec2;

void DesktopInput::setWindowSize(int width, int height) {
    // A size of 0 or less becomes 1, so the Director is not handed an empty frame.
    _width = std::max(1, width);
    _height = std::max(1, height);
    _director.setFrameSize(engine::Size(static_cast<float>(_width), static_cast<float>(_height)));
}

bool DesktopInput::takeResized() {
    // Reading clears the flag, so several resizes in one batch of events cost the caller a single
    // viewport change.
    bool r = _resized;
    _resized = false;
    return r;
}

// SDL gives finger positions as fractions of the window but mouse positions in window units;
// scaling brings both to the same units. In a 768 x 1024 window (0.5, 0.25) becomes (384, 256).
Vec2 DesktopInput::fingerPoint(float x, float y) const {
    return {x * static_cast<float>(_width), y * static_cast<float>(_height)};
}

void DesktopInput::press(int finger, Vec2 view) { _director.queueTouch(TouchPhase::Began, finger, view); }

void DesktopInput::move(int finger, Vec2 view) {
    for (Down& d : _down)
        if (d.finger == finger) {
            // cancelAll() has no event to take a position from, so the latest one is kept here.
            d.last = view;
            _director.queueTouch(TouchPhase::Moved, finger, view);
        }
}

void DesktopInput::lift(int finger, Vec2 view, TouchPhase phase) {
    auto it = std::find_if(_down.begin(), _down.end(), [&](const Down& d) { return d.finger == finger; });
    // A finger that was cancelled has no entry any more, so its late release is dropped and the
    // game does not see the same touch end twice.
    if (it == _down.end()) return;
    _down.erase(it);
    _director.queueTouch(phase, finger, view);
}

void DesktopInput::cancelAll() {
    // Swapped out first, so _down is already empty while the cancellations are queued.
    std::vector<Down> down;
    down.swap(_down);
    for (const Down& d : down) _director.queueTouch(TouchPhase::Cancelled, d.finger, d.last);
}

void DesktopInput::toBackground(engine::Application* app) {
    // Minimising and the system's own background event both lead here; the flag lets only the
    // first through to the game.
    if (_background) return;
    _background = true;
    // A finger cannot stay down while the game is away.
    cancelAll();
    if (app) app->applicationDidEnterBackground();
}

void DesktopInput::toForeground(engine::Application* app) {
    // A window also reports being shown or maximised when it was never away; the game hears of a
    // return only after a departure.
    if (!_background) return;
    _background = false;
    if (app) app->applicationWillEnterForeground();
}

void DesktopInput::handle(const SDL_Event& e, engine::Application* app) {
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events; the finger events carry them already.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (std::none_of(_down.begin(), _down.end(), [](const Down& d) { return d.finger == kMouseFinger; })) {
                Vec2 p(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                // The mouse has no SDL touch or finger id to match later, so -1 fills both fields.
                _down.push_back({kMouseFinger, -1, -1, p});
                press(kMouseFinger, p);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // With the button up the mouse has no entry, so move() queues nothing and plain
            // hovering does not reach the game.
            move(kMouseFinger, Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            lift(kMouseFinger, Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), TouchPhase::Ended);
            break;
        case SDL_FINGERDOWN: {
            // Takes the lowest free number: with fingers 1 and 3 down, the new one is 2. SDL's own
            // ids are kept only to match the later events.
            int finger = 1;
            while (std::any_of(_down.begin(), _down.end(), [&](const Down& d) { return d.finger == finger; })) ++finger;
            Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
            _down.push_back({finger, e.tfinger.touchId, e.tfinger.fingerId, p});
            press(finger, p);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            for (const Down& d : _down)
                if (d.finger != kMouseFinger && d.sdlTouch == e.tfinger.touchId && d.sdlFinger == e.tfinger.fingerId) {
                    Vec2 p = fingerPoint(e.tfinger.x, e.tfinger.y);
                    if (e.type == SDL_FINGERMOTION)
                        move(d.finger, p);
                    else
                        lift(d.finger, p, TouchPhase::Ended);
                    // lift() has erased the entry `d` refers to, so the loop must end here rather
                    // than step on.
                    break;
                }
            break;
        case SDL_KEYDOWN:
            // Holding the key down counts as one press, not a run of steps back.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                _director.queueBackKey();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            toBackground(app);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            toForeground(app);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    setWindowSize(e.window.data1, e.window.data2);
                    // The event carries window units; the flag has the loop ask for the drawable
                    // size and set the viewport from it.
                    _resized = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    toBackground(app);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    toForeground(app);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The button may come up where we cannot see it.
                    cancelAll();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
