#pragma once
// The idle guide: a child who cannot read is never left wondering what to do next. After six
// seconds without a touch, an animated hand points at the tool of the next thing to do (the level
// says which, LevelChrome::Next_Step); if that tool's page of the panel is not showing, the hand
// swipes along the panel towards it instead. A soft chime comes with the hand, once per idle
// stretch. The next touch takes the hand away, and the next idle stretch brings it back.
//
// It only watches: it claims every touch without swallowing it, ahead of every other receiver, so
// the level, its recognisers and its menus see exactly what they saw without it. It never shows
// while a finger is down, never over the menu button, and writes the trace's "hint" channel.
// Switched off by the stored setting "guidance" = false.
#include <string>

#include "engine.h"

class LevelChrome;

class Guidance : public engine::Layer {
public:
    static constexpr float kIdle = 6.0f;  // seconds without a touch before the hand shows
    static constexpr int kZ = 60;         // above the chrome menu
    static constexpr int kTouchPriority = -1000;
    static constexpr const char* kSettingKey = "guidance";
    static constexpr const char* kHandPicture = "guide_hand.png";
    static constexpr const char* kChime = "guide_chime.mp3";

    static bool Enabled();
    // Puts a guide on `level` unless guidance is switched off; returns it (or nullptr).
    static Guidance* Attach(LevelChrome* level);

    explicit Guidance(LevelChrome* level) : _level(level) {}
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    bool Showing() const { return _showing; }
    engine::Sprite* Hand() const { return _hand; }

private:
    void tick(float dt);
    void show();
    void hide();
    // The hand's tip on `target`, from above, or from its right where above would cover the menu button.
    void pointAt(const engine::Node* target);
    void swipeTowards(int fromPage, int toPage);
    bool coversMenuButton() const;

    LevelChrome* _level;  // the parent
    engine::Sprite* _hand = nullptr;
    int _fingers = 0;
    float _idle = 0;
    bool _showing = false;
    std::string _shown;  // what the hand shows: "point NAME" or "swipe NAME" (empty while hidden)
};
