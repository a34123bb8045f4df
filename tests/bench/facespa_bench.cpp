// The face spa's frame while the child paints the green mask: one move event a frame, each
// stamping a stroke into the paint layer, headless.
#include <benchmark/benchmark.h>

#include <cmath>

#include "levels/spa/FaceSpa.h"
#include "shared/GameState.h"
#include "HeadlessStage.h"
#include "host/Host.h"

namespace {

void BM_FaceSpaPaintingFrame(benchmark::State& state) {
    using namespace engine;
    HeadlessStage stage(SORVANE_RESOURCES);
    Director& d = stage.director;
    resetGameState();
    Host::setCurrent(std::make_unique<RecordingHost>());
    Settings::instance().open("");
    d.runWithScene(FaceSpa::scene());
    auto frame = [&] { stage.frame(); };
    auto finger = [&](TouchPhase phase, Vec2 p) { d.queueTouch(phase, 0, d.convertToView(p)); };
    for (int i = 0; i < 130; ++i) frame();  // the panel slides in and gets ready
    // Turn to page 2 and pick up the green applier.
    finger(TouchPhase::Began, {560, 25});
    for (int x = 520; x >= 120; x -= 40) {
        finger(TouchPhase::Moved, {static_cast<float>(x), 25});
        frame();
    }
    finger(TouchPhase::Ended, {120, 25});
    for (int i = 0; i < 30; ++i) frame();
    auto* spa = static_cast<FaceSpa*>(d.getRunningScene()->getChildren().front());
    Vec2 at = spa->Green_Applier->boundingBox().origin + Vec2(60, 60);
    finger(TouchPhase::Began, at);
    frame();
    finger(TouchPhase::Moved, {at.x, 360});
    frame();
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        // A stroke of about 12 units a frame over the face.
        finger(TouchPhase::Moved, {384 + 80 * std::cos(t), 620 + 80 * std::sin(t)});
        frame();
    }
    state.counters["painted"] = spa->Green_Painted;
    finger(TouchPhase::Ended, {384, 620});
    frame();
}
BENCHMARK(BM_FaceSpaPaintingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
