#pragma once
// What the desktop's events mean to the game: the mouse is one finger, real touches are
// fingers, Escape and Backspace are the device back key, minimising the window sends the game
// to the background and restoring it brings it back, and a resize restretches the design space.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine.h"

union SDL_Event;

namespace platform {

class DesktopInput {
public:
    // The mouse's finger id; touch fingers count up from 1.
    static constexpr int kMouseFinger = 0;

    explicit DesktopInput(engine::Director& director) : _director(director) {}
    // The window's size in the units mouse events come in.
    void setWindowSize(int width, int height);
    void handle(const SDL_Event& event, engine::Application* app);

    bool quitRequested() const { return _quit; }
    bool inBackground() const { return _background; }
    // True once after each change of the window's size.
    bool takeResized();

private:
    void press(int finger, engine::Vec2 view);
    void move(int finger, engine::Vec2 view);
    void lift(int finger, engine::Vec2 view, engine::TouchPhase phase);
    void cancelAll();
    void toBackground(engine::Application* app);
    void toForeground(engine::Application* app);
    engine::Vec2 fingerPoint(float x, float y) const;

    engine::Director& _director;
    int _width = 768, _height = 1024;
    bool _quit = false, _background = false, _resized = false;
    struct Down {
        int finger;
        int64_t sdlTouch, sdlFinger;
        engine::Vec2 last;
    };
    std::vector<Down> _down;
};

}  // namespace platform
