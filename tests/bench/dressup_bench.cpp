// The dress-up wardrobe headless: building the whole scene (the character, six columns of 52
// thumbnails), and its frame while the child keeps dressing her, a thumbnail tap every frame,
// each putting an item on with its sparkles (or taking it off again).
#include <benchmark/benchmark.h>

#include "GameStage.h"
#include "levels/makeover/DressUp.h"

namespace {

using namespace engine;

void BM_DressUpStart(benchmark::State& state) {
    GameStage stage;
    for (auto _ : state) {
        stage.director.runWithScene(DressUp::scene());
        stage.frame();
    }
}
BENCHMARK(BM_DressUpStart)->Unit(benchmark::kMicrosecond);

void BM_DressUpDressingFrame(benchmark::State& state) {
    GameStage stage;
    stage.director.runWithScene(DressUp::scene());
    for (int i = 0; i < 60; ++i) stage.frame();
    auto* d = static_cast<DressUp*>(stage.director.getRunningScene()->getChildren().front());
    int tap = 0;
    for (auto _ : state) {
        int k = 1 + tap % DressUp::kCategories;
        ItemColumn& column = d->Column(k);
        column.Thumbnail[static_cast<size_t>(tap / DressUp::kCategories % column.Count())]->activate();
        ++tap;
        stage.frame();
    }
    state.counters["children"] = static_cast<double>(d->getChildren().size());
}
BENCHMARK(BM_DressUpDressingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
