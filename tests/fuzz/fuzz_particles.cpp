// The particle loader on any file, then a second of its simulation and drawing: every number it
// takes must stay finite and every cast defined (this build checks float-to-int casts).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine.h"

namespace {
struct Stage {
    engine::NullRenderer renderer;
    std::string folder;
    Stage() {
        char tmpl[] = "/tmp/sorvane-fuzz-XXXXXX";
        folder = ::mkdtemp(tmpl);
        engine::setLogToStderr(false);
        engine::FileUtils::setResourceRoot(folder);
        engine::Director::getInstance().setRenderer(&renderer);
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        engine::Director::getInstance().mainLoop(1.0f / 60);
    }
    ~Stage() {
        std::remove((folder + "/p.plist").c_str());
        ::rmdir(folder.c_str());
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    std::FILE* f = std::fopen((stage.folder + "/p.plist").c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    engine::ParticleSystem::forgetRefusedFiles();
    engine::TextureCache::instance().removeAll();
    engine::ParticleSystem* p = engine::ParticleSystem::create("p.plist");
    p->retain();  // a finished burst leaves the scene by itself
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    p->setPosition(384, 512);
    scene->addChild(p);
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance().mainLoop(1.0f / 30);
    if (p->getParticleCount() > p->getTotalParticles()) __builtin_trap();
    scene->removeAllChildren();
    p->release();
    engine::Director::getInstance().mainLoop(1.0f / 60);
    return 0;
}
