// The program where SDL2 is not there to build the window: it always runs headless.
#include <cstdio>

#include "AppDelegate.h"
#include "Headless.h"

int main(int argc, char** argv) {
    int code = 0;
    auto options = platform::parseCommandLine(argc, argv, code);
    if (!options) return code;
    if (!options->headless) std::fprintf(stderr, "sorvane: built without a window (no SDL2); running headless\n");
    return platform::runHeadless(*options, argv[0], createGameApplication());
}
