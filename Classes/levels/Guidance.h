#pragma once
// The idle guide: a child who cannot read is never left wondering what to do next. After six
// seconds without a finger on the screen, an animated hand shows the next thing to do (the screen
// says which, Guided::Guide_Step): it presses the tool or button, and where the tool must go
// it carries it there along the way a finger would take (and rests there while the tool needs
// time), then lifts and starts again. If that tool's page of the panel is not showing, the hand
// swipes along the panel towards it instead. Pressing, the hand is drawn a little smaller, a ring
// pulses round its fingertip, and a tool it carries goes along as a faint copy under it. A soft chime comes with the
// hand, once per idle stretch. The next touch takes the hand away, and the next idle stretch brings
// it back; while it shows, it follows the screen: a step that is no longer the next one goes (once
// a level is done, at once).
//
// It only watches: it sees every touch begin without claiming or swallowing it, so the screen, its
// recognisers and its menus see exactly what they saw without it. It never shows while a finger is
// down (also one that went down before the screen began), comes in from the side where it covers
// least of what the screen keeps clear (a level's menu button, the princess), and writes the
// trace's "hint" channel. Switched off by the stored setting "guidance" = false.
#include <string>
#include <vector>

#include "engine.h"
#include "levels/GuideStep.h"

class Guidance : public engine::Layer {
public:
    static constexpr float kIdle = 6.0f;  // seconds without a touch before the hand shows
    static constexpr float kPressedScale = 0.85f;  // the hand pressing is drawn this much smaller
    static constexpr int kZ = 60;         // above a level's chrome menu
    static constexpr int kTouchPriority = -1000;
    static constexpr const char* kSettingKey = "guidance";
    static constexpr const char* kHandPicture = "guide_hand.png";
    static constexpr const char* kRingPicture = "guide_ring.png";
    static constexpr const char* kChime = "guide_chime.mp3";

    static bool Enabled();
    // Puts a guide for `screen` on `parent` (the screen, or the node that holds it) unless guidance
    // is switched off; returns it (or nullptr).
    static Guidance* Attach(engine::Node* parent, Guided* screen);

    explicit Guidance(Guided* screen) : _screen(screen) {}
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;

    bool Showing() const { return _showing; }
    engine::Sprite* Hand() const { return _hand; }

private:
    void tick(float dt);
    void show(const GuideStep& step, const std::string& shown);
    void hide();
    // "point NAME", "drag NAME" or "swipe NAME from page A to B": what the hand shows for `step`.
    static std::string describe(const GuideStep& step);
    // The hand pressing `pressed` at the first of `stroke` (window points), carrying `carried` (if
    // any) through the rest, resting there `hold` seconds and lifting, over and over.
    void gesture(const std::vector<engine::Vec2>& stroke, float hold, const engine::Node* pressed,
                 const engine::Node* carried);
    // The hand's turn where it rests, pressing `pressed`: pointing down, up, left or right (0, 180,
    // 90, 270 degrees; its body above, below, right or left of the fingertip), whichever covers
    // least of what the screen keeps clear (but what it presses) and of the space beyond the
    // window, in that order.
    float restingTurn(const engine::Node* pressed) const;

    Guided* _screen;  // the parent, or its child
    engine::Sprite* _hand = nullptr;
    engine::Sprite* _ring = nullptr;   // round the fingertip while it presses (the hand's child)
    engine::Sprite* _ghost = nullptr;  // a faint copy of the tool the hand carries
    float _idle = 0;
    bool _showing = false;
    bool _chimed = false;  // in this idle stretch
    std::string _shown;    // what the hand shows (describe), empty while hidden
    std::string _name;     // the name of what it shows
};
