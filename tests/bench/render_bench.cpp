// The GL renderer's cost per frame: 300 sprites over 20 pictures plus two particle systems of 200
// particles each, drawn into a hidden window. Run it on a display (xvfb-run -a for a virtual one).
// The sprites come grouped by picture (15 in a row, as a scene's layers hold them) or shuffled
// (every sprite a different picture from the one before: the worst case for batching).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CountingAllocator.h"
#include "GlWindow.h"
#include "peers/PeerScene.h"
#include "engine.h"
#include "render/GlRenderer.h"
#include "services/PictureWriter.h"

namespace {

using namespace engine;

constexpr int kSprites = 300, kPictures = 20, kParticles = 200;

std::vector<uint8_t> png(int w, int h, Color4B c) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return engine::encodePng(w, h, px.data());
}

// The window and renderer live for the whole run.
GlRenderer* renderer() {
    static GlRenderer* r = nullptr;
    static platform::GlWindow* window = nullptr;
    if (r) return r;
    std::string error;
    window = new platform::GlWindow();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !window->open("render bench", {768, 1024}, true, error)) {
        std::fprintf(stderr, "render_bench: no GL window (%s %s); run it under xvfb-run -a\n", SDL_GetError(),
                     error.c_str());
        std::exit(1);
    }
    r = new GlRenderer();
    if (!r->init(platform::glProc, error)) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        std::exit(1);
    }
    platform::WindowSize d = window->drawableSize();
    r->setViewport(d.width, d.height);
    std::fprintf(stderr, "render_bench: %s\n", window->describe().c_str());
    return r;
}

Scene* buildScene(bool grouped, const std::string& dir) {
    Scene* scene = Scene::create();
    Texture* pictures[kPictures];
    for (int i = 0; i < kPictures; ++i)
        pictures[i] = TextureCache::instance().addImageFromMemory(
            "bench-" + std::to_string(i),
            png(24 + i, 24, Color4B{static_cast<uint8_t>(i * 12), 128, static_cast<uint8_t>(255 - i * 12), 220}));
    for (int i = 0; i < kSprites; ++i) {
        int pic = grouped ? i / (kSprites / kPictures) : i % kPictures;
        Sprite* s = Sprite::createWithTexture(pictures[pic]);
        s->setPosition(static_cast<float>(20 + (i * 37) % 730), static_cast<float>(20 + (i * 53) % 980));
        s->setRotation(static_cast<float>(i % 45));
        s->setScale(1.0f + static_cast<float>(i % 3) * 0.5f);
        scene->addChild(s);
    }
    std::vector<uint8_t> dot = png(16, 16, {255, 255, 255, 255});
    std::ofstream(dir + "/dot.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(dot.data()), static_cast<std::streamsize>(dot.size()));
    std::ofstream(dir + "/fire.plist")
        << "<plist><dict><key>maxParticles</key><integer>" << kParticles
        << "</integer><key>duration</key><real>-1</real><key>angle</key><real>90</real>"
           "<key>angleVariance</key><real>40</real><key>speed</key><real>120</real><key>speedVariance</key><real>40</"
           "real>"
           "<key>gravityy</key><real>-60</real><key>particleLifespan</key><real>2</real>"
           "<key>startParticleSize</key><real>24</real><key>finishParticleSize</key><real>6</real>"
           "<key>rotationEnd</key><real>180</real>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.6</real><key>startColorAlpha</"
           "key><real>1</real>"
           "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>"
           "<key>textureFileName</key><string>dot.png</string></dict></plist>";
    for (int i = 0; i < 2; ++i) {
        ParticleSystem* ps = ParticleSystem::create(dir + "/fire.plist");
        ps->setPosition(250.0f + 300.0f * static_cast<float>(i), 400);
        scene->addChild(ps);
    }
    return scene;
}

// One whole frame (actions, particles, drawing), or only the drawing of it.
void BM_Frame(benchmark::State& state) {
    bool grouped = state.range(0) == 1;
    bool drawOnly = state.range(1) == 1;
    setLogToStderr(false);
    GlRenderer* gl = renderer();
    Director& d = Director::getInstance();
    d.reset();
    d.setRenderer(gl);
    char tmpl[] = "/tmp/render-bench-XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    d.runWithScene(buildScene(grouped, dir));
    // Fill the particle systems up to their 200 each.
    for (int i = 0; i < 150; ++i) d.mainLoop(1.0f / 60);
    gl->finish();
    Scene* scene = d.getRunningScene();
    std::vector<double> ms;  // each frame's CPU time, for the median the peers report too
    ms.reserve(1 << 16);
    size_t frames = 0, before = bench::allocations();
    for (auto _ : state) {
        ++frames;
        double start = peer::threadMs();
        if (drawOnly) {
            gl->beginFrame(d.getWinSize());
            scene->visit(*gl, AffineTransform::identity());
            gl->endFrame();
        } else {
            d.mainLoop(1.0f / 60);
        }
        if (ms.size() < ms.capacity()) ms.push_back(peer::threadMs() - start);
        state.PauseTiming();
        gl->finish();  // the GPU's own time is not the renderer's CPU cost
        state.ResumeTiming();
    }
    // Ours only: the GL driver's own allocations are not counted (it uses malloc, not new).
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
    state.counters["draw_calls"] = gl->lastFrame().drawCalls;
    state.counters["quads"] = gl->lastFrame().quads;
    state.counters["points"] = gl->lastFrame().points;
    state.counters["median_ms"] = peer::median(ms);
    d.reset();
    TextureCache::instance().removeAll();
    d.setRenderer(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"grouped", "draw_only"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
