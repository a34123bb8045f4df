// One frame of update and visit for a busy scene: n sprites, of which 40% run actions and 4% have
// timers, drawn by the null renderer. Also counts the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "HeadlessStage.h"

namespace {

using namespace engine;

void buildScene(HeadlessStage& stage, int sprites, int& timerCalls, bool timers = true) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < sprites; ++i) {
        Sprite* s = Sprite::create("bench_sprite.png");
        s->setPosition(static_cast<float>(i % 25) * 30, static_cast<float>(i / 25 % 20) * 50);
        s->setRotation(static_cast<float>(i % 7));
        layer->addChild(s, i % 5);
        if (i % 5 < 2)
            s->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)),
                                                                 RotateBy::create(0.5f, 30),
                                                                 ScaleTo::create(0.5f, 1.2f))));
        if (timers && i % 25 == 0) s->schedule([&timerCalls](float) { ++timerCalls; }, "tick", 0.1f);
    }
    stage.director.runWithScene(scene);
    stage.frame();
}

// A frame after the scene started, out of line: a profiler counts these apart from the start.
[[gnu::noinline]] void steadyFrame(HeadlessStage& stage) { stage.frame(); }

void BM_EngineFrame(benchmark::State& state) {
    HeadlessStage stage(SORVANE_BENCH_RESOURCES);
    int timerCalls = 0;
    buildScene(stage, static_cast<int>(state.range(0)), timerCalls);
    // A few frames first: vectors reach their working size.
    for (int i = 0; i < 120; ++i) steadyFrame(stage);
    size_t frames = 0, before = bench::allocations();
    for (auto _ : state) {
        steadyFrame(stage);
        ++frames;
        benchmark::DoNotOptimize(stage.renderer.quads);
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
    state.counters["actions"] = static_cast<double>(stage.director.getActionManager().actionCount());
    state.counters["quads/frame"] =
        static_cast<double>(stage.renderer.quads) / static_cast<double>(stage.renderer.frames);
}
BENCHMARK(BM_EngineFrame)->ArgName("sprites")->Arg(500)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The frame that replaces such a scene (without timers) by an empty one: every sprite's actions
// end and the scene goes. Its time should grow with the sprites, not with their square.
void BM_SceneTeardown(benchmark::State& state) {
    HeadlessStage stage(SORVANE_BENCH_RESOURCES);
    int timerCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buildScene(stage, static_cast<int>(state.range(0)), timerCalls, false);
        stage.director.replaceScene(Scene::create());
        state.ResumeTiming();
        stage.frame();
    }
}
BENCHMARK(BM_SceneTeardown)->ArgName("sprites")->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
