// Which class makes each of the game's screens (shared/Screens.h).
#include "engine.h"
#include "front/Gallery.h"
#include "front/HelloWorld.h"
#include "front/LevelSelection.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/Screens.h"

namespace Screens {

// Returns a pointer to the screen's scene function and not a scene, so looking a screen up builds
// nothing.
Factory factoryOf(Screen screen) {
    switch (screen) {
        case Screen::Title: return &HelloWorld::scene;
        case Screen::Gallery: return &Gallery::scene;
        case Screen::LevelSelection: return &LevelSelection::scene;
        case Screen::FaceSpa: return &FaceSpa::scene;
        case Screen::HairSpa: return &HairSpa::scene;
        case Screen::BackSpa: return &BackSpa::scene;
        case Screen::MakeUp: return &MakeUp::scene;
        case Screen::DressUp: return &DressUp::scene;
    }
    // Reached only by a value that matches no case, such as a number cast to Screen; the title is
    // the fallback. A new screen needs its own case above, or it opens the title.
    return &HelloWorld::scene;
}

void goTo(Screen screen) { engine::Director::getInstance().replaceSceneOnce(factoryOf(screen)); }

}  // namespace Screens
