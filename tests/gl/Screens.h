#pragma once
// Screenshots of the real game compared as a person looks at them, not bit for bit. Both pictures
// are shrunk to 96 x 128 (eight design points a pixel): a tool, a hand or a stain left somewhere
// is still a patch of several pixels, while the edge and filtering differences between GL drivers
// (one texel more or less at a rim, a rounding in a blend) average away.
#include <string>

#include "GlKit.h"

namespace screens {

constexpr int kWidth = 96, kHeight = 128;

// A rectangle of the 768 x 1024 design space, origin bottom left as the game places things.
struct Area {
    float x, y, w, h;
};
constexpr Area kWhole{0, 0, 768, 1024};

// `shot` shrunk to kWidth x kHeight, each pixel the mean of the block it covers.
gltest::Picture shrink(const gltest::Picture& shot);
bool save(const gltest::Picture& picture, const std::string& path);

// How far apart two shrunk pictures are within an area, in channel values (0-255).
struct Difference {
    double mean = 0;   // over every channel of every pixel
    int p99 = 0;       // 99 % of the channel differences are at most this
    double patch = 0;  // the largest mean over any patch of kPatch x kPatch pixels
};
constexpr int kPatch = 6;  // 48 design points: smaller than any tool, larger than an edge's noise
Difference compare(const gltest::Picture& a, const gltest::Picture& b, Area area = kWhole);

// Whether `d` is within what another driver or Mesa version may change: nothing moved, appeared
// or went. A change spread thin over the picture shows in the mean, one over a few percent of
// it in the 99th percentile, one the size of a tool in the patch. Where one of her marks is
// expected to wash softly over the area (`washed`), the mean is not held.
::testing::AssertionResult alike(const Difference& d, bool washed = false);

// Where `a` and `b` differ, four times as bright, to look at when a comparison fails.
gltest::Picture difference(const gltest::Picture& a, const gltest::Picture& b);

}  // namespace screens
