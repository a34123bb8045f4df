#pragma once
#include "engine.h"

// The title screen: the logo, the princess, the play button and the sound button.
class HelloWorld : public engine::Layer {
public:
    static engine::Scene* scene();
    static HelloWorld* create() { return engine::makeAutoreleased<HelloWorld>(); }
    bool init() override;

    // The title jingle; titleSound marks it over.
    void titleSound2(float dt);
    void titleSound(float dt);
    // The buttons' endless idle animations.
    void Schedule_Repeat_Effect(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    engine::Sprite* Background = nullptr;
    engine::Sprite* Character = nullptr;
    engine::Sprite* Logo = nullptr;
    engine::Sprite* Play_Button = nullptr;
    engine::Sprite* Sound_Button = nullptr;
    engine::Vec2 Touch_Point;         // the last touch, in the layer's coordinates
    bool Title_Sound_Playing = false;  // while the jingle plays, a logo tap does not start it again
};
