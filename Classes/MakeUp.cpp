// PLACEHOLDER until the make-up level lands (see MakeUp.h).
#include "MakeUp.h"

engine::Scene* MakeUp::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MakeUp* layer = create()) scene->addChild(layer);
    return scene;
}
