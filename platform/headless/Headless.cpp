/*
 * Reads the command line into options and runs the game without a window to a given game time. The
 * session is prepared and launched, then fed equal steps until the time is up or the game asks its
 * host to close. The director outlives the run, so it must let go of the local renderer before the
 * function returns.
 */
#include "Headless.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "../common/Session.h"
#include "engine.h"
#include "host/Host.h"

namespace platform {

std::optional<Options> parseCommandLine(int argc, char** argv, int& exitCode) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "sorvane: %s\n%s", error.c_str(), usage().c_str());
        exitCode = 2;
        return std::nullopt;
    }
    if (options->help) {
        std::printf("%s", usage().c_str());
        exitCode = 0;
        return std::nullopt;
    }
    return options;
}

// The callback holds this object's address, so the object must stay in place while its host is
// current.
ClosingHost::ClosingHost() { Host::setCurrent(std::make_unique<DesktopHost>([this] { _closed = true; })); }
ClosingHost::~ClosingHost() { Host::setCurrent(nullptr); }

int runHeadless(Options options, const std::string& argv0, engine::Application* application) {
    std::unique_ptr<engine::Application> app(application);
    if (!options.screenshots.empty() || options.windowWidth || options.fixedStep)
        std::fprintf(stderr, "sorvane: --screenshot, --window and --fixed-step need a window; ignored headless\n");
    Session session;
    // A code from prepare ends the run before launch; `app` still owns the application and frees
    // it.
    if (auto code = session.prepare(options, argv0)) return *code;
    ClosingHost host;
    engine::NullRenderer renderer;
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    session.launch(app.release());
    // Without --seconds a headless run would never end.
    if (!options.seconds) options.seconds = session.defaultSeconds();
    const float dt = 1.0f / 60;
    while (!host.closed() && director.getTotalTime() < *options.seconds - 1e-9) session.frame(dt);
    // Reset comes while the renderer and host still exist, as both are locals.
    director.reset();
    director.setRenderer(nullptr);
    return 0;
}

}  // namespace platform
