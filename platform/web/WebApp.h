#pragma once
// The page's program: a WebGL canvas, Web Audio and the browser's storage around a Session, one
// game frame per animation frame of the browser.
namespace engine {
class Application;
}

namespace platform {

// Sets up and starts the frame loop, then returns (the browser calls us from then on). Takes `app`.
// Besides the program's options it takes --manual-clock: no frame loop, the page's script steps the
// game clock (browser tests, so touches land in exactly the frames a replay names).
int runWeb(int argc, char** argv, engine::Application* app);

}  // namespace platform
