/*
 * Puts the engine's process-wide objects into a known state before each test, drives them frame by
 * frame and detaches them afterwards. Game time moves only when step runs the main loop, and the
 * input helpers each queue one event and then step, so its effect can be checked at once. Log and
 * trace lines flow through callbacks into the fixture's own vectors, which the query methods read.
 * Because those callbacks and the renderer point into the fixture, TearDown has to unhook them
 * before it is destroyed.
 */
#include "GameFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shared/GameState.h"
#include "Session.h"

#ifndef SORVANE_SOURCE_DIR
#define SORVANE_SOURCE_DIR "."
#endif

namespace testkit {

std::string sourceDir() { return SORVANE_SOURCE_DIR; }

namespace {
// With SORVANE_RECORD_REPLAY=FILE, every input a test injects is also written as a replay file
// the program can play (for screenshots of what a test did).
std::FILE* replayOut = nullptr;

// Does nothing unless SetUp opened a file. It has to be called before the frame runs: an event
// queued at 2.0 s is stamped 2.0167.
void record(const char* what, float x, float y, bool withPosition) {
    if (!replayOut) return;
    // The event is dispatched in the next frame, which ends at now + 1/60.
    double at = engine::Director::getInstance().getTotalTime() + 1.0 / 60;
    if (withPosition)
        std::fprintf(replayOut, "%.4f %s %.2f %.2f\n", at, what, x, y);
    else
        std::fprintf(replayOut, "%.4f %s\n", at, what);
}
}  // namespace

void GameFixture::SetUp() {
    engine::setLogToStderr(false);
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    d.setFrameSize(engine::Size(768, 1024));
    d.setDesignResolution(engine::Size(768, 1024));
    d.setRenderer(&_renderer);
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    engine::TextureCache::instance().removeAll();
    engine::ParticleSystem::forgetFiles();
    engine::FileUtils::setResourceRoot(sourceDir() + "/Resources");
    engine::Random::instance().seed(1);
    // mkdtemp writes the final name over the X's, so this must be a writable array. Each test gets
    // a directory, and so a settings file, of its own.
    char tmpl[] = "/tmp/sorvane-test-XXXXXX";
    _tmpDir = ::mkdtemp(tmpl);
    _settingsPath = _tmpDir + "/settings.txt";
    engine::Settings::instance().open(_settingsPath);
    engine::Settings::setFlushHook(nullptr);
    resetGameState();
    auto host = std::make_unique<RecordingHost>();
    // Ownership moves to Host on the next line; this pointer is good only while that host stays
    // current.
    _host = host.get();
    Host::setCurrent(std::move(host));
    engine::Application::setDeviceLanguageCode("en");
    if (const char* rec = std::getenv("SORVANE_RECORD_REPLAY"); rec && *rec) {
        // Opened afresh by each test, which empties the file, so record with a single test
        // selected.
        replayOut = std::fopen(rec, "w");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (replayOut && info)
            std::fprintf(replayOut, "# Recorded by the test kit from %s.%s (SORVANE_RECORD_REPLAY=FILE).\n",
                         info->test_suite_name(), info->name());
    }
    _sink = engine::addLogSink([this](const std::string& l) { _log.push_back(l); });
    engine::Trace::setObserver([this](const std::string& l) { _trace.push_back(l); });
    // Scene changes join the trace under the channel "scene", where trace("scene") finds them.
    d.setSceneObserver([](engine::Scene* s) { engine::Trace::write("scene", platform::sceneName(s)); });
}

void GameFixture::TearDown() {
    engine::Director& d = engine::Director::getInstance();
    // Reset comes first, while the renderer, observers and host are still in place for whatever
    // the director lets go of.
    d.reset();
    d.setRenderer(nullptr);
    d.setSceneObserver(nullptr);
    engine::Trace::setObserver(nullptr);
    engine::removeLogSink(_sink);
    engine::Settings::setFlushHook(nullptr);
    engine::TextureCache::instance().removeAll();
    Host::setCurrent(nullptr);
    _host = nullptr;
    if (replayOut) std::fclose(replayOut);
    replayOut = nullptr;
    std::error_code ec;
    // With an error code, a failed removal doesn't throw out of TearDown.
    std::filesystem::remove_all(_tmpDir, ec);
}

void GameFixture::useResources(const std::string& dir) {
    engine::FileUtils::setResourceRoot(dir);
    // Drops pictures already loaded, so that they are read again from the new folder.
    engine::TextureCache::instance().removeAll();
}

void GameFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoop(1.0f / 60);
}

