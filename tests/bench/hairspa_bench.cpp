// The hair spa's frame while the child showers the hair: every bubble grown and pulsing, the shower
// and its spray following one move event a frame, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "GameStage.h"
#include "levels/spa/HairSpa.h"

namespace {

void BM_HairSpaShowerFrame(benchmark::State& state) {
    using namespace engine;
    GameStage stage;
    Director& d = stage.director;
    d.runWithScene(HairSpa::scene());
    auto frame = [&] { stage.frame(); };
    auto finger = [&](TouchPhase phase, Vec2 p) {
        d.queueTouch(phase, 0, d.convertToView(p));
        frame();
    };
    for (int i = 0; i < 130; ++i) frame();  // the panel slides in and gets ready
    auto* spa = static_cast<HairSpa*>(d.getRunningScene()->getChildren().front());

    // Lather the hair: the applier from its shelf through every spot it grows.
    finger(TouchPhase::Began, {260, 220});
    Vec2 at{260, 340};
    finger(TouchPhase::Moved, at);
    for (size_t i = 0; i + 1 < spa->Bubble.size(); ++i) {
        Vec2 to = spa->Bubble[i]->getPosition();
        int n = std::max(1, static_cast<int>(at.distance(to) / 12));
        for (int k = 1; k <= n; ++k) finger(TouchPhase::Moved, at + (to - at) * (static_cast<float>(k) / n));
        at = to;
    }
    finger(TouchPhase::Ended, at);
    // No tool grows the last bubble; it gets the same pulse here so that all of them swell.
    Sprite* last = spa->Bubble.back();
    last->setOpacity(255);
    last->setScale(1);
    last->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.0f), ScaleTo::create(1.0f, 1.1f))));
    for (int i = 0; i < 80; ++i) frame();

    // The shower over the middle of the head, where its spray meets no bubble.
    finger(TouchPhase::Began, {520, 300});
    finger(TouchPhase::Moved, {520, 360});
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        finger(TouchPhase::Moved, {520 + 40 * std::cos(t), 560 + 60 * std::sin(t)});
    }
    state.counters["pulsing"] = static_cast<double>(
        std::count_if(spa->Bubble.begin(), spa->Bubble.end(), [](const Sprite* b) { return b->getOpacity() > 0; }));
    state.counters["shower_in_hand"] = spa->Tool_Id == 2 && spa->Tool_Picked;
    finger(TouchPhase::Ended, {520, 560});
}
BENCHMARK(BM_HairSpaShowerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
