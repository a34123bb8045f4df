#include "Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "../common/Session.h"
#include "DesktopInput.h"
#include "GlWindow.h"
#include "Headless.h"
#include "SdlAudioEngine.h"
#include "engine.h"
#include "render/GlRenderer.h"
#include "stb_image_write.h"

namespace platform {
namespace {

// The longest step the game clock takes in one frame, so a stall (a dragged window, a busy
// machine) does not make every action jump.
constexpr double kMaxStep = 0.1;
// How many refreshes a scene start may wait for its pictures before it goes ahead anyway (counted
// until a frame runs with no scene waiting, so a game that replaces scenes every frame still runs).
constexpr int kMaxHeld = 15;

void noDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "sorvane: no display to open a window on (%s); play under a virtual display with "
                 "\"xvfb-run -a ./run.sh\", or without a window with \"./run.sh --headless\"\n",
                 why.c_str());
}

// The monotonic clock, which the sleeps below wait on too.
double seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The CPU time this thread has used: unlike the clock on the wall, other programs do not add to it.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sleeps until `deadline` (seconds on the same clock) without spinning: the kernel wakes us at that
// instant, give or take the timer's slack, which is asked to be small.
void sleepUntil(double deadline) {
#ifdef __linux__
    static const bool precise = prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0) == 0;  // 1 ns rather than 50 µs
    (void)precise;
#endif
    timespec t{};
    t.tv_sec = static_cast<time_t>(deadline);
    t.tv_nsec = static_cast<long>((deadline - static_cast<double>(t.tv_sec)) * 1e9);
    if (t.tv_nsec >= 1000000000L) {
        ++t.tv_sec;
        t.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

}  // namespace

bool writeScreenshot(engine::GlRenderer& renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba = renderer.readScreen(w, h);
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) std::memcpy(&rgb[j], &rgba[i], 3);
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
        error = "cannot write the screenshot \"" + path + "\"";
        return false;
    }
    return true;
}

