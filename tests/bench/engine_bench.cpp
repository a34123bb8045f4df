// One frame of update and visit for a busy scene: 500 sprites, 200 running actions, 20 timers.
#include <benchmark/benchmark.h>

#include "HeadlessStage.h"

namespace {

void BM_Frame500Sprites(benchmark::State& state) {
    using namespace engine;
    HeadlessStage stage(SORVANE_BENCH_RESOURCES);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int timerCalls = 0;
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::create("bench_sprite.png");
        s->setPosition(static_cast<float>(i % 25) * 30, static_cast<float>(i / 25) * 50);
        s->setRotation(static_cast<float>(i % 7));
        layer->addChild(s, i % 5);
        if (i < 200)
            s->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)),
                                                                 RotateBy::create(0.5f, 30),
                                                                 ScaleTo::create(0.5f, 1.2f))));
        if (i < 20) s->schedule([&timerCalls](float) { ++timerCalls; }, "tick", 0.1f);
    }
    stage.director.runWithScene(scene);
    stage.frame();
    for (auto _ : state) {
        stage.frame();
        benchmark::DoNotOptimize(stage.renderer.quads);
    }
    state.counters["quads/frame"] =
        static_cast<double>(stage.renderer.quads) / static_cast<double>(stage.renderer.frames);
}
BENCHMARK(BM_Frame500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
