#pragma once
#include "scene/Node.h"

namespace engine {

// The root of what is on screen: window-sized, its origin at its position, scaled about its centre.
class Scene : public Node {
public:
    static Scene* create() { return makeAutoreleased<Scene>(); }
    Scene();
    bool init() override;
};

}  // namespace engine
