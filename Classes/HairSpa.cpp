// PLACEHOLDER until the hair spa lands (see HairSpa.h).
#include "HairSpa.h"

engine::Scene* HairSpa::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HairSpa* layer = create()) scene->addChild(layer);
    return scene;
}
