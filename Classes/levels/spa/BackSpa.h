#pragma once
// PLACEHOLDER until the back spa lands: its room and chrome only (see PlaceholderLevel.h).
#include "levels/PlaceholderLevel.h"

class BackSpa : public PlaceholderLevel<Level::BackSpa> {
public:
    static engine::Scene* scene() { return sceneWith(create()); }
    static BackSpa* create() { return engine::makeAutoreleased<BackSpa>(); }
};
