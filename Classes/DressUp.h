#pragma once
// PLACEHOLDER until the dress-up level lands: an empty screen, so level selection has a scene to hand over
// to. Replace this file (and DressUp.cpp) with the real level.
#include "engine.h"

class DressUp : public engine::Layer {
public:
    static engine::Scene* scene();
    static DressUp* create() { return engine::makeAutoreleased<DressUp>(); }
};
