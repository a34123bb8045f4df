// The default window: the game's 768 x 1024 portrait shape, as large as the screen allows.
#include <gtest/gtest.h>

#include <cmath>

#include "GlWindow.h"

namespace {

TEST(DefaultWindow, KeepsThePortraitShapeAndFitsTheScreen) {
    struct Case {
        int usableW, usableH;
    };
    for (Case c :
         {Case{1920, 1080}, Case{1280, 1024}, Case{1366, 768}, Case{600, 2000}, Case{3840, 2160}, Case{320, 240}}) {
        SCOPED_TRACE(std::to_string(c.usableW) + "x" + std::to_string(c.usableH));
        platform::WindowSize s = platform::defaultWindowSize(c.usableW, c.usableH);
        EXPECT_LE(s.width, c.usableW);
        EXPECT_LE(s.height, c.usableH);
        EXPECT_LE(s.width, 768);
        EXPECT_LE(s.height, 1024);
        EXPECT_NEAR(static_cast<double>(s.width) / s.height, 0.75, 0.01);
    }
    // A screen with room to spare shows the design space pixel for pixel.
    platform::WindowSize big = platform::defaultWindowSize(3840, 2160);
    EXPECT_EQ(big.width, 768);
    EXPECT_EQ(big.height, 1024);
    // A short screen leaves room for the title bar and the desktop's panels.
    EXPECT_LT(platform::defaultWindowSize(1920, 1080).height, 1080);
    EXPECT_GT(platform::defaultWindowSize(1920, 1080).height, 900);
}

}  // namespace
