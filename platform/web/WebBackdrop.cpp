#include "WebBackdrop.h"

// Implemented in web_backdrop.js: the colours along the screen's four edges, just drawn, to the page.
extern "C" void sorvane_sample_edges();

namespace platform {
namespace {

// Frames after a scene's start when its edges are read.
constexpr unsigned kSoon = 30, kSettled = 180;

}  // namespace

bool WebBackdrop::afterFrame(const engine::Scene* running) {
    bool fresh = running != _scene;
    if (fresh) {
        _scene = running;
        _frames = 0;
    }
    if (++_frames == kSoon || _frames == kSettled) sorvane_sample_edges();
    return fresh;
}

}  // namespace platform
