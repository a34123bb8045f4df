#pragma once
// Level selection: the five levels on the paged strip under the stage curtain. Locked levels are
// dimmed and do nothing; an open one sparkles and starts a second after the press. The idle guide
// shows the way to the level to play next.
#include <vector>

#include "engine.h"
#include "levels/GuideStep.h"
#include "widgets/Layer.h"

class LevelSelection : public engine::Layer, public Guided {
public:
    static engine::Scene* scene();
    static LevelSelection* create() { return engine::makeAutoreleased<LevelSelection>(); }
    bool init() override;

    // Every level button's callback.
    void Level_Method(engine::Ref* sender);
    // Starts the hand-over if the chosen level is open.
    void gotoNextLevel(float dt);
    // Replaces this screen by the level being started.
    void Navigation(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    // For the idle guide: the card of the level to play next (the one in the halo), swiped to along
    // the strip and pressed; nothing once a level is starting.
    GuideStep Guide_Step() override;
    // The cards: the hand keeps off those it does not press.
    std::vector<engine::Rect> Guide_Keeps_Clear() const override;

    engine::Size Win_Size;
    float Factor_X = 1, Factor_Y = 1;
    engine::Sprite* Level_Bg = nullptr;
    engine::Sprite* Level_Curtain = nullptr;
    engine::Sprite* Home_Button = nullptr;
    engine::ParticleSystem* Sparkle = nullptr;
    LevelStrip* Level_Strip = nullptr;
    std::vector<engine::MenuItem*> Level_Buttons;  // tags 1001-1005, the strip's pages in level order
    int Chosen_Level = 0;                          // by the last button press
    int Starting_Level = 0;                        // the one the hand-over goes to
    engine::Vec2 Touch_Point;                      // the last touch, in the layer's coordinates
};
