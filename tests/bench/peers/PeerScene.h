#pragma once
// The scene render_bench draws, for the peer programs: 300 sprites over 20 one-colour pictures
// (24+i x 24, translucent), rotated and scaled, grouped by picture or shuffled, and two fans of 200
// additive particles from a 16 x 16 white dot. Positions are in window coordinates, y up.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

namespace peer {

constexpr int kSprites = 300, kPictures = 20, kParticles = 200, kWidth = 768, kHeight = 1024;

struct Picture {
    int w, h;
    unsigned char r, g, b, a;
};
inline Picture picture(int i) {
    return {24 + i, 24, static_cast<unsigned char>(i * 12), 128, static_cast<unsigned char>(255 - i * 12), 220};
}

struct SpriteAt {
    int picture;
    float x, y, rotation, scale;
};
inline std::vector<SpriteAt> sprites(bool grouped) {
    std::vector<SpriteAt> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back({grouped ? i / (kSprites / kPictures) : i % kPictures, static_cast<float>(20 + (i * 37) % 730),
                       static_cast<float>(20 + (i * 53) % 980), static_cast<float>(i % 45),
                       1.0f + static_cast<float>(i % 3) * 0.5f});
    return out;
}

struct ParticleAt {
    float x, y, size, rotation;
    unsigned char r, g, b, a;
};
// A steady fan: particles of every age from 0 to their 2 s life, thrown up and pulled down.
inline std::vector<ParticleAt> particles() {
    std::vector<ParticleAt> out;
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < kParticles; ++k) {
            float age = 2.0f * static_cast<float>(k) / kParticles;
            float angle = (90.0f + 40.0f * std::sin(static_cast<float>(k) * 1.7f)) * 3.14159265f / 180.0f;
            float speed = 120.0f + 40.0f * std::cos(static_cast<float>(k) * 2.3f);
            float x = 250.0f + 300.0f * static_cast<float>(s) + std::cos(angle) * speed * age;
            float y = 400.0f + std::sin(angle) * speed * age - 30.0f * age * age;
            out.push_back({x, y, 24.0f - 9.0f * age, 90.0f * age, 255, 153, 0, 255});
        }
    return out;
}

// The calling thread's CPU time in milliseconds: what google-benchmark reports as render_bench's
// CPU time, so ours and the peers are read off the same clock.
inline double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Runs `frame` (which must not wait for the GPU) and `finish` (which does) many times; prints the
// median milliseconds of CPU `frame` alone takes, the way render_bench measures ours.
inline void measure(const char* who, bool grouped, const std::function<void()>& frame,
                    const std::function<void()>& finish) {
    for (int i = 0; i < 200; ++i) {
        frame();
        finish();
    }
    std::vector<double> ms;
    for (int i = 0; i < 1500; ++i) {
        double t0 = threadMs();
        frame();
        double t1 = threadMs();
        finish();
        ms.push_back(t1 - t0);
    }
    std::printf("%s %s %.4f\n", who, grouped ? "grouped" : "shuffled", median(ms));
}

}  // namespace peer
