// The windowed program from outside: --screenshot writes the window's pixels as a PNG of its
// size at the game time asked, bad screenshot requests fail clearly, and --headless needs no
// display. A fixed test scene is checked pixel by pixel; the real game only for a whole picture.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "GlKit.h"

using gltest::near;
using gltest::Outcome;
using gltest::Picture;
using gltest::Rgb;
using gltest::run;

namespace {

class Program : public testkit::GameFixture {
protected:
    // Sound goes to SDL's dummy device, so no machine's sound setup changes what the game logs.
    std::string scene() const {
        return "SDL_AUDIODRIVER=dummy " + std::string(SCREENSHOT_SCENE) + " --fixed-step --resources " +
               testkit::sourceDir() + "/tests/fixtures --settings " + file("settings.txt");
    }
    std::string game() const {
        return "SDL_AUDIODRIVER=dummy " + std::string(SORVANE_PROGRAM) + " --settings " + file("settings.txt");
    }
    std::string file(const char* name) const { return _tmpDir + "/" + name; }
};

TEST_F(Program, ScreenshotsAreTheWindowsPixelsAtTheTimesAsked) {
    Outcome r = run(scene() + " --seconds 0.5 --window 300x400 --screenshot 0.4:" + file("late.png") +
                    " --screenshot 0.1:" + file("early.png"));
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* name : {"early.png", "late.png"}) {
        SCOPED_TRACE(name);
        Picture shot(file(name));
        ASSERT_EQ(shot.w, 300);
        ASSERT_EQ(shot.h, 400);
        // The design space (768 x 1024) stretched over 300 x 400, read from the top left.
        EXPECT_TRUE(near(shot.at(4, 4), {20, 30, 90}));
        EXPECT_TRUE(near(shot.at(75, 100), {0, 255, 0}));     // the wide box at (192, 768)
        EXPECT_TRUE(near(shot.at(225, 100), {0, 255, 0}));    // the turned one at (576, 768)
        EXPECT_TRUE(near(shot.at(150, 244), {255, 220, 0}));  // the tinted dot at (384, 400)
        EXPECT_TRUE(near(shot.at(59, 341), {255, 0, 0}));     // the red sprite at (150, 150)
        EXPECT_TRUE(near(shot.at(296, 396), {20, 30, 90}));
    }
}

TEST_F(Program, TheGameItselfTakesScreenshotsToo) {
    Outcome r = run(game() + " --fixed-step --seconds 0.3 --window 240x320 --screenshot 0.2:" + file("game.png"));
    ASSERT_EQ(r.code, 0) << r.output;
    Picture shot(file("game.png"));
    EXPECT_EQ(shot.w, 240);
    EXPECT_EQ(shot.h, 320);
}

TEST_F(Program, AFixedStepWindowedRunTracesExactlyLikeAHeadlessOne) {
    // The same replayed taps through the title, with and without the window.
    std::string common = " --seconds 6 --seed 5 --replay " + testkit::sourceDir() + "/tests/program/facespa.replay";
    Outcome headless = run(game() + " --headless" + common + " --trace " + file("headless.txt"));
    Outcome windowed = run(game() + " --fixed-step --window 96x128" + common + " --trace " + file("windowed.txt"));
    ASSERT_EQ(headless.code, 0) << headless.output;
    ASSERT_EQ(windowed.code, 0) << windowed.output;
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string trace = read(file("headless.txt"));
    EXPECT_NE(trace.find(" scene "), std::string::npos);
    EXPECT_EQ(read(file("windowed.txt")), trace);
}

TEST_F(Program, TheBackKeyOnTheTitleClosesTheGameWindowedAndHeadless) {
    // The title shows from 2 s on; the tap on its play button would open level selection.
    std::ofstream(file("back.replay")) << "5.00 back\n8.00 down 230 454\n8.10 up 230 454\n";
    for (const char* mode : {" --headless", " --fixed-step --window 96x128"}) {
        SCOPED_TRACE(mode);
        Outcome r = run(game() + mode + " --seconds 30 --replay " + file("back.replay") + " --trace " + file("trace.txt"));
        ASSERT_EQ(r.code, 0) << r.output;
        std::ifstream in(file("trace.txt"));
        std::string line, last, closing;
        while (std::getline(in, line)) {
            if (line.find(" host getInstance") != std::string::npos) closing = line;
            last = line;
        }
        EXPECT_EQ(closing, "5.000 host getInstance");
        EXPECT_EQ(last, "5.000 log Back Key Click");  // and nothing after it: the game was closed
    }
}

TEST_F(Program, AWindowedRunThatEndsByItselfNeverTouchesThePlayersOwnSettings) {
    // What the README shows for screenshots, and replays, on a player's machine: no --settings.
    std::string home = file("home"), own = home + "/.local/share/sorvane";
    std::filesystem::create_directories(own);
    std::ofstream(own + "/settings.txt") << "int levelcompleted 2\n";
    std::string player = "SDL_AUDIODRIVER=dummy HOME=" + home + " XDG_DATA_HOME= " + std::string(SORVANE_PROGRAM);
    std::ofstream(file("tap.replay")) << "2.5 down 384 200\n2.6 up 384 200\n";
    const std::string runs[] = {
        " --fixed-step --seconds 3 --window 96x128 --screenshot 2.9:" + file("shot.png"),
        " --seconds 3 --window 96x128 --replay " + file("tap.replay"),
    };
    for (const std::string& args : runs) {
        SCOPED_TRACE(args);
        Outcome r = run(player + args);
        EXPECT_EQ(r.code, 0) << r.output;
        std::set<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(own)) left.insert(e.path().filename().string());
        EXPECT_EQ(left, std::set<std::string>{"settings.txt"}) << "not even a log beside it";
        std::ifstream in(own + "/settings.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "int levelcompleted 2\n");
    }
}

TEST_F(Program, ScreenshotsThatCannotBeTakenFailTheRunWithAMessage) {
    struct Case {
        const char* name;
        std::string args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"after the end", " --seconds 0.2 --window 64x64 --screenshot 3:" + file("never.png"), 1, "no screenshot"},
        {"into a missing folder", " --seconds 0.2 --window 64x64 --screenshot 0.1:" + file("no/such/dir.png"), 1,
         "cannot write the screenshot"},
        {"without a time", " --seconds 0.2 --screenshot " + file("x.png"), 2, "--screenshot wants T:PATH.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome r = run(scene() + c.args);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(file("never.png")));
}

TEST_F(Program, WithoutADisplayTheWindowSaysHowToPlayAndHeadlessStillRuns) {
    Outcome windowed =
        run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" + _tmpDir + " " + game() + " --seconds 0.2");
    EXPECT_EQ(windowed.code, 1) << windowed.output;
    EXPECT_NE(windowed.output.find("sorvane: no display"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;
    Outcome headless = run("env -u DISPLAY -u WAYLAND_DISPLAY " + game() + " --headless --seconds 0.2");
    EXPECT_EQ(headless.code, 0) << headless.output;
}

}  // namespace
