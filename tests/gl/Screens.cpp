/*
 * Decides whether two screenshots look the same to a person. Shots go through shrink() first,
 * since compare() accepts only pictures of kWidth x kHeight. It measures the mean, the 99th
 * percentile and the worst patch in one area, and alike() holds these against the limits below.
 * difference() makes a picture of what changed.
 */
#include "Screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "stb_image_write.h"

namespace screens {
namespace {

constexpr double kMaxMean = 2.0;
constexpr int kMaxP99 = 32;
constexpr double kMaxPatch = 12.0;

size_t offset(int w, int x, int y) { return (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3; }

// The pixel rectangle [x0, x1) x [y0, y1) of a shrunk picture (top row first) that `area` covers.
struct Pixels {
    int x0, y0, x1, y1;
};
// Turns the area upside down, as design y grows upwards and rows grow downwards. A point size of 8
// makes the strip y 0..48 rows 122 to 128. Parts outside the picture are clamped away.
Pixels pixelsOf(Area area) {
    constexpr float kPoint = 768.f / kWidth;
    auto clampTo = [](float v, int hi) { return std::clamp(static_cast<int>(std::lround(v)), 0, hi); };
    return {clampTo(area.x / kPoint, kWidth), clampTo((1024 - area.y - area.h) / kPoint, kHeight),
            clampTo((area.x + area.w) / kPoint, kWidth), clampTo((1024 - area.y) / kPoint, kHeight)};
}

}  // namespace

gltest::Picture shrink(const gltest::Picture& shot) {
    gltest::Picture out;
    out.w = kWidth;
    out.h = kHeight;
    out.rgb.assign(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    // A shot too small to give every block at least one pixel comes back all black.
    if (shot.w < kWidth || shot.h < kHeight) return out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Each block ends where the next begins, so no source pixel is skipped or counted
            // twice. For a shot 100 wide, x 23 covers columns 23 and 24.
            int sx0 = x * shot.w / kWidth, sx1 = (x + 1) * shot.w / kWidth;
            int sy0 = y * shot.h / kHeight, sy1 = (y + 1) * shot.h / kHeight;
            std::array<int, 3> sum{};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += shot.rgb[offset(shot.w, sx, sy) + static_cast<size_t>(c)];
            // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not 1.
            int n = (sx1 - sx0) * (sy1 - sy0);
            for (int c = 0; c < 3; ++c)
                out.rgb[offset(kWidth, x, y) + static_cast<size_t>(c)] =
                    static_cast<unsigned char>((sum[static_cast<size_t>(c)] + n / 2) / n);
        }
    return out;
}

bool save(const gltest::Picture& picture, const std::string& path) {
    return stbi_write_png(path.c_str(), picture.w, picture.h, 3, picture.rgb.data(), picture.w * 3) != 0;
}

Difference compare(const gltest::Picture& a, const gltest::Picture& b, Area area) {
    Difference d;
    // A wrong size counts as the greatest possible difference, so alike() fails.
    if (a.w != kWidth || a.h != kHeight || b.w != kWidth || b.h != kHeight) {
        d.mean = d.patch = 255;
        d.p99 = 255;
        return d;
    }
    Pixels r = pixelsOf(area);
    int w = r.x1 - r.x0, h = r.y1 - r.y0;
    // An area that covers no pixel gives zero differences, which alike() accepts.
    if (w <= 0 || h <= 0) return d;
    // Each pixel's difference summed over its channels, and their running sums for the patches.
    std::vector<long> sums(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
    auto sumAt = [&](int x, int y) -> long& { return sums[static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x)]; };
    std::array<long, 256> histogram{};
    long total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int pixel = 0;
            for (size_t c = 0; c < 3; ++c) {
                size_t i = offset(kWidth, r.x0 + x, r.y0 + y) + c;
                int diff = std::abs(a.rgb[i] - b.rgb[i]);
                ++histogram[static_cast<size_t>(diff)];
                pixel += diff;
            }
            total += pixel;
            // Holds the sum of everything above and to the left. The extra row and column of zeros
            // spare the edges a special case.
            sumAt(x + 1, y + 1) = pixel + sumAt(x, y + 1) + sumAt(x + 1, y) - sumAt(x, y);
        }
    long channels = 3L * w * h;
    d.mean = static_cast<double>(total) / static_cast<double>(channels);
    long seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[static_cast<size_t>(v)];
        // Whole numbers avoid rounding. The whole picture has 36864 channels, so 36496 must be
        // seen and 368 may lie above p99.
        if (seen * 100 >= channels * 99) {
            d.p99 = v;
            break;
        }
    }
    int pw = std::min(kPatch, w), ph = std::min(kPatch, h);
    for (int y = 0; y + ph <= h; ++y)
        for (int x = 0; x + pw <= w; ++x) {
            // Four lookups give any patch's sum. A 6 x 6 patch that is off by 100 throughout
            // scores 100 here, yet moves the whole picture's mean by only 0.29 and its p99 not at
            // all.
            long s = sumAt(x + pw, y + ph) - sumAt(x, y + ph) - sumAt(x + pw, y) + sumAt(x, y);
            d.patch = std::max(d.patch, static_cast<double>(s) / (3.0 * pw * ph));
        }
    return d;
}

::testing::AssertionResult alike(const Difference& d, bool washed) {
    bool ok = (washed || d.mean <= kMaxMean) && d.p99 <= kMaxP99 && d.patch <= kMaxPatch;
    auto result = ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
    // The numbers are added on success too, so they also show when a test expected a difference.
    return result << "mean " << d.mean << " (at most " << kMaxMean << "), 99th percentile " << d.p99 << " (at most "
                  << kMaxP99 << "), worst patch " << d.patch << " (at most " << kMaxPatch << ")";
}

gltest::Picture difference(const gltest::Picture& a, const gltest::Picture& b) {
    gltest::Picture out = a;
    if (a.rgb.size() != b.rgb.size()) return out;
    // Differences of 64 and more all end at 255; one of 10 shows as 40.
    for (size_t i = 0; i < out.rgb.size(); ++i)
        out.rgb[i] = static_cast<unsigned char>(std::min(255, 4 * std::abs(a.rgb[i] - b.rgb[i])));
    return out;
}

}  // namespace screens
