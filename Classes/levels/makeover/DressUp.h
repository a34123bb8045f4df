#pragma once
// PLACEHOLDER until the dress-up level lands: its room and chrome only (see PlaceholderLevel.h).
#include "levels/PlaceholderLevel.h"

class DressUp : public PlaceholderLevel<Level::DressUp> {
public:
    static engine::Scene* scene() { return sceneWith(create()); }
    static DressUp* create() { return engine::makeAutoreleased<DressUp>(); }
};