int runDesktop(const Options& options, const std::string& argv0, engine::Application* application) {
    std::unique_ptr<engine::Application> app(application);
    Session session;
    if (auto code = session.prepare(options, argv0)) return *code;

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        noDisplay(SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drawing nowhere; that is only wanted when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!std::getenv("SDL_VIDEODRIVER") && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        noDisplay("only SDL's " + std::string(driver) + " video driver is available");
        SDL_Quit();
        return 1;
    }
    WindowSize size{options.windowWidth, options.windowHeight};
    if (!size.width) {
        SDL_Rect usable{0, 0, 768, 1024};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 768, 1024};
        size = defaultWindowSize(usable.w, usable.h);
    }
    int code = 0;
    {
        GlWindow window;
        std::string error;
        if (!window.open("Sorvane", size, false, error)) {
            std::fprintf(stderr, "sorvane: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        engine::GlRenderer renderer;
        if (!renderer.init(glProc, error)) {
            std::fprintf(stderr, "sorvane: cannot draw with %s: %s\n", window.describe().c_str(), error.c_str());
            SDL_Quit();
            return 1;
        }
        engine::AudioEngine::setInstance(std::make_unique<SdlAudioEngine>(!options.verbose));
        ClosingHost host;
        engine::Director& director = engine::Director::getInstance();
        DesktopInput input(director);
        WindowSize ws = window.windowSize(), ds = window.drawableSize();
        input.setWindowSize(ws.width, ws.height);
        renderer.setViewport(ds.width, ds.height);
        director.setRenderer(&renderer);
        session.launch(app.release());

        std::vector<Screenshot> shots = options.screenshots;
        std::stable_sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.time < b.time; });
        size_t nextShot = 0;
        int held = 0;
        double last = seconds(), deadline = last, firstFrame = -1;
        // For the benchmarks: one line a frame with the game time, the milliseconds the frame and
        // its swap took, its draw calls and quads, the milliseconds of CPU the game thread spent,
        // the most GPU texture memory held in the frame (MB), and the second it began on the wall
        // clock (from the first frame's start: the pacing).
        std::unique_ptr<FILE, int (*)(FILE*)> frameStats(nullptr, std::fclose);
        if (const char* path = std::getenv("SORVANE_FRAME_STATS")) frameStats.reset(std::fopen(path, "w"));
        while (!input.quitRequested() && !host.closed()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) input.handle(e, session.app());
            if (input.quitRequested()) break;
            if (input.takeResized()) {
                ds = window.drawableSize();
                renderer.setViewport(ds.width, ds.height);
            }
            double interval = director.getAnimationInterval() > 0 ? director.getAnimationInterval() : 1.0 / 60;
            // A scene about to start whose pictures are still decoding or going to the GPU: the window
            // keeps showing the last frame for a refresh or two, rather than the new scene's first
            // frame running long. The game clock stands still meanwhile, so a fixed-step run plays
            // exactly as before. Before the first frame there is nothing to keep showing: the loop
            // only waits for the pictures, in short steps, as long in all as a later scene may.
            bool first = firstFrame < 0;
            if (!director.hasPendingScene()) {
                held = 0;
            } else if (held < (first ? kMaxHeld * 8 : kMaxHeld) && !renderer.prepareScene()) {
                ++held;
                last = seconds();
                deadline = first ? last + interval / 8 : std::max(deadline + interval, last);
                sleepUntil(deadline);
                continue;
            }
            double now = seconds();
            double dt = options.fixedStep ? interval : std::clamp(now - last, 0.0, kMaxStep);
            last = now;
            bool drawing = director.isAnimating();
            double frameStart = seconds(), cpuStart = threadSeconds();
            if (firstFrame < 0) firstFrame = frameStart;
            session.frame(static_cast<float>(dt));
            double frameTook = seconds() - frameStart, cpuTook = threadSeconds() - cpuStart;
            for (; nextShot < shots.size() && shots[nextShot].time <= session.now() + 1e-9; ++nextShot) {
                if (!writeScreenshot(renderer, shots[nextShot].path, error)) {
                    std::fprintf(stderr, "sorvane: %s\n", error.c_str());
                    code = 1;
                }
            }
            double swapStart = seconds(), swapCpuStart = threadSeconds();
            if (drawing) window.swap();
            if (frameStats)
                std::fprintf(frameStats.get(), "%.3f %.3f %u %u %.3f %.2f %.6f\n", session.now(),
                             (frameTook + seconds() - swapStart) * 1000, renderer.lastFrame().drawCalls,
                             renderer.lastFrame().quads, (cpuTook + threadSeconds() - swapCpuStart) * 1000,
                             static_cast<double>(renderer.lastFrame().textureBytes) / (1 << 20),
                             frameStart - firstFrame);
            if (options.seconds && session.now() >= *options.seconds - 1e-9) break;
            // V-sync paces us where it works; where the swap comes back early we wait ourselves.
            // A fixed clock does not follow the wall's: then the frames run as fast as they draw.
            // Away in the background nothing is drawn, so the loop only idles.
            deadline = options.fixedStep ? seconds() : std::max(deadline + interval, seconds());
            if (!drawing || input.inBackground())
                SDL_Delay(50);
            else if (!window.vsync() || seconds() - now < 0.75 * interval)
                sleepUntil(deadline);
        }
        for (; nextShot < shots.size(); ++nextShot) {
            std::fprintf(stderr, "sorvane: no screenshot \"%s\": the game stopped at %.3f s, before %.3f s\n",
                         shots[nextShot].path.c_str(), session.now(), shots[nextShot].time);
            code = 1;
        }
        director.reset();
        // Pictures give their GL objects back while the context is still there.
        engine::TextureCache::instance().removeAll();
        director.setRenderer(nullptr);
        engine::AudioEngine::setInstance(nullptr);
    }
    SDL_Quit();
    return code;
}

}  // namespace platform
