#pragma once
// The game's screens by name. A screen goes on to another through Screens::Go_To, without knowing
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
Factory Factory_Of(Screen screen);
// The running scene gives way to `screen` at the next frame, unless another already waits to
// start there (the first request of a frame stands).
void Go_To(Screen screen);

}  // namespace Screens
