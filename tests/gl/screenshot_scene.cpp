// The windowed program around a fixed test scene of the fixture pictures instead of the game, so
// --screenshot can be checked against known pixels. Takes the program's own options.
#include "Desktop.h"
#include "Headless.h"
#include "engine.h"

namespace {

using namespace engine;

// On a dark blue ground: a green box stretched wide in the top left quarter, a turned one in the
// top right, a white dot tinted yellow in the middle below and a red sprite in the bottom left.
class FixtureScene : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director& d = Director::getInstance();
        d.setAnimationInterval(1.0 / 60);
        d.setDesignResolution(Size(768, 1024));
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{20, 30, 90, 255}));
        Sprite* wide = Sprite::create("box64x32.png");
        wide->setPosition(192, 768);
        wide->setScale(4, 3);
        scene->addChild(wide);
        Sprite* turned = Sprite::create("box64x32.png");
        turned->setPosition(576, 768);
        turned->setScale(3);
        turned->setRotation(30);
        scene->addChild(turned);
        Sprite* dot = Sprite::create("dot8.png");
        dot->setPosition(384, 400);
        dot->setScale(20);
        dot->setColor(Color3B{255, 220, 0});
        scene->addChild(dot);
        Sprite* red = Sprite::create("bench_sprite.png");
        red->setPosition(150, 150);
        red->setScale(8);
        scene->addChild(red);
        d.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance().startAnimation(); }
};

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    auto options = platform::parseCommandLine(argc, argv, code);
    if (!options) return code;
    return platform::runDesktop(*options, argv[0], new FixtureScene());
}
