#include "WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../common/Options.h"
#include "../common/Session.h"
#include "WebAudioEngine.h"
#include "WebBackdrop.h"
#include "WebInput.h"
#include "WebPhotos.h"
#include "WebPictures.h"
#include "WebSettings.h"
#include "engine.h"
#include "render/GlRenderer.h"
#include "services/PictureLoader.h"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kResources = "/Resources";
constexpr const char* kSettingsFile = "/settings/settings.txt";
// The longest step the game clock takes in one frame, so a tab that was away does not make
// every action jump.
constexpr double kMaxStep = 0.1;
// The longest a scene's start waits for the browser to decode its pictures (seconds on the wall
// clock); then the game's own decoder does what is left.
constexpr double kMaxHold = 3;
// What goes to the GPU in one frame the page holds: an upload from the browser's bitmaps costs the
// page's thread one or two milliseconds a megabyte in Chromium on a desktop, four times that with
// its CPU slowed down as a low-end phone's.
constexpr size_t kHeldUploadBytes = size_t{4} << 20;
// WebGL's error flag waits for the GPU: it is looked at in one frame of this many.
constexpr unsigned kErrorChecks = 600;

// The canvas's box on the page in CSS pixels and the screen's pixels per CSS pixel, when the page
// has laid it out anew since last asked (asking the page for a box each frame costs a layout).
EM_JS(int, web_canvas_box, (double* box), {
    if (Module.canvasPlaced === false) return 0;
    Module.canvasPlaced = false;
    const r = document.querySelector('#canvas').getBoundingClientRect();
    HEAPF64[box >> 3] = r.left;
    HEAPF64[(box >> 3) + 1] = r.top;
    HEAPF64[(box >> 3) + 2] = r.width;
    HEAPF64[(box >> 3) + 3] = r.height;
    HEAPF64[(box >> 3) + 4] = window.devicePixelRatio || 1;
    return 1;
});

EM_JS(void, web_mark, (const char* what, double gameTime), {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(what), gameTime);
});

// Asks the browser to keep the site's storage (the progress, the photos) under storage pressure.
EM_JS(void, web_keep_storage, (const char* why), {
    if (Module.keepStorage) Module.keepStorage(UTF8ToString(why));
});

// The game cannot start: the console and the page say why, and whether the page's address (its
// options) or the browser is to blame.
EM_JS(void, web_fail, (const char* why, int options), {
    const text = UTF8ToString(why);
    console.log('sorvane: ' + text);
    if (Module.onGameEvent) Module.onGameEvent('failed', 0, text, options ? 'options' : 'browser');
});

// A WebGL 1 context on the canvas, made current; false when the browser gives none.
bool openWebGl(engine::GlRenderer& renderer, std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    // An opaque canvas: the page behind never shows through the game's soft edges.
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "this browser gives the page no WebGL";
        return false;
    }
    if (!renderer.init(emscripten_webgl1_get_proc_address, error)) {
        error = "cannot draw with WebGL: " + error;
        return false;
    }
    renderer.checkErrorsEvery(kErrorChecks);
    return true;
}

// The program's options from the page's address, with the web's own places for files.
std::optional<Options> webOptions(std::vector<std::string> args, std::string& error) {
    auto options = parseOptions(args, error);
    if (!options) return std::nullopt;
    if (options->headless || !options->screenshots.empty() || options->windowWidth || !options->replayFile.empty())
        std::fprintf(stderr, "sorvane: --headless, --screenshot, --window and --replay are for the desktop; ignored\n");
    options->headless = false;
    options->screenshots.clear();
    options->replayFile.clear();
    if (options->resources.empty()) options->resources = kResources;
    if (options->settingsPath.empty()) options->settingsPath = kSettingsFile;
    return options;
}

struct WebRun {
    explicit WebRun(Options o) : options(std::move(o)), settings(options.settingsPath) {}

    Options options;
    Session session;
    engine::GlRenderer renderer;
    engine::NullRenderer noDrawing;  // benchmarks: the game's own work without the drawing
    std::unique_ptr<WebInput> input;
    WebSettings settings;
    WebPhotos photos;
    WebPictures pictures;
    double last = 0;
    double heldSince = -1;
    bool storageAsked = false;
    WebBackdrop backdrop;
    bool firstFrameDrawn = false;
    bool stopped = false;
    double box[5] = {0, 0, 0, 0, 0};

    // Keeps the drawing buffer at the canvas's size in screen pixels, so it is sharp on dense screens.
    void fitCanvas() {
        double b[5];
        if (!web_canvas_box(b) || std::equal(b, b + 5, box)) return;
        std::copy(b, b + 5, box);
        int w = std::max(1, static_cast<int>(std::lround(b[2] * b[4])));
        int h = std::max(1, static_cast<int>(std::lround(b[3] * b[4])));
        emscripten_set_canvas_element_size(kCanvas, w, h);
        renderer.setViewport(w, h);
        input->setCanvasBox(b[0], b[1], b[2], b[3]);
    }

    // A scene about to start whose pictures the browser is still decoding: no frame yet. The page
    // keeps showing the last one and the game clock stands still, as on the desktop.
    bool waitingForPictures() {
        if (!engine::Director::getInstance().hasPendingScene() || !engine::PictureLoader::instance().decoding()) {
            heldSince = -1;
            return false;
        }
        double now = emscripten_get_now() / 1000.0;
        if (heldSince < 0) heldSince = now;
        return now - heldSince < kMaxHold;
    }