void GameFixture::advance(double seconds) {
    // Rounds to the nearest frame: 2.1 s is 126 frames, 0.01 s is 1 and 0.005 s is none. Negative
    // times run nothing.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    step(std::max(frames, 0));
}

namespace {
void queue(engine::TouchPhase phase, float x, float y, int finger) {
    // Indexed by the phase's value, so the order must match TouchPhase.
    static const char* names[] = {"down", "move", "up", "cancel"};
    record(names[static_cast<int>(phase)], x, y, true);
    engine::Director& d = engine::Director::getInstance();
    // Tests and the replay file use window coordinates; the director takes view coordinates, so
    // they are converted only here.
    d.queueTouch(phase, finger, d.convertToView({x, y}));
}
}  // namespace

void GameFixture::touchDown(float x, float y, int finger) {
    queue(engine::TouchPhase::Began, x, y, finger);
    step();
}
void GameFixture::touchMove(float x, float y, int finger) {
    queue(engine::TouchPhase::Moved, x, y, finger);
    step();
}
void GameFixture::touchUp(float x, float y, int finger) {
    queue(engine::TouchPhase::Ended, x, y, finger);
    step();
}
void GameFixture::touchCancel(float x, float y, int finger) {
    queue(engine::TouchPhase::Cancelled, x, y, finger);
    step();
}
void GameFixture::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void GameFixture::drag(const std::vector<engine::Vec2>& points, int framesBetween) {
    if (points.empty()) return;
    touchDown(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) {
        // touchMove runs a frame itself, so 3 frames between points means 2 here and 1 there.
        if (framesBetween > 1) step(framesBetween - 1);
        touchMove(points[i].x, points[i].y);
    }
    touchUp(points.back().x, points.back().y);
}

void GameFixture::back() {
    record("back", 0, 0, false);
    engine::Director::getInstance().queueBackKey();
    step();
}

void GameFixture::show(engine::Scene* scene) {
    engine::Director::getInstance().replaceScene(scene);
    step();
}

bool GameFixture::logged(const std::string& line) const { return countLogged(line) > 0; }

// Compares whole lines; part of a line doesn't count.
size_t GameFixture::countLogged(const std::string& line) const { return std::count(_log.begin(), _log.end(), line); }

std::vector<std::string> GameFixture::trace(const std::string& channel) const {
    std::vector<std::string> out;
    std::string tag = " " + channel + " ";
    for (const std::string& l : _trace) {
        size_t p = l.find(tag);
        // The channel must come right after the time stamp, at the first space. For "scene", "1.5
        // scene FaceSpa" gives "FaceSpa", while "1.5 log scene FaceSpa" is passed over because its
        // match is at 7 and its first space at 3.
        if (p != std::string::npos && l.find(' ') == p) out.push_back(l.substr(p + tag.size()));
    }
    return out;
}

void GameFixture::clearCaptured() {
    _log.clear();
    _trace.clear();
}

engine::RecordingAudioEngine& GameFixture::audio() const {
    // The cast holds because SetUp installed a RecordingAudioEngine; a test that installs another
    // kind must not call this.
    return static_cast<engine::RecordingAudioEngine&>(engine::AudioEngine::instance());
}

void OnStageFixture::SetUp() {
    GameFixture::SetUp();
    scene = engine::Scene::create();
    // The scene is already running when the node is added below.
    show(scene);
    node = engine::Node::create();
    scene->addChild(node);
}

}  // namespace testkit
