#pragma once
// A child's way round the game between the levels, with touches alone: launch, the title's play
// button, a level chosen on the level strip, and the menu button back to level selection.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "ChildPlay.h"
#include "front/HelloWorld.h"
#include "levels/LevelChrome.h"

namespace testkit {

class GamePlay : public virtual ChildPlay {
protected:
    // Launches the game and taps the title's play button: level selection starts.
    void launchToLevelSelection(AppDelegate& app) {
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        advance(2.2);
        HelloWorld* title = screen<HelloWorld>();
        ASSERT_NE(title, nullptr);
        advance(2.0);  // the buttons' entrance
        tapNode(title->Play_Button);
        step();
    }
    // Launches with `progress` stored, as a child who got that far, and opens `level`, waiting
    // `settle` for its tool panel or category strip.
    void launchIntoLevel(AppDelegate& app, int progress, int level, double settle) {
        settings().setIntegerForKey("levelcompleted", progress);
        settings().flush();
        launchToLevelSelection(app);
        openLevel(level);
        advance(settle);
    }
    // On a level selection that has just started: one swipe along the strip per level after the
    // first, then a tap on it, and the second until the level starts.
    void openLevel(int level) {
        advance(2.0);  // the strip slides in
        for (int i = 1; i < level; ++i) {
            press({600, 512});
            moveTo({300, 512}, 30);
            letGo();
            advance(0.6);
        }
        tap(384, 512);
        advance(1.2);
    }
    // Opens a level and waits while its tool panel (or category strip) comes in; the level's screen.
    template <class L>
    L* enterLevel(int level, double settle = 2.1) {
        openLevel(level);
        advance(settle);
        return screen<L>();
    }
    // The menu button of a level (in view from the start, or once it has slid into view).
    void backToLevels(LevelChrome* level) {
        tapNode(level->Menu_Button);
        step();
    }
    // The stored progress, as the next launch reads it.
    int storedProgress() {
        settings().open(settingsPath());
        return settings().getIntegerForKey("levelcompleted");
    }
};

}  // namespace testkit
