#pragma once
// What every level carries around its own play: the start steps, the little chrome menu in the
// top-left corner (the menu button back to level selection), the back key, the opening voice, the
// completion check with the end-of-level menu animation, and the two reward bursts.
//
// A level derives from LevelChrome, names itself in the constructor and fills in the hooks:
//
//   class FaceSpa : public LevelChrome {
//   public:
//       static engine::Scene* scene() { return Scene_With(create()); }
//       static FaceSpa* create() { return engine::makeAutoreleased<FaceSpa>(); }
//       FaceSpa() : LevelChrome(Level::FaceSpa) {}
//   protected:
//       void Reset_Level_Values() override { ...; Completion_Flags({&Orange_Done, ...}); }
//       void Build_Level() override { ...its sprites, pager and recognisers... }
//       void Start_Level_Timers() override { ...its eye blink... }
//       void Reset_All_Thing() override;   // and tools_complete() from its play code
//   };
//
// The per-level values (screen name, voice, item offsets, waits, progress step) are one row of
// the table in LevelChrome.cpp, picked by the Level given to the constructor.
//
// init() runs the start steps in this order: host calls; back key on; analytics screen; Win_Size;
// the chosen make-over items cleared (spa levels); Reset_Level_Values(); touches on (all at once);
// StartingSound once after 1.0 s; Build_Level(); the chrome menu at z 50 (Setting_State 1);
// Reset_All_Thing every frame (spa levels) and Start_Level_Timers(); her reactions (Reactions, from
// Face_Rig()); the idle guide (Guidance); Add_Level_Extras() (the make-over levels' camera); the 1.1
// horizontal stretch.
//
// Completion: the level names its int flags once with Completion_Flags() and calls
// tools_complete() whenever a tool finishes. When every flag is 1 it sets Setting_State to 1,
// schedules Setting_actions after the level's wait (a call while one is waiting keeps the first
// wait), and lifts the progress one step: only if the stored "levelcompleted" is the value the
// level expects (0, 1, 2 for the spa levels, 3 for both make-over levels) does `levelcompleted`
// become one more and "levelcheck %d" get logged; levels 1-3 also store it and flush at once,
// levels 4 and 5 keep it in memory only. Setting_actions then slides Menu_Button down with an
// overshoot and makes it pulse for as long as the scene runs.
//
// Rewards: Partical() (big burst at the centre, "Partical.mp3" and a random cheer) and
// Screen_Particle() (small burst, the face spa's gel reward). Bursts whose particle file ends
// remove themselves once their last particle is gone, so a long play does not pile them up.
#include <utility>
#include <vector>

#include "engine.h"
#include "levels/GuideStep.h"
#include "levels/Reactions.h"

enum class Level { FaceSpa = 1, HairSpa, BackSpa, MakeUp, DressUp };

// One level's row of the chrome table.
struct LevelValues {
    Level level;
    const char* screenName;
    bool hidesMoreButton = false;  // the back spa hides the more-games button before anything else
    const char* openingVoice;
    engine::Vec2 settingOffset, soundOffset, menuOffset;  // from the window centre
    engine::Vec2 menuScale{1, 1};                          // across, down
    const char* extraPicture = nullptr;                    // tag 505 item, nullptr for none
    engine::Vec2 extraOffset{}, extraScale{1, 1};
    float pulseLow;        // Menu_Button pulses between 1.0 and this once the level is done
    float completionWait;  // seconds from completion to Setting_actions
    int progressFrom;      // stored "levelcompleted" this level lifts by one
    bool storesProgress = false;  // levels 1-3 store the lifted value; 4 and 5 keep it in memory
    bool menuLog = false, menuWobble = false;  // Menu_Button logs "LEvel screen" / wobbles before leaving
    bool spa = false;  // clears the chosen items at start, runs Reset_All_Thing every frame
};
const LevelValues& Level_Values(Level level);

class LevelChrome : public engine::Layer, public Guided {
public:
    static constexpr int kSettingTag = 500, kSoundTag = 502, kMenuTag = 503, kExtraTag = 505;

    // A new scene holding `level` (an empty one if the level failed to build).
    static engine::Scene* Scene_With(LevelChrome* level);

    explicit LevelChrome(Level level);
    bool init() final;

    // --- the chrome menu ---
    // By the menu: 500 opens or closes it, 502 switches the music, 503 leaves for level selection;
    // any other tag goes to Level_Button().
    virtual void Settings(engine::Ref* item);
    // The end-of-level opening (or a closing, if the menu is open when it runs).
    virtual void Setting_actions();
    void enable_setting();
    void enable_btns_settings();
    void StartingSound();
    void keyBackClicked() override;

