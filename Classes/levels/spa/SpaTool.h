#pragma once
// One tool of a spa level as one row of the level's own table (`kTools`, in the order of the
// level's Tool enum, whose numbers are the Tool_Id values, and the order in which the idle guide
// offers the tools): where it lies, what a press on it or on its jar does, its work while it is
// held, its release, its working noise and the idle guide's step with it. SpaLevel's table-driven
// routines (Pick_Up, Pick_Up_Jar, Note_Touched_Tool, Work_Held_Tool, Release_Tool,
// Play_Tool_Noise) and Spa_Guide_Step read the rows, so a new tool is one new row and one enum
// value.
//
// The event points a level's reactions hang on: a tool picked up is Pick_Up (its `voice` and
// `picked`), a treatment done is the level's own work code where it sets a completion flag and
// calls tools_complete(), the level complete is LevelChrome::tools_complete.
#include <vector>

#include "engine.h"

// When a press logs " Which Page %d": on its own page only, on any page, or never.
enum class PageLog { OnPage, Always, None };
// Whether a press on a jar, which puts no tool in hand, still sets Tool_Picked.
enum class Picks { WithTool, Always };

// A line the princess says when a tool or its jar is pressed.
template <class L>
struct SpaVoice {
    const char* line = nullptr;              // nullptr: she says nothing
    bool (*due)(const L&) = nullptr;         // nullptr: every time
    void (*after)(L&, bool said) = nullptr;  // the level's own count of what was said
};

// A tool's working noise, at most once per period (sound_call, Play_Tool_Noise). Its throttle, set
// while the noise plays, is a process-wide flag or one of the level's own; with neither the tool
// is quiet.
template <class L>
struct SpaNoise {
    bool* flag = nullptr;
    bool L::*levelFlag = nullptr;
    const char* file = nullptr;
    float period = 0;
};

// A move of the finger with a tool in hand.
struct SpaMove {
    const engine::Touch* touch;
    engine::Vec2 onPageOne;  // the touch point carried through page 1 into the window
};

// How a press picks a tool up, for the idle guide: where it must land, as boxes in window
// coordinates, and what then goes with the finger.
struct Pick {
    std::vector<engine::Rect> within;   // inside every one of these
    std::vector<engine::Rect> outside;  // and in none of these
    const engine::Node* carried = nullptr;
};

// The idle guide's step with a tool: the hand presses the tool's panel sprite on its page.
template <class L>
struct SpaToolGuide {
    const char* name = nullptr;       // for the trace
    bool (*due)(const L&) = nullptr;  // the step makes progress from the level's state as it is now
    // What goes with the finger, and whose recogniser picks the tool up, if not the panel sprite.
    engine::Sprite* L::*carried = nullptr;
    // Where the finger takes it, in the level's touch points (nullptr: a tap).
    std::vector<engine::Vec2> (*to)(const L&) = nullptr;
    float hold = 0;  // seconds the finger rests at the last point
    // How a press picks it up, for a tool the usual rule does not fit (nullptr: the usual rule).
    Pick (*pick)(const L&) = nullptr;
};

template <class L>
struct SpaTool {
    typename L::Tool id;  // its Tool_Id
    int page;             // the panel page it lies on
    // What lies on the panel: the touch-began step notes the tool when a touch begins on it, and
    // the idle guide presses it.
    engine::Sprite* L::*panel;
    const char* touchLog = nullptr;  // logged then; nullptr: the level's touch-began step notes it itself

    // --- picked up: Pick_Up from its own recogniser, Pick_Up_Jar from its jar's ---
    engine::Sprite* L::*hop = nullptr;    // hops in place, landing on its rest position
    engine::Sprite* L::*stops = nullptr;  // its actions are stopped first (nullptr: the hopping sprite's)
    void (*onPress)(L&) = nullptr;        // the press's own changes, before the tap sound
    SpaVoice<L> voice{};
    void (*picked)(L&) = nullptr;         // what the pick-up itself counts, after the voice
    SpaVoice<L> jarVoice{};               // a press on its jar only makes this tool hop, and says this
    PageLog pageLog = PageLog::OnPage;
    Picks picks = Picks::WithTool;

    // --- in hand ---
    void (*work)(L&, const SpaMove&) = nullptr;  // every move while it is held above the panel
    void (*release)(L&) = nullptr;               // the touch ends with it in hand
    SpaNoise<L> noise{};

    SpaToolGuide<L> guide{};
};

// A sprite laid on a panel page as the level is built (Lay_Out_Panel): a tool, its jar, an icon.
template <class L>
struct PanelSprite {
    engine::Sprite* L::*member;
    int page;
    const char* picture;
    engine::Vec2 at;
    engine::Vec2 anchor{0.5f, 0.5f};
    float scale = 1;
    int z;
};
