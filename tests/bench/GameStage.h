#pragma once
// A headless stage over the game's own Resources, with the game's state as a first launch finds it:
// progress reset, a recording host, settings kept in memory only.
#include "HeadlessStage.h"
#include "host/Host.h"
#include "shared/GameState.h"

struct GameStage : HeadlessStage {
    GameStage() : HeadlessStage(SORVANE_RESOURCES) {
        resetGameState();
        Host::setCurrent(std::make_unique<RecordingHost>());
        engine::Settings::instance().open("");
    }
};
