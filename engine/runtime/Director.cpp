#include "runtime/Director.h"

#include <algorithm>

#include "base/Ref.h"
#include "base/Trace.h"
#include "render/Renderer.h"
#include "runtime/Touch.h"
#include "scene/Scene.h"

namespace engine {

Director& Director::getInstance() {
    // Never destroyed: nodes alive at exit may still call back into it.
    static Director* instance = new Director();
    return *instance;
}

Director::Director() {
    _scheduler.setSystemUpdate([this](float dt) { _actions.update(dt); });
    Trace::setClock([this] { return _time; });
}

void Director::reset() {
    dropNextScene();
    if (_running) {
        Scene* old = _running;
        _running = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _queue.clear();
    }
    {
        std::lock_guard<std::mutex> lock(_inputMutex);
        _input.clear();
    }
    for (auto& [id, t] : _touchesById) t->release();
    _touchesById.clear();
    _touches.removeAllDelegates();
    _keypad.removeAll();
    _actions.removeAllActions();
    _scheduler.unscheduleAll();
    AutoreleasePool::instance().drain();
    _time = 0;
    _frames = 0;
    _animating = true;
}

void Director::setFrameSize(Size frame) {
    if (frame.width > 0 && frame.height > 0) _frameSize = frame;
}

void Director::setDesignResolution(Size design) {
    if (design.width > 0 && design.height > 0) _designSize = design;
}

Vec2 Director::convertToGL(Vec2 view) const {
    float sx = _designSize.width / _frameSize.width;
    float sy = _designSize.height / _frameSize.height;
    return {view.x * sx, _designSize.height - view.y * sy};
}

Vec2 Director::convertToView(Vec2 gl) const {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    return {gl.x * sx, (_designSize.height - gl.y) * sy};
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == _next) return;
    scene->retain();
    dropNextScene();
    _next = scene;
    // The screen has asked to leave: it hears nothing more of this frame's input.
    _touches.halt();
    _keypad.halt();
    // Its pictures decode while the current scene finishes its frame.
    if (_renderer && _renderer->needsPixels()) 
        _renderer->sceneAskedFor(scene->collectPictures(), scene->collectPicturesShownLater());
}

void Director::dropNextScene() {
    if (!_next) return;
    // It never started: its timers and actions go with it.
    Scene* dropped = _next;
    _next = nullptr;
    dropped->cleanup();
    dropped->release();
}

void Director::startNextScene() {
    if (!_next) return;
    Scene* old = _running;
    _running = _next;
    _next = nullptr;
    if (old) {
        // The old scene's timers and actions end with it.
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    if (_sceneObserver) _sceneObserver(_running);
    if (_renderer) _renderer->sceneStarting();
    _running->onEnter();
}

void Director::runOnGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(fn));
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 viewLocation) {
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back({false, phase, id, viewLocation});
}

void Director::queueBackKey() {
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back({true, TouchPhase::Began, 0, {}});
}

void Director::dispatchInput() {
    {
        std::lock_guard<std::mutex> lock(_inputMutex);
        _inputBatch.swap(_input);
    }
    for (const InputEvent& ev : _inputBatch) {
        // Once the screen has asked to leave, the rest of the frame's input only keeps the
        // fingers' record: nothing it shows takes a touch or a key any more.
        bool leaving = _next != nullptr;
        if (ev.back) {
            if (!leaving) _keypad.dispatchBack();
            continue;
        }
        Vec2 p = convertToGL(ev.view);
        auto it = std::find_if(_touchesById.begin(), _touchesById.end(), [&](auto& e) { return e.first == ev.id; });
        Touch* touch = nullptr;
        if (ev.phase == TouchPhase::Began) {
            if (it != _touchesById.end()) continue;  // a finger cannot go down twice
            touch = new Touch(ev.id, p);
            _touchesById.emplace_back(ev.id, touch);
        } else {
            if (it == _touchesById.end()) continue;  // moves of a finger we never saw go down
            touch = it->second;
            touch->moveTo(p);
        }
        if (!leaving) _touches.dispatch(ev.phase, {touch});
        if (ev.phase == TouchPhase::Ended || ev.phase == TouchPhase::Cancelled) {
            auto done = std::find_if(_touchesById.begin(), _touchesById.end(), [&](auto& e) { return e.first == ev.id; });
            if (done != _touchesById.end()) {
                done->second->release();
                _touchesById.erase(done);
            }
        }
    }
    _inputBatch.clear();
}

void Director::mainLoop(float dt) {
    _time += dt;
    if (!_animating) return;
    ++_frames;
    startNextScene();
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        work.swap(_queue);
    }
    for (auto& fn : work) fn();
    dispatchInput();
    _scheduler.update(dt);
    if (_renderer && _running) {
        _renderer->beginFrame(_designSize);
        _running->visit(*_renderer, AffineTransform::identity());
        _renderer->endFrame();
    }
    AutoreleasePool::instance().drain();
}

}  // namespace engine
