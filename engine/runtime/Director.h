#pragma once
// The director owns the frame loop and the running scene. Each frame: a pending scene change,
// work posted from other threads, queued input, then actions, updates and timers, then drawing,
// then the autorelease pool drains.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "actions/ActionManager.h"
#include "base/Math.h"
#include "runtime/Keypad.h"
#include "runtime/Scheduler.h"
#include "runtime/TouchDispatcher.h"

namespace engine {

class Renderer;
class Scene;
class Touch;

class Director {
public:
    static Director& getInstance();
    // Ends the running scene and clears every queue, timer and action (tests and shutdown).
    void reset();

    // --- screen ---
    // Frame = the platform view in pixels; design = the layout space, stretched over the frame
    // axis by axis (exact fit). The window size the game sees is the design size.
    void setFrameSize(Size frame);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolution(Size design);
    Size getWinSize() const { return _designSize; }
    // View coordinates (origin top-left, pixels) to window coordinates (origin bottom-left).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToView(Vec2 gl) const;

    // --- scenes ---
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame. A scene already waiting there is cleaned up and
    // never starts; callers that must not build a second one ask hasPendingScene() first. From the
    // call on, the running scene hears no more of this frame's touches and keys.
    void replaceScene(Scene* scene);
    // Whether a replaced scene waits to start at the next frame.
    bool hasPendingScene() const { return _next != nullptr; }
    // Builds the next scene only when none is waiting yet: the first request of a frame stands, and
    // a second finger or a back key in the same frame builds nothing (no second ad, flush, ...).
    void replaceSceneOnce(Scene* (*build)()) {
        if (!_next) replaceScene(build());
    }
    Scene* getRunningScene() const { return _running; }
    // Called with the new scene each time one starts (the trace's scene channel).
    void setSceneObserver(std::function<void(Scene*)> fn) { _sceneObserver = std::move(fn); }

    // --- frame loop ---
    void setAnimationInterval(double seconds) { _interval = seconds; }
    double getAnimationInterval() const { return _interval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // One frame of dt seconds. The game clock runs on even while the loop is stopped.
    void mainLoop(float dt);
    double getTotalTime() const { return _time; }
    unsigned getFrameCount() const { return _frames; }

    // --- threads ---
    // Thread-safe: runs `fn` on the game thread at the start of the next frame.
    void runOnGameThread(std::function<void()> fn);

    // --- input (queued from any thread, as a host's UI thread delivers it; dispatched in the next frame) ---
    void queueTouch(TouchPhase phase, int id, Vec2 viewLocation);
    void queueBackKey();

    Scheduler& getScheduler() { return _scheduler; }
    ActionManager& getActionManager() { return _actions; }
    TouchDispatcher& getTouchDispatcher() { return _touches; }
    KeypadDispatcher& getKeypadDispatcher() { return _keypad; }
    void setRenderer(Renderer* r) { _renderer = r; }
    Renderer* getRenderer() const { return _renderer; }

private:
    Director();
    void startNextScene();
    void dropNextScene();
    void dispatchInput();

    struct InputEvent {
        bool back;
        TouchPhase phase;
        int id;
        Vec2 view;
    };

    Size _frameSize{768, 1024};
    Size _designSize{768, 1024};
    Scene* _running = nullptr;
    Scene* _next = nullptr;
    std::function<void(Scene*)> _sceneObserver;
    double _interval = 1.0 / 60;
    double _time = 0;
    unsigned _frames = 0;
    bool _animating = true;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
    std::mutex _inputMutex;
    std::deque<InputEvent> _input;
    std::deque<InputEvent> _inputBatch;  // what this frame dispatches; kept, so a frame allocates nothing
    std::vector<std::pair<int, Touch*>> _touchesById;

    Scheduler _scheduler;
    ActionManager _actions;
    TouchDispatcher _touches;
    KeypadDispatcher _keypad;
    Renderer* _renderer = nullptr;
};

}  // namespace engine
