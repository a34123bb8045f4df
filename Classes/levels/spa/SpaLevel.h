#pragma once
// What the three spa levels do alike, so each level's own file holds only its tool table and rules:
//
//   - the tool pager along the bottom (Build_Pager), the sprites on its pages (Lay_Out_Panel) and
//     the recognisers on the tools (Watch);
//   - the level's tools, one SpaTool row each (SpaTool.h), and the routines that read them:
//     picking a tool up (Pick_Up, Pick_Up_Jar: on its page only, the tool in hand, the pager told,
//     a hop, "tap.mp3", the tool's voice line, the menu hidden), which panel tool lies under a
//     touch as it begins (Note_Touched_Tool), the held tool's work on every move (Work_Held_Tool),
//     its release (Release_Tool) and its noise at most once per period (Play_Tool_Noise);
//   - lifting the tool out of the panel (Lift_Or_Drop) and holding it (Holding, Follow_Finger);
//   - painting a trail of stamps into a render texture (Paint_Stroke) and wiping it (Wipe_Paint);
//   - the shower: aiming it and its spray (Aim_Shower), putting it away (Put_Shower_Away);
//   - a work step's noise request (Work_Noise);
//   - sending a tool home at once on release (Send_Home) and letting go (Let_Go).
//
// A cancelled touch (the desktop sends one when the window loses focus) is handled as a release,
// so a tool never hangs over the character, the menu button comes back and a waiting wash reward
// is cancelled. Every spa level starts with the pager free to follow the finger and its tool
// noises audible, whatever the last visit left behind.
//
// A level derives from SpaLevel, fills in Reset_Tool_Values (its own start values and completion
// flags) and Build_Level, keeps its rows in `static const SpaTool<L> kTools[]` and writes its
// touch callbacks from these pieces:
//
//   void onTouchesEnded(...) override {
//       Touch_Point = ...;
//       Release_Tool(kTools);
//       Let_Go();
//   }
#include <initializer_list>
#include <utility>
#include <vector>

#include "levels/LevelChrome.h"
#include "levels/spa/SpaTool.h"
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
    static constexpr float kBlinkEvery = 5.0f;  // the face and hair spa blink her eyes this often

    // Played with one finger: the level hears only the finger that went down first.
    explicit SpaLevel(Level level) : LevelChrome(level) { setOneFinger(true); }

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
    // The sprites of the panel's pages, each into its member.
    template <class L, size_t N>
    void Lay_Out_Panel(const PanelSprite<L> (&sprites)[N]);
    // The tool goes back here when it is let go.
    void Keep_Rest_Position(const engine::Node* tool);
    // One recogniser on each sprite, calling its handler on this level.
    template <class L>
    void Watch(std::initializer_list<std::pair<engine::Sprite*, void (L::*)(LongPress*)>> watched,
               float minimumPressDuration);

    // --- the level's tools (its SpaTool rows) ---
    // The row of tool `id` (nullptr for none).
    template <class L, size_t N>
    static const SpaTool<L>* Tool_Row(const SpaTool<L> (&tools)[N], int id);
    // A press on the tool (its recogniser), or on its jar, which makes only the tool hop.
    template <class L, size_t N>
    void Pick_Up(const SpaTool<L> (&tools)[N], typename L::Tool id) {
        press(*Tool_Row(tools, static_cast<int>(id)), false);
    }
    template <class L, size_t N>
    void Pick_Up_Jar(const SpaTool<L> (&tools)[N], typename L::Tool id) {
        press(*Tool_Row(tools, static_cast<int>(id)), true);
    }
    // Whether a tool was picked up during the touch now going on.
    bool Picked_This_Touch() const { return _pickedThisTouch; }
    // The first tool (in table order) with a touch log whose panel sprite's box holds Touch_Point,
    // mapped onto its page, becomes Touched_Tool; with none, Touched_Tool keeps its value.
    template <class L, size_t N>
    void Note_Touched_Tool(const SpaTool<L> (&tools)[N]);
    // The tool in hand does its work, if the touch began on it.
    template <class L, size_t N>
    void Work_Held_Tool(const SpaTool<L> (&tools)[N], const SpaMove& move);
    // The tool in hand is let go of.
    template <class L, size_t N>
    void Release_Tool(const SpaTool<L> (&tools)[N]);
    // The noise of the tool in hand, if it has one and its flag is clear; sound_finish comes after
    // its period.
    template <class L, size_t N>
    void Play_Tool_Noise(const SpaTool<L> (&tools)[N]);

    // --- the touch ---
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
    // Whether any paint layer holds paint now.
    bool Paint_Showing() const { return !_painted.empty(); }

    // --- her reactions ---
    // Her head as the face and the hair spa draw it, for Face_Rig: over her eyes sprite `eyes` (at
    // z `eyesZ` of `parent`), her mouth 150 below it at z 5 there, and the level's own blink.
    static FaceRig Spa_Head(engine::Node* parent, int eyesZ, const engine::Node* eyes);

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
    // A work step's noise request: sound_call now, sound_finish asked for after 0.1 s.
    void Work_Noise();

