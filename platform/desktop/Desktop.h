#pragma once
// The windowed program: an SDL window with GL drawing and SDL_mixer sound around a Session.
#include <string>

#include "../common/Options.h"

namespace engine {
class Application;
class GlRenderer;
}  // namespace engine

namespace platform {

// Runs `app` (which it takes) in a window until it is closed or --seconds run out, taking the
// --screenshot pictures on the way. Returns the exit code: 2 for bad input, 1 when no window can
// be opened or a screenshot could not be written.
int runDesktop(const Options& options, const std::string& argv0, engine::Application* app);

// The screen as drawn by the last frame, as a PNG of its size in pixels. False and the reason
// in `error` when the file cannot be written.
bool writeScreenshot(engine::GlRenderer& renderer, const std::string& path, std::string& error);

}  // namespace platform
