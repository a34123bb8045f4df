// The floor under the engine frame benchmark: the same scene's work written by hand over plain
// structs, with no node tree, no actions and no scheduler. Each frame steps the same moves, turns
// and scales on the same 40% of the sprites, calls the same timers, works out every sprite's
// corners (or only those of the sprites that changed) and hands each quad to the null renderer,
// in the same order. The engine frame is measured against it in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine.h"

namespace {

using namespace engine;

struct PlainSprite {
    float x, y, rotation, scale = 1;
    float cosR = 1, sinR = 0;
    int z;
    bool acting, changed = true;
    // The repeated sequence: a move of 1 s, a turn of 0.5 s, a scale of 0.5 s.
    double elapsed = 0;
    int step = -1;
    float startX = 0, startRotation = 0, startScale = 1;
    Quad quad{};
};

struct PlainTimer {
    float interval, elapsed = 0;
    int* calls;
};

class PlainScene {
public:
    PlainScene(int sprites, int& timerCalls) {
        for (int i = 0; i < sprites; ++i) {
            PlainSprite s{};
            s.x = static_cast<float>(i % 25) * 30;
            s.y = static_cast<float>(i / 25 % 20) * 50;
            s.z = i % 5;
            s.acting = i % 5 < 2;
            setRotation(s, static_cast<float>(i % 7));
            _sprites.push_back(s);
            if (i % 25 == 0) _timers.push_back({0.1f, 0, &timerCalls});
        }
        // Drawn by z, then in the order they came.
        _order.resize(_sprites.size());
        std::iota(_order.begin(), _order.end(), size_t{0});
        std::stable_sort(_order.begin(), _order.end(), [&](size_t a, size_t b) { return _sprites[a].z < _sprites[b].z; });
    }

    // Out of line, as the engine's frame is: a profiler counts it call by call.
    [[gnu::noinline]] void frame(float dt, Renderer& renderer, bool changedOnly) {
        for (PlainTimer& t : _timers) {
            t.elapsed += dt;
            if (t.elapsed >= t.interval) {
                t.elapsed -= t.interval;
                ++*t.calls;
            }
        }
        for (PlainSprite& s : _sprites)
            if (s.acting) act(s, dt);
        renderer.beginFrame(Size(768, 1024));
        for (size_t i : _order) {
            PlainSprite& s = _sprites[i];
            if (s.changed || !changedOnly) corners(s);
            s.changed = false;
            renderer.drawQuads(nullptr, &s.quad, 1, BlendFunc::alpha());
        }
        renderer.endFrame();
    }

private:
    static void setRotation(PlainSprite& s, float degrees) {
        s.rotation = degrees;
        float r = degreesToRadians(degrees);
        s.cosR = std::cos(r);
        s.sinR = std::sin(r);
        s.changed = true;
    }

    // Steps the sequence, starting each part from where the sprite is when it begins.
    static void act(PlainSprite& s, float dt) {
        s.elapsed += dt;
        if (s.elapsed >= 2.0) s.elapsed -= 2.0;
        int step = s.elapsed < 1.0 ? 0 : s.elapsed < 1.5 ? 1 : 2;
        if (step != s.step) {
            s.step = step;
            s.startX = s.x;
            s.startRotation = s.rotation;
            s.startScale = s.scale;
        }
        if (step == 0) {
            s.x = s.startX + 10 * static_cast<float>(s.elapsed);
        } else if (step == 1) {
            setRotation(s, s.startRotation + 30 * static_cast<float>((s.elapsed - 1.0) / 0.5));
        } else {
            s.scale = std::lerp(s.startScale, 1.2f, static_cast<float>((s.elapsed - 1.5) / 0.5));
        }
        s.changed = true;
    }

    static void corners(PlainSprite& s) {
        constexpr float w = 20, h = 10;  // the engine benchmark's picture, turned about its middle
        AffineTransform t{s.cosR * s.scale, -s.sinR * s.scale, s.sinR * s.scale, s.cosR * s.scale, 0, 0};
        t.tx = s.x - (t.a * w / 2 + t.c * h / 2);
        t.ty = s.y - (t.b * w / 2 + t.d * h / 2);
        makeQuad(s.quad, t, w, h, 0, 0, 1, 1, Color4B{255, 255, 255, 255});
    }

    std::vector<PlainSprite> _sprites;
    std::vector<PlainTimer> _timers;
    std::vector<size_t> _order;
};

void floorFrame(benchmark::State& state, bool changedOnly) {
    NullRenderer renderer;
    int timerCalls = 0;
    PlainScene scene(static_cast<int>(state.range(0)), timerCalls);
    for (int i = 0; i < 120; ++i) scene.frame(1.0f / 60, renderer, changedOnly);
    for (auto _ : state) {
        scene.frame(1.0f / 60, renderer, changedOnly);
        benchmark::DoNotOptimize(renderer.quads);
    }
    state.counters["quads/frame"] = static_cast<double>(renderer.quads) / static_cast<double>(renderer.frames);
}

// Every sprite's corners worked out every frame, as a plain loop would.
void BM_EngineFloor(benchmark::State& state) { floorFrame(state, false); }
BENCHMARK(BM_EngineFloor)->ArgName("sprites")->Arg(500)->Arg(8000)->Unit(benchmark::kMicrosecond);

// Only the corners of the sprites that changed, as the engine does.
void BM_EngineFloorChangedOnly(benchmark::State& state) { floorFrame(state, true); }
BENCHMARK(BM_EngineFloorChangedOnly)->ArgName("sprites")->Arg(500)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
