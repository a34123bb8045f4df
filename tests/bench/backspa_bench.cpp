// The back spa's frame while the child paints the green cream on her back (page 1), headless.
#include "SpaPaintingBench.h"
#include "levels/spa/BackSpa.h"

namespace {

void BM_BackSpaPaintingFrame(benchmark::State& state) {
    paintingFrames<BackSpa>(state, 0, &BackSpa::GreenCream_Applier, {384, 450}, &BackSpa::Green_Painted);
}
BENCHMARK(BM_BackSpaPaintingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
