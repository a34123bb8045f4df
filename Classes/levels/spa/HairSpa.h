#pragma once
// PLACEHOLDER until the hair spa lands: its room and chrome only (see PlaceholderLevel.h).
#include "levels/PlaceholderLevel.h"

class HairSpa : public PlaceholderLevel<Level::HairSpa> {
public:
    static engine::Scene* scene() { return sceneWith(create()); }
    static HairSpa* create() { return engine::makeAutoreleased<HairSpa>(); }
};
