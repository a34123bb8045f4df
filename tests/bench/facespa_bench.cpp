// The face spa's frame while the child paints the green mask (page 2) over the face, headless.
#include "SpaPaintingBench.h"
#include "levels/spa/FaceSpa.h"

namespace {

void BM_FaceSpaPaintingFrame(benchmark::State& state) {
    paintingFrames<FaceSpa>(state, 1, &FaceSpa::Green_Applier, {384, 620}, &FaceSpa::Green_Painted);
}
BENCHMARK(BM_FaceSpaPaintingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
