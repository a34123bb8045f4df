#pragma once
#include "engine.h"

// The application shell: launch, and the trips to the background and back.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The game's application object, for the platform's entry point.
engine::Application* createGameApplication();
