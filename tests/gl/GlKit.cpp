/*
 * Gives the drawing tests a real GL context and lets them look at single pixels. One hidden window
 * serves the whole run, while each test sets up its own renderer on it and hands it to the
 * Director. frame() and render() draw and then copy the screen into _pixels, which at() reads, so
 * one of them must come before at(). Free helpers write and load PNGs and run outside programs.
 */
#include "GlKit.h"

#include <SDL.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "GlWindow.h"
#include "stb_image.h"
#include "stb_image_write.h"

namespace gltest {
namespace {

// One context for the whole run. It stays open until the process ends: closing it unloads the
// GL driver, whose own allocations the leak checker would then blame on us.
platform::GlWindow* sharedWindow(std::string& error) {
    static platform::GlWindow* window = nullptr;
    // A failure is kept as well: once there is a message, later tests get it back at once instead
    // of trying to open a window again.
    static std::string failure;
    if (!window && failure.empty()) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            failure = std::string("no display: ") + SDL_GetError();
        } else {
            auto* w = new platform::GlWindow();
            if (w->open("gl tests", {256, 256}, true, failure))
                window = w;
            else
                delete w;
        }
    }
    error = failure;
    return window;
}

}  // namespace

::testing::AssertionResult near(engine::Color4B got, Rgb want, int tolerance) {
    // A difference equal to the tolerance still passes: with 4, a wanted 100 accepts 96 to 104.
    // Alpha is not compared.
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << want.r << ", " << want.g << ", " << want.b << ")";
    return ::testing::AssertionSuccess();
}

void writePicture(const std::string& path, int w, int h, const std::function<engine::Color4B(int, int)>& pixel) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            engine::Color4B c = pixel(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    // A fatal assertion leaves only this function, so the calling test runs on after a failed
    // write.
    ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) << path;
}

Outcome run(const std::string& command) {
    Outcome r{-1, ""};
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    int status = ::pclose(p);
    // pclose returns a wait status, not the exit code itself. A shell that did not exit normally
    // gives -1, the same as a popen that failed.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Picture::Picture(const std::string& path) {
    int comp = 0;
    // The 3 asks for RGB whatever the file holds, so the size below is w * h * 3 and `comp` goes
    // unused. On failure `rgb` stays empty.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &comp, 3);
    if (!px) return;
    rgb.assign(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    stbi_image_free(px);
}

void GlFixture::SetUp() {
    GameFixture::SetUp();
    std::string error;
    // GL functions need a context, so the window comes before _gl.init. If either step fails, the
    // test body is skipped but TearDown still runs.
    ASSERT_NE(sharedWindow(error), nullptr) << error;
    ASSERT_TRUE(_gl.init(platform::glProc, error)) << error;
    engine::Director::getInstance().setRenderer(&_gl);
    useResources(_tmpDir);
    layout(engine::Size(kSize, kSize), kSize, kSize);
}

void GlFixture::TearDown() {
    engine::Director& d = engine::Director::getInstance();
    d.reset();
    // The pictures give their GL objects back to this renderer before it goes.
    engine::TextureCache::instance().removeAll();
    GameFixture::TearDown();
}

void GlFixture::layout(engine::Size design, int screenWidth, int screenHeight) {
    engine::Director& d = engine::Director::getInstance();
    d.setDesignResolution(design);
    d.setFrameSize(engine::Size(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
    _gl.setViewport(screenWidth, screenHeight);
}

void GlFixture::frame() {
    step();
    _pixels = _gl.readScreen(_w, _h);
}

void GlFixture::render(engine::Scene* scene) {
    show(scene);
    _pixels = _gl.readScreen(_w, _h);
}

engine::Color4B GlFixture::at(int x, int y) const {
    // Before the first frame _w and _h are 0, so every position ends up here. The failure is
    // non-fatal because a function that returns a value cannot use ASSERT.
    if (x < 0 || y < 0 || x >= _w || y >= _h) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the " << _w << "x" << _h << " screen";
        return {};
    }
    // The stored rows run from the top while y counts from the bottom: on a 128 high screen y 0 is
    // row 127.
    const uint8_t* p =
        &_pixels[(static_cast<size_t>(_h - 1 - y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void GlFixture::solid(const std::string& name, int w, int h, engine::Color4B color) {
    picture(name, w, h, [color](int, int) { return color; });
}

void GlFixture::picture(const std::string& name, int w, int h, const std::function<engine::Color4B(int, int)>& pixel) {
    writePicture(_tmpDir + "/" + name, w, h, pixel);
}

engine::LayerColor* GlFixture::background(Rgb c) {
    return engine::LayerColor::create(
        engine::Color4B{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255});
}

}  // namespace gltest
