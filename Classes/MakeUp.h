#pragma once
// PLACEHOLDER until the make-up level lands: an empty screen, so level selection has a scene to hand over
// to. Replace this file (and MakeUp.cpp) with the real level.
#include "engine.h"

class MakeUp : public engine::Layer {
public:
    static engine::Scene* scene();
    static MakeUp* create() { return engine::makeAutoreleased<MakeUp>(); }
};
