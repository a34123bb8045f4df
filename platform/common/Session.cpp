#include "Session.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

#include "engine.h"

namespace platform {

std::string sceneName(engine::Scene* scene) {
    if (!scene) return "none";
    const engine::Node* named = scene;
    if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty()) named = scene->getChildren().front();
    int status = 0;
    char* dem = abi::__cxa_demangle(typeid(*named).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && dem ? dem : typeid(*named).name();
    std::free(dem);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Session::~Session() {
    engine::Trace::open(nullptr);
    if (_traceFile && _traceFile != stderr) std::fclose(_traceFile);
}

std::optional<int> Session::prepare(const Options& options, const std::string& argv0) {
    _options = options;
    if (options.trace) {
        _traceFile = stderr;
        if (!options.traceFile.empty()) {
            _traceFile = std::fopen(options.traceFile.c_str(), "w");
            if (!_traceFile) {
                std::fprintf(stderr, "sorvane: cannot write the trace file \"%s\"\n", options.traceFile.c_str());
                return 2;
            }
        }
        engine::Trace::open(_traceFile);
        // With the trace on stderr, the log's own copy there would print every line twice.
        if (_traceFile == stderr) engine::setLogToStderr(false);
    }
    if (!options.replayFile.empty()) {
        std::string error;
        auto events = loadReplay(options.replayFile, error);
        if (!events) {
            std::fprintf(stderr, "sorvane: %s\n", error.c_str());
            return 2;
        }
        _replay = std::make_unique<ReplayFeeder>(std::move(*events));
    }
    engine::FileUtils::setResourceRoot(findResources(options.resources, argv0));
    engine::Settings::instance().open(options.settingsPath.empty() ? engine::Settings::defaultPath()
                                                                   : options.settingsPath);
    engine::Application::setDeviceLanguageCode(options.lang.empty() ? languageFromEnvironment() : options.lang);
    if (options.seed) engine::Random::instance().seed(*options.seed);
    engine::Director::getInstance().setSceneObserver(
        [](engine::Scene* s) { engine::Trace::write("scene", sceneName(s)); });
    return std::nullopt;
}

void Session::launch(engine::Application* app) {
    _app.reset(app);
    if (_app) _app->applicationDidFinishLaunching();
}

void Session::frame(float dt) {
    engine::Director& d = engine::Director::getInstance();
    // Input due by the end of this frame's step is dispatched in it.
    if (_replay) _replay->feedUntil(d.getTotalTime() + dt);
    d.mainLoop(dt);
}

double Session::defaultSeconds() const { return _replay ? std::max(10.0, _replay->lastTime() + 2) : 10.0; }

double Session::now() const { return engine::Director::getInstance().getTotalTime(); }

}  // namespace platform
