// PLACEHOLDER until the back spa lands (see BackSpa.h).
#include "BackSpa.h"

engine::Scene* BackSpa::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (BackSpa* layer = create()) scene->addChild(layer);
    return scene;
}
