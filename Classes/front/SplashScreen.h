#pragma once
#include "engine.h"

// The publisher's picture for two seconds, then the title screen.
class SplashScreen : public engine::Layer {
public:
    static engine::Scene* scene();
    static SplashScreen* create() { return engine::makeAutoreleased<SplashScreen>(); }
    bool init() override;

    // Hands over to the title screen.
    void RunMyScene(float dt);

    engine::Sprite* Splash = nullptr;
};
