#include "Session.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <typeinfo>
#include <vector>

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

namespace {
// A log far larger than any run makes stops growing there, so a runaway cannot fill the disk.
constexpr long kMaxLogFileSize = 16L << 20;

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}
}  // namespace

Session::~Session() {
    engine::Trace::open(nullptr);
    if (_traceFile && _traceFile != stderr) std::fclose(_traceFile);
    if (_logSink) engine::removeLogSink(_logSink);
    if (_logFile) std::fclose(_logFile);
    if (!_temporaryFolder.empty()) {
        engine::Settings::instance().open("");  // nothing may write there any more
        std::error_code ignored;
        std::filesystem::remove_all(_temporaryFolder, ignored);
    }
}

std::string Session::settingsPath(const Options& options) {
    if (!options.settingsPath.empty()) return options.settingsPath;
    if (playsOnThePlayersOwnSettings(options)) return engine::Settings::defaultPath();
    // A scripted run (a test, a replay, a screenshot) never touches the player's own progress.
    std::string tmpl = (std::filesystem::temp_directory_path() / "sorvane-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) _temporaryFolder = tmpl;
    return _temporaryFolder.empty() ? "" : _temporaryFolder + "/settings.txt";
}

// The log goes to a file beside the settings (the console stays quiet unless --verbose).
void Session::openLogFile(const std::string& settingsFile, const std::vector<std::string>& earlier) {
    if (settingsFile.empty()) return;
    std::string folder = folderOf(settingsFile);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _logFile = std::fopen((folder + "/sorvane.log").c_str(), "w");
    if (!_logFile) return;
    for (const std::string& line : earlier) std::fprintf(_logFile, "%s\n", line.c_str());
    _logSink = engine::addLogSink([file = _logFile](const std::string& line) {
        if (std::ftell(file) > kMaxLogFileSize) return;
        std::fprintf(file, "%s\n", line.c_str());
        std::fflush(file);
    });
}

std::optional<int> Session::prepare(const Options& options, const std::string& argv0) {
    _options = options;
    engine::setLogToStderr(options.verbose);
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
    std::string settings = settingsPath(options);
    // What opening the settings says goes into the log file too, which is opened only beside a
    // settings file that is really there to be used.
    std::vector<std::string> opening;
    int early = engine::addLogSink([&opening](const std::string& line) { opening.push_back(line); });
    bool usable = engine::Settings::instance().open(settings);
    engine::removeLogSink(early);
    if (!usable) {
        std::fprintf(stderr, "sorvane: the settings path \"%s\" is not a regular file of yours; it is left untouched\n",
                     settings.c_str());
        return 2;
    }
    openLogFile(settings, opening);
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
