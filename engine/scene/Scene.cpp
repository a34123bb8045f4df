/*
 * Takes the window's size once, in init(); later changes are not followed here.
 */
#include "scene/Scene.h"

#include "runtime/Director.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchor = true;
    _anchorPoint = Vec2(0.5f, 0.5f);
}

bool Scene::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
