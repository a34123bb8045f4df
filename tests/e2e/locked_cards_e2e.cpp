// Level selection read without words: padlocks on the locked cards, a shake and a "not yet" when
// one is tapped (and still nothing starts), the card to play next pulsing in its halo.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "front/LevelSelection.h"
#include "front/LockedCards.h"
#include "levels/Guidance.h"
#include "shared/GameState.h"
#include "widgets/Layer.h"

using namespace engine;

namespace {

class LockedCardsEndToEnd : public testkit::GameFixture {
protected:
    // Progress is set before the scene is built, so the cards are dressed for it. The failed-cast
    // assertion ends only this helper, not the test that called it.
    void open(int progress) {
        levelcompleted = progress;
        show(LevelSelection::scene());
        screen = dynamic_cast<LevelSelection*>(running()->getChildren().front());
        ASSERT_NE(screen, nullptr);
        advance(2.5);
    }
    // Levels count from 1 and the buttons from 0: level 3 is element 2.
    Node* card(int level) { return screen->Level_Buttons[static_cast<size_t>(level - 1)]; }
    bool has(int level, int tag) { return card(level)->getChildByTag(tag) != nullptr; }
    // Swipes forward only, one page per drag, and lets the strip settle before the next. From page
    // 1 to level 3 that is two drags; a strip already past the card fails the assertion instead of
    // tapping the wrong card.
    void pressCard(int level) {
        for (int page = screen->Level_Strip->getCurrentPage(); page < level; ++page) {
            drag({{600, 512}, {300, 512}});
            advance(0.4);
        }
        ASSERT_EQ(screen->Level_Strip->getCurrentPage(), level);
        tap(384, 512);
    }
    size_t played(const std::string& effect) const { return audio().countCalls("playEffect " + effect); }

    LevelSelection* screen = nullptr;
};

TEST_F(LockedCardsEndToEnd, LockedCardsCarryAPadlockAndTheNextLevelsCardPulses) {
    struct Case {
        int progress;
        std::vector<int> locked;
        // Progress 1 leaves levels 1 and 2 open and puts the halo on 2; progress 3 opens 4 and 5
        // together, yet only 4 gets the halo.
        int next;
    } cases[] = {{0, {2, 3, 4, 5}, 1}, {1, {3, 4, 5}, 2}, {2, {4, 5}, 3}, {3, {}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        resetGameState();
        open(c.progress);
        for (int level = 1; level <= 5; ++level) {
            bool locked = std::find(c.locked.begin(), c.locked.end(), level) != c.locked.end();
            EXPECT_EQ(has(level, LockedCards::kPadlockTag), locked) << level;
            EXPECT_EQ(has(level, LockedCards::kHaloTag), level == c.next) << level;
        }
        Node* halo = card(c.next)->getChildByTag(LockedCards::kHaloTag);
        // Two samples 0.3 s apart must differ, which a halo standing still would not give.
        float s0 = halo->getScaleX();
        advance(0.3);
        EXPECT_NE(halo->getScaleX(), s0);
    }
}

TEST_F(LockedCardsEndToEnd, ATapOnALockedCardShakesItAndSaysNotYetButStartsNothing) {
    open(0);
    clearCaptured();
    pressCard(3);
    // Four frames in, the card is caught mid-shake; 1.5 s later it must be exactly upright again.
    step(4);
    EXPECT_NE(card(3)->getRotation(), 0.0f);
    EXPECT_EQ(played(LockedCards::kNotYet), 1u);
    EXPECT_EQ(trace("hint"), (std::vector<std::string>{"locked 3"}));
    advance(1.5);
    EXPECT_EQ(card(3)->getRotation(), 0.0f);
    EXPECT_EQ(trace("scene"), std::vector<std::string>{});
    EXPECT_EQ(played("1.sparkle for hair.mp3"), 0u);

    // An open card stays quiet and starts its level.
    resetGameState();
    open(0);
    clearCaptured();
    // The "not yet" from the locked card must not count here, where none is expected.
    audio().clearCalls();
    pressCard(1);
    advance(1.5);
    EXPECT_EQ(played(LockedCards::kNotYet), 0u);
    EXPECT_EQ(trace("scene"), std::vector<std::string>{"FaceSpa"});
}

TEST_F(LockedCardsEndToEnd, WithGuidanceOffTheCardsAreAsBefore) {
    // Set before the screen opens, so the cards are built with guidance already off.
    settings().setBoolForKey(Guidance::kSettingKey, false);
    open(0);
    for (int level = 1; level <= 5; ++level) {
        EXPECT_FALSE(has(level, LockedCards::kPadlockTag)) << level;
        EXPECT_FALSE(has(level, LockedCards::kHaloTag)) << level;
    }
    pressCard(2);
    advance(1.5);
    EXPECT_EQ(played(LockedCards::kNotYet), 0u);
    EXPECT_EQ(card(2)->getRotation(), 0.0f);
}

}  // namespace
