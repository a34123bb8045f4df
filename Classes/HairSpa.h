#pragma once
// PLACEHOLDER until the hair spa lands: an empty screen, so level selection has a scene to hand over
// to. Replace this file (and HairSpa.cpp) with the real level.
#include "engine.h"

class HairSpa : public engine::Layer {
public:
    static engine::Scene* scene();
    static HairSpa* create() { return engine::makeAutoreleased<HairSpa>(); }
};
