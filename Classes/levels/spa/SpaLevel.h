#pragma once
// What the three spa levels do alike, so each level's own file holds only its catalogue and rules:
//
//   - the tool pager along the bottom (Build_Pager) and the recognisers on the tools (Watch);
//   - picking a tool up from one row of the level's pick-up table (Pick_Up): on its page only, the
//     tool in hand, the pager told, a hop, "tap.mp3", the tool's voice line, the menu hidden;
//   - which panel tool lies under a touch as it begins (Note_Touched_Tool);
//   - lifting the tool out of the panel (Lift_Or_Drop) and holding it (Holding, Follow_Finger);
//   - painting a trail of stamps into a render texture (Paint_Stroke) and wiping it (Wipe_Paint);
//   - the shower: aiming it and its spray (Aim_Shower), putting it away (Put_Shower_Away);
//   - tool noises at most once per period (Play_Tool_Noise, Work_Noise);
//   - sending a tool home at once on release (Send_Home) and letting go (Let_Go).
//
// A cancelled touch (the desktop sends one when the window loses focus) is handled as a release,
// so a tool never hangs over the character, the menu button comes back and a waiting wash reward
// is cancelled. Every spa level starts with the pager free to follow the finger and its tool
// noises audible, whatever the last visit left behind.
//
// A level derives from SpaLevel, fills in Reset_Tool_Values (its own start values and completion
// flags) and Build_Level, and writes its three touch callbacks from these pieces:
//
//   void onTouchesEnded(...) override {
//       Touch_Point = ...;
//       switch (Tool_Id) { case 1: Send_Home(Brush); break; case 2: Put_Shower_Away(Icon); break; }
//       Let_Go();
//   }
#include <initializer_list>
#include <utility>
#include <vector>

#include "levels/LevelChrome.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"
#include "widgets/LongPressGestureRecognizer.h"
#include "widgets/ScrollLayer.h"

class SpaLevel : public LevelChrome {
public:
    static constexpr float kPanelTop = 320;  // above this the finger has left the tool panel
    static constexpr float kSwipe = 40;      // a sideways move this long on the panel is a pager swipe
    static constexpr float kShowerReach = 820;  // the shower works only up to this height
    static constexpr int kInHandZ = 109, kBehindZ = 108;

    // Played with one finger: the level hears only the finger that went down first.
    explicit SpaLevel(Level level) : LevelChrome(level) { setOneFinger(true); }

    // One row of a level's pick-up table: what a press on one watched sprite does.
    enum class PageLog { OnPage, Always, None };  // when " Which Page %d" is logged
    enum class Picks { WithTool, Always };        // whether a row without a tool still sets Tool_Picked
    template <class L>
    struct PickUp {
        int page;
        int tool;                      // 0: Tool_Id stays (a jar: only its applier hops)
        engine::Sprite* L::*hop;       // hops in place, landing on its rest position
        engine::Sprite* L::*stops;     // its actions are stopped first (usually the hopping sprite)
        void (*extras)(L&);            // opacity changes and the like, before the tap sound
        const char* voice;             // nullptr: none
        bool (*voiceDue)(const L&);    // nullptr: always
        void (*afterVoice)(L&, bool said);
        PageLog pageLog = PageLog::OnPage;
        Picks picks = Picks::WithTool;
    };

    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override { onTouchesEnded(touches); }

    // Where `tool` stood when the scene was built (its own position if it was never kept).
    engine::Vec2 Rest_Of(const engine::Node* tool) const;

    // --- the play's state (public for tests, as the scene's own record) ---
    int Touched_Tool = 0;      // the panel tool under the finger when the touch began
    int Tool_Id = 0;           // the tool in hand, set by the pick-ups
    bool Tool_Picked = false;  // the tool in hand follows the finger
    engine::Vec2 Touch_Start;
    ScrollLayer* Pager = nullptr;
    std::vector<engine::LayerColor*> Page;  // the pager's pages, page 1 first

protected:
    // Runs the spa start values, then the level's own.
    void Reset_Level_Values() final;
    // The level's own start values; declare the completion flags here.
    virtual void Reset_Tool_Values() {}

    // --- building ---
    // `pages` transparent pages in a pager at z 20 whose strip takes swipes along the bottom; it
    // waits to the left of the window and slides in after 0.51 s, in 1.0 s. Kept in `slot` too.
    void Build_Pager(int pages, ScrollLayer*& slot);
    // The tool goes back here when it is let go.
    void Keep_Rest_Position(const engine::Node* tool);
    // One recogniser on each sprite, calling its handler on this level.
    template <class L>
    void Watch(std::initializer_list<std::pair<engine::Sprite*, void (L::*)(LongPress*)>> watched,
               float minimumPressDuration);

    // --- picking up ---
    template <class L>
    void Pick_Up(const PickUp<L>& row);
    // Whether a tool was picked up during the touch now going on.
    bool Picked_This_Touch() const { return _pickedThisTouch; }

