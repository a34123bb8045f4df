// The back spa's frame while the child paints the green cream on her back: one move event a
// frame, each stamping a stroke into the cream layer, headless.
#include <benchmark/benchmark.h>

#include <cmath>

#include "levels/spa/BackSpa.h"
#include "shared/GameState.h"
#include "HeadlessStage.h"
#include "host/Host.h"

namespace {

void BM_BackSpaPaintingFrame(benchmark::State& state) {
    using namespace engine;
    HeadlessStage stage(SORVANE_RESOURCES);
    Director& d = stage.director;
    resetGameState();
    Host::setCurrent(std::make_unique<RecordingHost>());
    Settings::instance().open("");
    d.runWithScene(BackSpa::scene());
    auto frame = [&] { stage.frame(); };
    auto finger = [&](TouchPhase phase, Vec2 p) { d.queueTouch(phase, 0, d.convertToView(p)); };
    for (int i = 0; i < 130; ++i) frame();  // the panel slides in and gets ready
    auto* spa = static_cast<BackSpa*>(d.getRunningScene()->getChildren().front());
    Rect box = spa->GreenCream_Applier->boundingBox();
    Vec2 at{box.midX(), box.midY()};
    finger(TouchPhase::Began, at);
    frame();
    finger(TouchPhase::Moved, {at.x, 360});
    frame();
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        // A stroke of about 12 units a frame over the back.
        finger(TouchPhase::Moved, {384 + 80 * std::cos(t), 450 + 80 * std::sin(t)});
        frame();
    }
    state.counters["painted"] = spa->Green_Painted;
    finger(TouchPhase::Ended, {384, 450});
    frame();
}
BENCHMARK(BM_BackSpaPaintingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
