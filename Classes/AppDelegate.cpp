#include "AppDelegate.h"

engine::Application* createGameApplication() { return new AppDelegate(); }

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    director.setAnimationInterval(1.0 / 60);
    director.setDesignResolution(engine::Size(768, 1024));
    director.runWithScene(engine::Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::getInstance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::getInstance().startAnimation(); }