private:
    template <class L>
    void press(const SpaTool<L>& tool, bool jar);
    void playNoise(bool& flag, const char* file, float period);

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

template <class L, size_t N>
void SpaLevel::Lay_Out_Panel(const PanelSprite<L> (&sprites)[N]) {
    for (const PanelSprite<L>& p : sprites) {
        engine::Sprite* s = Add_Sprite(Page[static_cast<size_t>(p.page - 1)], p.picture, p.z, p.at, {p.scale, p.scale});
        s->setAnchorPoint(p.anchor);
        static_cast<L&>(*this).*p.member = s;
    }
}

template <class L, size_t N>
const SpaTool<L>* SpaLevel::Tool_Row(const SpaTool<L> (&tools)[N], int id) {
    for (const SpaTool<L>& tool : tools)
        if (static_cast<int>(tool.id) == id) return &tool;
    return nullptr;
}

template <class L>
void SpaLevel::press(const SpaTool<L>& tool, bool jar) {
    L& level = static_cast<L&>(*this);
    // A second finger never picks a tool up while the first is down: the recognisers hear every
    // finger, the level only its first.
    if (isFingerDown()) return;
    if (tool.pageLog == PageLog::Always) engine::log(" Which Page %d", Which_Page);
    if (Which_Page != tool.page) return;
    if (tool.pageLog == PageLog::OnPage) engine::log(" Which Page %d", tool.page);
    if (!jar || tool.picks == Picks::Always) Tool_Picked = true;
    if (!jar) {
        Tool_Id = static_cast<int>(tool.id);
        _pickedThisTouch = true;
    }
    Pager->SetTouchOff(true);
    engine::Sprite* L::*stops = tool.stops ? tool.stops : tool.hop;
    if (stops) (level.*stops)->stopAllActions();
    if (tool.hop) {
        // Landing on the rest position, not where the last hop had got to, keeps two quick presses
        // from leaving the tool floating above its shelf.
        engine::Sprite* hop = level.*tool.hop;
        hop->runAction(engine::JumpTo::create(0.3f, Rest_Of(hop), 20, 1));
    }
    if (!jar && tool.onPress) tool.onPress(level);
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    const SpaVoice<L>& voice = jar ? tool.jarVoice : tool.voice;
    bool said = voice.line && (!voice.due || voice.due(level));
    if (said) VelSound::playEffect(voice.line);
    if (voice.after) voice.after(level, said);
    if (!jar && tool.picked) tool.picked(level);
    if (!jar) React(Reaction::ToolPickedUp);
    Setting_Menu->setVisible(false);
}

template <class L, size_t N>
void SpaLevel::Note_Touched_Tool(const SpaTool<L> (&tools)[N]) {
    const L& level = static_cast<const L&>(*this);
    for (const SpaTool<L>& tool : tools) {
        if (!tool.touchLog || !(level.*tool.panel)->boundingBox().containsPoint(Page_Point(tool.page, Touch_Point)))
            continue;
        Touched_Tool = static_cast<int>(tool.id);
        engine::log("%s", tool.touchLog);
        return;
    }
}

template <class L, size_t N>
void SpaLevel::Work_Held_Tool(const SpaTool<L> (&tools)[N], const SpaMove& move) {
    if (!Holding(Tool_Id)) return;
    const SpaTool<L>* tool = Tool_Row(tools, Tool_Id);
    if (tool && tool->work) tool->work(static_cast<L&>(*this), move);
}

template <class L, size_t N>
void SpaLevel::Release_Tool(const SpaTool<L> (&tools)[N]) {
    const SpaTool<L>* tool = Tool_Row(tools, Tool_Id);
    if (tool && tool->release) tool->release(static_cast<L&>(*this));
}

template <class L, size_t N>
void SpaLevel::Play_Tool_Noise(const SpaTool<L> (&tools)[N]) {
    const SpaTool<L>* tool = Tool_Row(tools, Tool_Id);
    if (!tool) return;
    const SpaNoise<L>& noise = tool->noise;
    if (noise.flag) playNoise(*noise.flag, noise.file, noise.period);
    if (noise.levelFlag) playNoise(static_cast<L&>(*this).*noise.levelFlag, noise.file, noise.period);
}
