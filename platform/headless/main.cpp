// The headless program: no window, no drawing; a virtual clock stepping 1/60 s a frame as fast
// as it can. Replays and traces work as in the windowed game.
#include <cstdio>
#include <string>
#include <vector>

#include "../common/Options.h"
#include "../common/Session.h"
#include "AppDelegate.h"
#include "engine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = platform::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "sorvane: %s\n%s", error.c_str(), platform::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", platform::usage().c_str());
        return 0;
    }
    if (!options->screenshots.empty() || options->windowWidth || options->fixedStep)
        std::fprintf(stderr, "sorvane: --screenshot, --window and --fixed-step need a window; ignored headless\n");
    platform::Session session;
    if (auto code = session.prepare(*options, argv[0])) return *code;
    engine::NullRenderer renderer;
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    session.launch(createGameApplication());
    // Without --seconds a headless run would never end: default to a short look.
    if (!options->seconds) options->seconds = 10;
    const float dt = 1.0f / 60;
    while (director.getTotalTime() < *options->seconds - 1e-9) session.frame(dt);
    director.reset();
    director.setRenderer(nullptr);
    return 0;
}
