#pragma once
// Drawing tests with the real GL renderer: a hidden window's context, scenes rendered into its
// back buffer and read back pixel by pixel. Pictures are made by the tests themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ChildPlay.h"
#include "render/GlRenderer.h"

namespace gltest {

struct Rgb {
    int r, g, b;
};

// Whether `got` is within `tolerance` of `want` in every channel.
::testing::AssertionResult near(engine::Color4B got, Rgb want, int tolerance = 4);

// Writes a PNG of w x h whose pixel (x, y) (top row first) is pixel(x, y).
void writePicture(const std::string& path, int w, int h, const std::function<engine::Color4B(int x, int y)>& pixel);

// A program run from outside: its exit code and what it printed on both streams.
struct Outcome {
    int code;
    std::string output;
};
Outcome run(const std::string& command);

// A PNG as read from its file, three bytes a pixel, top row first (empty if it cannot be read).
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    Picture() = default;
    explicit Picture(const std::string& path);
    // From the top left, as the picture is stored.
    engine::Color4B at(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
        return {p[0], p[1], p[2], 255};
    }
};

// A child's touches (ChildPlay) are at hand, so a test can play the real levels on the GL renderer.
class GlFixture : public virtual testkit::ChildPlay {
protected:
    static constexpr int kSize = 128;

    void SetUp() override;
    void TearDown() override;

    // The design space and the screen: the design is stretched over the screen's pixels.
    void layout(engine::Size design, int screenWidth, int screenHeight);
    // Draws one frame and keeps its pixels.
    void frame();
    // Starts `scene` and draws its first frame.
    void render(engine::Scene* scene);
    // A pixel of the last frame, in screen pixels from the bottom left.
    engine::Color4B at(int x, int y) const;

    // A picture in the test's resource folder, one colour all over.
    void solid(const std::string& name, int w, int h, engine::Color4B color);
    void picture(const std::string& name, int w, int h, const std::function<engine::Color4B(int x, int y)>& pixel);
    // A full-window colour layer for the background.
    static engine::LayerColor* background(Rgb c);

    engine::GlRenderer& gl() { return _gl; }

private:
    engine::GlRenderer _gl;
    std::vector<uint8_t> _pixels;
    int _w = 0, _h = 0;
};

}  // namespace gltest