    // --- completion and rewards ---
    virtual void tools_complete();
    virtual void Partical();
    virtual void Screen_Particle();

    // --- the spa levels' play hooks (their play code fills them in) ---
    // Plays the current tool's working sound if its flag is clear, sets the flag and asks for
    // sound_finish after the sound's period (Request_Sound_Finish).
    virtual void sound_call() {}
    // Clears every sound flag of the level.
    virtual void sound_finish() {}
    // Every frame: undoes the unfinished work of the tools whose page is not showing.
    virtual void Reset_All_Thing() {}
    // A finished wash: the tool's reward once, then the paint layers wiped.
    virtual void Clear_Render() {}

    // --- the idle guide (Guidance) ---
    // The level's own answer (Next_Step, nothing by default) until it is done; then, once the end
    // of a spa level has played out and its menu button waits in its place, that button.
    GuideStep Guide_Step() override;
    virtual GuideStep Next_Step() { return {}; }
    // The menu button and the princess (Her_Figure).
    std::vector<engine::Rect> Guide_Keeps_Clear() const override;
    // Where the princess is drawn (window boxes), for the hand to keep clear of; none by default.
    virtual std::vector<engine::Rect> Her_Figure() const { return {}; }

    engine::Size Win_Size;
    engine::Vec2 Touch_Point;  // the levels' touch callbacks keep it up to date
    engine::Menu* Setting_Menu = nullptr;
    engine::MenuItemImage* Setting_Button = nullptr;
    engine::MenuItemImage* Sound_Button = nullptr;
    engine::MenuItemImage* Menu_Button = nullptr;
    engine::MenuItemImage* Extra_Button = nullptr;  // next / previous of the make-over levels
    int Setting_State = 1;  // 1 closed, 2 open

protected:
    // A sprite of `picture` added to `parent` (a page, a layer or the level) at z-order `z`, placed
    // and scaled: how every level builds its scene.
    static engine::Sprite* Add_Sprite(engine::Node* parent, const char* picture, int z, engine::Vec2 at,
                                      engine::Vec2 scale = {1, 1});

    // --- start hooks, in the order init() calls them ---
    // The level's own members back to their start values; declare the completion flags here.
    virtual void Reset_Level_Values() {}
    // The level's content. Returning false fails the scene's creation.
    virtual bool Build_Level() { return true; }
    // Timers of the level's own (its eye blink, a polling completion check).
    virtual void Start_Level_Timers() {}
    // Her face, for her reactions (none by default).
    virtual FaceRig Face_Rig() { return {}; }
    // A menu item the chrome does not know (tag 505 and the make-over levels' own).
    virtual void Level_Button(engine::MenuItem* /*item*/) {}
    // What a kind of level puts over its finished screen, above the idle guide.
    virtual void Add_Level_Extras() {}

    // --- completion pieces, for levels whose check adds steps of its own ---
    // The flags tools_complete() wants at 1 (handles to the level's members).
    void Completion_Flags(std::vector<const int*> flags) { _flags = std::move(flags); }
    bool All_Tools_Done() const;
    void Schedule_End_Menu();
    void Lift_Progress();

    // --- menu pieces, for levels whose menu moves its own way ---
    void Open_Menu(bool byButton);
    void Close_Menu(bool byButton);
    // After `delay`, a move to `offset` lasting `duration`, eased back-out (or back-in).
    static void Slide(engine::Node* item, float delay, engine::Vec2 offset, float duration, bool easeOut);
    void Start_Menu_Pulse();
    // After the settings button toggled the menu: it rests 0.8 s, and so do the items it opened.
    void Reenable_After_Toggle(bool opened);
    // Five quick squashes, 0.1 s each.
    static void Wobble(engine::Node* item);
    // Music off, or back on at `onVolume` with the effects at full volume.
    void Switch_Music(float onVolume);
    void Go_To_Level_Selection();

    // --- one-shot timers of the play code; a request while one waits keeps the first delay ---
    void Request_Sound_Finish(float delay);
    void Request_Clear_Render(float delay);
    void Cancel_Clear_Render();

    // A particle burst added to the level at `at` and z-order 22.
    engine::ParticleSystem* Add_Burst(const char* plist, engine::Vec2 at);

    // Tells her reactions what happened (nothing while they are switched off).
    void React(Reaction what);

private:
    void buildChromeMenu();

    int doneCount() const;

    const LevelValues& _values;
    std::vector<const int*> _flags;
    Reactions* _reactions = nullptr;
};
