#pragma once
// PLACEHOLDER until the back spa lands: an empty screen, so level selection has a scene to hand over
// to. Replace this file (and BackSpa.cpp) with the real level.
#include "engine.h"

class BackSpa : public engine::Layer {
public:
    static engine::Scene* scene();
    static BackSpa* create() { return engine::makeAutoreleased<BackSpa>(); }
};
