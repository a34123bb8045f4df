#pragma once
// What every platform does around the game: services from the options, the trace, the game's
// launch, and the clock that feeds replayed input.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"
#include "Replay.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace platform {

// The class name of the game's layer a scene holds, for the trace ("FaceSpa").
std::string sceneName(engine::Scene* scene);

class Session {
public:
    ~Session();
    // Sets up resources, settings, log file, trace, language, seed and replay. Returns an exit code
    // to stop with (2 and a message on stderr for bad input), or nullopt to go on.
    std::optional<int> prepare(const Options& options, const std::string& argv0);
    // Takes the game's application object and runs its launch step.
    void launch(engine::Application* app);
    // Advances the game clock by dt: feeds due replay events, then runs one frame.
    void frame(float dt);
    double now() const;
    // When a run without --seconds ends: a short look, or a moment after the replay's last event.
    double defaultSeconds() const;
    engine::Application* app() const { return _app.get(); }

private:
    std::string settingsPath(const Options& options);
    void openLogFile(const std::string& settingsFile, const std::vector<std::string>& earlier);

    Options _options;
    std::unique_ptr<engine::Application> _app;
    std::unique_ptr<ReplayFeeder> _replay;
    std::FILE* _traceFile = nullptr;
    std::string _temporaryFolder;  // a scripted run's own settings, removed at the end
    std::FILE* _logFile = nullptr;
    int _logSink = 0;
};

}  // namespace platform
