// PLACEHOLDER until the dress-up level lands (see DressUp.h).
#include "DressUp.h"

engine::Scene* DressUp::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (DressUp* layer = create()) scene->addChild(layer);
    return scene;
}
