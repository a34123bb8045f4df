#pragma once
// The program's shared entry steps: the command line, its host, and the run without a window.
#include <optional>
#include <string>

#include "../common/Options.h"

namespace engine {
class Application;
}

namespace platform {

// The options, or nullopt with `exitCode` set: 0 after --help, 2 (and a message) for bad ones.
std::optional<Options> parseCommandLine(int argc, char** argv, int& exitCode);

// The program's host while it runs, windowed or not: the title's back key closes the program.
class ClosingHost {
public:
    ClosingHost();
    ~ClosingHost();
    ClosingHost(const ClosingHost&) = delete;
    ClosingHost& operator=(const ClosingHost&) = delete;
    bool closed() const { return _closed; }

private:
    bool _closed = false;
};

// No window, no drawing: a virtual clock stepping 1/60 s a frame as fast as it can. Takes `app`.
int runHeadless(Options options, const std::string& argv0, engine::Application* app);

}  // namespace platform
