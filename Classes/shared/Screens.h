#pragma once
// The game's screens by name. A screen goes on to another through Screens::goTo, without knowing
// the class that makes it: which class makes each screen is written once, in ScreenTable.cpp at
// the top of the game beside AppDelegate, so the levels, the front screens and the chrome include
// only this.
namespace engine {
class Scene;
}

enum class Screen { Title, Gallery, LevelSelection, FaceSpa, HairSpa, BackSpa, MakeUp, DressUp };

namespace Screens {

using Factory = engine::Scene* (*)();

// What makes `screen`'s scene.
Factory factoryOf(Screen screen);
// The running scene gives way to `screen` at the next frame, unless another already waits to
// start there (the first request of a frame stands).
void goTo(Screen screen);

}  // namespace Screens
