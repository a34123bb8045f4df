// The one program: the game in a window, or with --headless without one.
#include "AppDelegate.h"
#include "Desktop.h"
#include "Headless.h"

int main(int argc, char** argv) {
    int code = 0;
    auto options = platform::parseCommandLine(argc, argv, code);
    if (!options) return code;
    if (options->headless) return platform::runHeadless(*options, argv[0], createGameApplication());
    return platform::runDesktop(*options, argv[0], createGameApplication());
}