    void step(double dt) {
        if (stopped) return;
        fitCanvas();
        session.frame(static_cast<float>(dt));
        settings.saveIfChanged();
        if (!storageAsked && engine::Settings::instance().getIntegerForKey("levelcompleted") > 0) {
            storageAsked = true;
            web_keep_storage("progress");
        }
        if (backdrop.afterFrame(engine::Director::getInstance().getRunningScene())) web_mark("scene", session.now());
        if (!firstFrameDrawn && engine::Director::getInstance().getFrameCount() > 0) {
            firstFrameDrawn = true;
            web_mark("first-frame", session.now());
        }
        if (options.seconds && session.now() >= *options.seconds - 1e-9) stop();
    }

    void stop() {
        stopped = true;
        emscripten_cancel_main_loop();
        std::fprintf(stderr, "sorvane: stopped at %.3f s\n", session.now());
        web_mark("stopped", session.now());
    }
};

WebRun* g_run = nullptr;

void tick() {
    WebRun& r = *g_run;
    engine::Director& d = engine::Director::getInstance();
    double interval = d.getAnimationInterval() > 0 ? d.getAnimationInterval() : 1.0 / 60;
    double now = emscripten_get_now() / 1000.0;
    if (r.waitingForPictures()) {
        // Those decoded already go to the GPU meanwhile, so the scene's first frame mostly draws.
        r.renderer.prepareScene(kHeldUploadBytes);
        r.last = now;
        return;
    }
    double dt = r.options.fixedStep ? interval : std::clamp(now - r.last, 0.0, kMaxStep);
    r.last = now;
    r.step(dt);
}

}  // namespace

int runWeb(int argc, char** argv, engine::Application* application) {
    std::unique_ptr<engine::Application> app(application);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool manualClock = std::erase(args, std::string("--manual-clock")) > 0;
    std::string error;
    auto options = webOptions(args, error);
    if (!options) {
        web_fail(error.c_str(), 1);
        return 2;
    }
    g_run = new WebRun(std::move(*options));  // lives as long as the page
    WebRun& r = *g_run;
    r.settings.restore();
    // The game logs every finger move; the browser's console costs a frame's worth for a few lines,
    // so the log goes there only with the trace (?args=--trace).
    if (!r.options.trace) engine::setLogToStderr(false);
    if (auto code = r.session.prepare(r.options, argv[0])) {
        web_fail("the game cannot start with these options", 1);
        return *code;
    }
    r.settings.keepAsideUnreadable();
    PhotoBooth::Set_Keeper(&r.photos);
    if (!openWebGl(r.renderer, error)) {
        web_fail(error.c_str(), 0);
        return 1;
    }
    if (WebPictures::available()) engine::PictureLoader::instance().setDecoder(&r.pictures);
    engine::AudioEngine::setInstance(std::make_unique<WebAudioEngine>());
    engine::Director& director = engine::Director::getInstance();
    r.input = std::make_unique<WebInput>(director, kCanvas, [] { g_run->settings.saveIfChanged(); });
    r.fitCanvas();
    director.setRenderer(&r.renderer);
    r.session.launch(app.release());
    r.settings.saveIfChanged();  // the launch writes settings before any frame
    r.input->setApp(r.session.app());
    web_mark("launched", 0);
    r.last = emscripten_get_now() / 1000.0;
    if (!manualClock) emscripten_set_main_loop(tick, 0, false);
    return 0;
}

}  // namespace platform

// The page's script steps the clock in --manual-clock runs: frames of 1/60 s until the game time is
// within one step of `until`, so input sent next is dispatched in the frame that ends at or after it.
// It stops early while a scene waits for its pictures (sorvane_waiting): the script lets the
// browser decode them, then asks again.
extern "C" EMSCRIPTEN_KEEPALIVE double sorvane_advance(double until) {
    platform::WebRun* r = platform::g_run;
    if (!r) return 0;
    const double dt = 1.0 / 60;
    while (!r->stopped && r->session.now() + dt < until - 1e-9 && !r->waitingForPictures()) r->step(dt);
    return r->session.now();
}

extern "C" EMSCRIPTEN_KEEPALIVE int sorvane_waiting() {
    return platform::g_run && platform::g_run->waitingForPictures() ? 1 : 0;
}

// A line of the page's script in the game's log (and so in the trace).
extern "C" EMSCRIPTEN_KEEPALIVE void sorvane_log(const char* text) { engine::log("%s", text); }

extern "C" EMSCRIPTEN_KEEPALIVE double sorvane_time() { return platform::g_run ? platform::g_run->session.now() : 0; }

// A stored setting as the game reads it (tests check what a reload brought back).
extern "C" EMSCRIPTEN_KEEPALIVE int sorvane_setting_int(const char* key) {
    return engine::Settings::instance().getIntegerForKey(key);
}

// The page's script says the rest of the Resources are in place: held input goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void sorvane_resources_ready() {
    if (platform::g_run && platform::g_run->input) platform::g_run->input->setResourcesReady();
}

// Tests: the pictures the browser decoded (0) and those the game's own decoder did (1) so far.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned sorvane_pictures(int here) {
    const auto& counts = engine::PictureLoader::instance().counts();
    return here ? counts.here : counts.outside;
}

// Benchmarks: frames drawn with WebGL (1) or not drawn (0), to tell the game's work from the drawing.
extern "C" EMSCRIPTEN_KEEPALIVE void sorvane_draw(int on) {
    if (!platform::g_run) return;
    engine::Director::getInstance().setRenderer(on ? static_cast<engine::Renderer*>(&platform::g_run->renderer)
                                                   : &platform::g_run->noDrawing);
}

// Benchmarks: waits until the GPU has drawn everything asked so far.
extern "C" EMSCRIPTEN_KEEPALIVE void sorvane_finish() {
    if (platform::g_run) platform::g_run->renderer.finish();
}
