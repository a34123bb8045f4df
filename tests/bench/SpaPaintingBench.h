#pragma once
// The frame of a spa level while the child paints with a cream: the level starts headless, its
// panel slides in, the pager is swiped to the applier's page, the applier is lifted out of the
// panel, and every measured frame carries one move event of about 12 units along a circle, each
// stamping a stroke into the level's paint layer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "GameStage.h"

template <class L>
void paintingFrames(benchmark::State& state, int swipes, engine::Sprite* L::*applier, engine::Vec2 centre,
                    const int L::*painted) {
    using namespace engine;
    GameStage stage;
    Director& d = stage.director;
    d.runWithScene(L::scene());
    auto frame = [&] { stage.frame(); };
    auto finger = [&](TouchPhase phase, Vec2 p) { d.queueTouch(phase, 0, d.convertToView(p)); };
    for (int i = 0; i < 130; ++i) frame();  // the panel slides in and gets ready
    for (int s = 0; s < swipes; ++s) {
        finger(TouchPhase::Began, {560, 25});
        for (int x = 520; x >= 120; x -= 40) {
            finger(TouchPhase::Moved, {static_cast<float>(x), 25});
            frame();
        }
        finger(TouchPhase::Ended, {120, 25});
        for (int i = 0; i < 30; ++i) frame();
    }
    auto* level = static_cast<L*>(d.getRunningScene()->getChildren().front());
    Vec2 at = (level->*applier)->boundingBox().origin + Vec2(60, 60);
    finger(TouchPhase::Began, at);
    frame();
    finger(TouchPhase::Moved, {at.x, 360});
    frame();
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        finger(TouchPhase::Moved, {centre.x + 80 * std::cos(t), centre.y + 80 * std::sin(t)});
        frame();
    }
    state.counters["painted"] = level->*painted;
    finger(TouchPhase::Ended, centre);
    frame();
}
