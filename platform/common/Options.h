#pragma once
// The program's command line, shared by the headless and the windowed builds.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The longest run of game time a run may ask for (--seconds, a screenshot's or a replay event's
// time): an hour, far past anything a person records, short of a run that would seem to hang.
inline constexpr double kMaxGameSeconds = 3600;

struct Screenshot {
    double time;
    std::string path;
};

struct Options {
    bool headless = false;
    bool fixedStep = false;
    std::optional<double> seconds;
    std::string replayFile;
    bool trace = false;
    std::string traceFile;  // empty: stderr
    std::string settingsPath;  // empty: the user's own, or a temporary one for a headless run
    bool verbose = false;      // the log on stderr as well
    std::string lang;
    std::optional<unsigned> seed;
    std::vector<Screenshot> screenshots;
    int windowWidth = 0, windowHeight = 0;
    std::string resources;  // the asset folder; found next to the program when empty
    bool help = false;
};

// Parses argv. On a bad argument returns nullopt and puts a one-line message in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

// Whether the run plays on the player's own settings file: only a plain interactive one does. A
// headless run, or one that ends by itself or plays a script (--seconds, --replay, --screenshot),
// takes a temporary file unless --settings names one.
bool playsOnThePlayersOwnSettings(const Options& options);

// The two-letter language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), "en" if none.
std::string languageFromEnvironment();

// The Resources folder: the option, $SORVANE_RESOURCES, or beside the program / its source tree.
std::string findResources(const std::string& fromOption, const std::string& argv0);

}  // namespace platform
