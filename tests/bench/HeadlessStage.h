#pragma once
// A director with the null renderer over an asset folder, for the frame benchmarks.
#include "engine.h"

struct HeadlessStage {
    explicit HeadlessStage(const char* resources) {
        engine::setLogToStderr(false);
        director.reset();
        director.setRenderer(&renderer);
        engine::FileUtils::setResourceRoot(resources);
    }
    ~HeadlessStage() {
        director.reset();
        director.setRenderer(nullptr);
    }
    void frame() { director.mainLoop(1.0f / 60); }

    engine::Director& director = engine::Director::getInstance();
    engine::NullRenderer renderer;
};
