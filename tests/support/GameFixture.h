#pragma once
// A booted engine for tests: null renderer, recording audio, a temporary settings file, a fixed
// random seed, every trace and log line captured, the game's shared state at its process-start
// values and a host that records its calls. Frames step by 1/60 s of game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Host.h"
#include "engine.h"

namespace engine {
// Points in failures as numbers, not bytes.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace testkit {

std::string sourceDir();

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // --- time ---
    void step(int frames = 1);
    void advance(double seconds);
    double now() const { return engine::Director::getInstance().getTotalTime(); }

    // --- input, in window coordinates; each call runs one frame so its effect is visible ---
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    void touchCancel(float x, float y, int finger = 0);
    void tap(float x, float y);
    // Down at the first point, a move to every following one, up at the last.
    void drag(const std::vector<engine::Vec2>& points, int framesBetween = 1);
    void back();

    // Replaces the running scene and runs the frame that starts it.
    void show(engine::Scene* scene);
    engine::Scene* running() const { return engine::Director::getInstance().getRunningScene(); }
    // The picture a sprite shows ("" for none), and whether it is visible showing that one.
    static std::string pictureOf(const engine::Sprite* s) { return s->getTexture() ? s->getTexture()->getName() : ""; }
    static bool shows(const engine::Sprite* s, const std::string& picture) {
        return s->isVisible() && pictureOf(s) == picture;
    }
    // The running scene's screen (the layer it was made around), if it is a T.
    template <class T>
    T* screen() const {
        engine::Scene* s = running();
        return s && !s->getChildren().empty() ? dynamic_cast<T*>(s->getChildren().front()) : nullptr;
    }

    // --- what happened ---
    const std::vector<std::string>& logLines() const { return _log; }
    const std::vector<std::string>& traceLines() const { return _trace; }
    bool logged(const std::string& line) const;
    size_t countLogged(const std::string& line) const;
    // Trace lines of one channel, without their time stamps ("scene FaceSpa" -> "FaceSpa").
    std::vector<std::string> trace(const std::string& channel) const;
    void clearCaptured();
    engine::RecordingAudioEngine& audio() const;
    engine::Settings& settings() const { return engine::Settings::instance(); }
    const std::string& settingsPath() const { return _settingsPath; }
    engine::NullRenderer& renderer() { return _renderer; }
    RecordingHost& recordingHost() const { return *_host; }

    // Points the asset folder somewhere else (default: the real Resources/).
    void useResources(const std::string& dir);

    std::string _tmpDir;

private:
    engine::NullRenderer _renderer;
    RecordingHost* _host = nullptr;  // owned by Host::current()
    std::string _settingsPath;
    std::vector<std::string> _log, _trace;
    int _sink = 0;
};

// A running scene with one plain node on stage.
class OnStageFixture : public GameFixture {
protected:
    void SetUp() override;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace testkit
