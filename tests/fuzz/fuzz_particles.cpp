// The particle loader on any file, then a second of its simulation and drawing: every number it
// takes must stay finite and every cast defined (this build checks float-to-int casts).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine.h"

namespace {
struct Stage {
    engine::NullRenderer renderer;
    // One file of this process's own, removed after each input so a run leaves nothing behind.
    std::string name = "sorvane-fuzz-" + std::to_string(::getpid()) + ".plist";
    Stage() {
        engine::setLogToStderr(false);
        engine::FileUtils::setResourceRoot(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        engine::Director::getInstance().setRenderer(&renderer);
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        engine::Director::getInstance().mainLoop(1.0f / 60);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    std::string path = engine::FileUtils::fullPath(stage.name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    engine::ParticleSystem::forgetFiles();
    engine::TextureCache::instance().removeAll();
    engine::ParticleSystem* p = engine::ParticleSystem::create(stage.name);
    p->retain();  // a finished burst leaves the scene by itself
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    p->setPosition(384, 512);
    scene->addChild(p);
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance().mainLoop(1.0f / 30);
    if (p->getParticleCount() > p->getTotalParticles()) __builtin_trap();
    scene->removeAllChildren();
    p->release();
    std::remove(path.c_str());
    engine::Director::getInstance().mainLoop(1.0f / 60);
    return 0;
}
