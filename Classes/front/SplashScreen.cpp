/*
 * Builds a scene holding one layer, whose init shows a picture and sets a one-shot timer that
 * leaves through Screens::goTo.
 */
#include "front/SplashScreen.h"

#include "host/demoClass.h"
#include "shared/Screens.h"

engine::Scene* SplashScreen::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SplashScreen* layer = create()) scene->addChild(layer);
    return scene;
}

bool SplashScreen::init() {
    if (!engine::Layer::init()) return false;
    // Touches are taken so nothing below reacts while the splash shows.
    setTouchEnabled(true);
    demoClass::VelPromotion_HideMoreButton();
    engine::Size win = engine::Director::getInstance().getWinSize();
    Splash = engine::Sprite::create("splash_plumora.png");
    Splash->setPosition(384, 512);
    // Each axis is scaled by itself, so the picture stretches with the window: 1536 x 1024 gives 2
    // across and 1 up.
    Splash->setScale(win.width / 768, win.height / 1024);
    addChild(Splash);
    scheduleOnce([this](float dt) { RunMyScene(dt); }, "RunMyScene", 2.0f);
    return true;
}

void SplashScreen::RunMyScene(float) { Screens::goTo(Screen::Title); }
