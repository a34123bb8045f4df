#pragma once
// PLACEHOLDER until the make-up level lands: its room and chrome only (see PlaceholderLevel.h).
#include "levels/PlaceholderLevel.h"

class MakeUp : public PlaceholderLevel<Level::MakeUp> {
public:
    static engine::Scene* scene() { return sceneWith(create()); }
    static MakeUp* create() { return engine::makeAutoreleased<MakeUp>(); }
};
