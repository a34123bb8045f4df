#pragma once
// The space round the game on the page: a moment after each scene starts, and again once its
// opening moves have settled, the colours along the screen's edges as just drawn go to the page,
// which carries them on beside the game (site/app.js).
namespace engine {
class Scene;
}

namespace platform {

class WebBackdrop {
public:
    // After each frame, with the scene it showed; true when that scene is new.
    bool afterFrame(const engine::Scene* running);

private:
    const engine::Scene* _scene = nullptr;  // the one shown last frame
    unsigned _frames = 0;                   // since it started
};

}  // namespace platform