    // --- the touch ---
    struct PanelSpot {
        const engine::Node* sprite;
        int page;
        int tool;
        const char* line;  // logged when it matches
    };
    // The first spot whose box holds Touch_Point, mapped onto its page, becomes Touched_Tool;
    // with none, Touched_Tool keeps its value.
    void Note_Touched_Tool(std::initializer_list<PanelSpot> spots);
    // `p` through page `page`'s transform into the window.
    engine::Vec2 Page_Point(int page, engine::Vec2 p) const;
    // Step two of a move: a finger rising above the panel with a tool takes the drag (and locks
    // the pager); while the pager may scroll, a move over the panel drops the tool, and one that
    // strays more than 40 units sideways forgets it for the rest of the touch.
    void Lift_Or_Drop(engine::Vec2 pageOnePoint);
    // The tool is in hand and the touch began on it.
    bool Holding(int tool) const { return Tool_Picked && Tool_Id == tool && Touched_Tool == tool; }
    // The tool to the finger, drawn above `other` (if given).
    void Follow_Finger(engine::Node* tool, engine::Node* other = nullptr);
    // The end of every release: the tool is no longer in hand, the menu shows again, and the next
    // touch starts from no tool.
    void Let_Go();
    // Back at once: its actions stopped (if `stop`), a zero-length move to its rest position.
    void Send_Home(engine::Node* tool, bool stop = true);

    // --- painting ---
    // A trail of randomly turned stamps about one unit apart from the touch's last location to
    // this one, shifted by `offset`. With a `shape`, the layer then keeps paint only where that
    // picture is opaque, so the paint stays on the skin it outlines. Whether anything was drawn.
    bool Paint_Stroke(engine::RenderTexture* layer, engine::Sprite* stamp, engine::Vec2 offset,
                      const engine::Touch* touch, engine::Sprite* shape = nullptr);
    // Clears the layer if anything was painted on it since its last wipe.
    void Wipe_Paint(engine::RenderTexture* layer);

    // --- the shower ---
    struct ShowerParts {
        engine::Sprite* head = nullptr;     // follows the finger
        engine::Sprite* target = nullptr;   // the invisible spot it washes
        engine::ParticleSystem* spray = nullptr;
    };
    ShowerParts Shower_Parts;
    // Below its reach, the shower to the finger with its spray and target; false above it.
    bool Aim_Shower(engine::Vec2 p);
    // The release of a shower: home, its icon back on the panel, spray and target parked, a
    // waiting wash reward cancelled; the effects are paused only if it was in hand in this touch.
    void Put_Shower_Away(engine::Sprite* icon);

    // --- tool noises ---
    struct ToolNoise {
        int tool;
        bool* flag;  // the throttle: set while the noise is playing
        const char* file;
        float period;
    };
    // The noise of Tool_Id, if its flag is clear; sound_finish comes after its period.
    void Play_Tool_Noise(std::initializer_list<ToolNoise> noises);
    // A work step's noise request: sound_call now, sound_finish asked for after 0.1 s.
    void Work_Noise();

private:
    std::vector<std::pair<const engine::Node*, engine::Vec2>> _rest;
    std::vector<const engine::RenderTexture*> _painted;  // painted since their last wipe
    bool _pickedThisTouch = false;
};

template <class L>
void SpaLevel::Watch(std::initializer_list<std::pair<engine::Sprite*, void (L::*)(LongPress*)>> watched,
                     float minimumPressDuration) {
    for (const auto& [sprite, handler] : watched) {
        LongPressGestureRecognizer* r = LongPressGestureRecognizer::create();
        r->setMinimumPressDuration(minimumPressDuration);
        r->setTarget(static_cast<L*>(this), handler);
        sprite->addChild(r);
    }
}

template <class L>
void SpaLevel::Pick_Up(const PickUp<L>& row) {
    L& level = static_cast<L&>(*this);
    // A second finger never picks a tool up while the first is down: the recognisers hear every
    // finger, the level only its first.
    if (isFingerDown()) return;
    if (row.pageLog == PageLog::Always) engine::log(" Which Page %d", Which_Page);
    if (Which_Page != row.page) return;
    if (row.pageLog == PageLog::OnPage) engine::log(" Which Page %d", row.page);
    if (row.tool != 0 || row.picks == Picks::Always) Tool_Picked = true;
    if (row.tool != 0) {
        Tool_Id = row.tool;
        _pickedThisTouch = true;
    }
    Pager->SetTouchOff(true);
    if (row.stops) (level.*row.stops)->stopAllActions();
    if (row.hop) {
        // Landing on the rest position, not where the last hop had got to, keeps two quick presses
        // from leaving the tool floating above its shelf.
        engine::Sprite* hop = level.*row.hop;
        hop->runAction(engine::JumpTo::create(0.3f, Rest_Of(hop), 20, 1));
    }
    if (row.extras) row.extras(level);
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    bool said = row.voice && (!row.voiceDue || row.voiceDue(level));
    if (said) VelSound::playEffect(row.voice);
    if (row.afterVoice) row.afterVoice(level, said);
    Setting_Menu->setVisible(false);
}
