// A restless child in the back spa: presses on every tool, stone, jar and the bowl, drags all over,
// swipes, cancels, for five minutes of play under the sanitizers. After every lift the level is
// back at rest: nothing hangs over the princess, the menu shows, and the stones are in the bowl or
// on the back.
#include <gtest/gtest.h>

#include <random>

#include "BackSpaPlay.h"

using namespace engine;

namespace {

class BackSpaRestless : public testkit::BackSpaPlay {
protected:
    void expectAtRest() {
        SCOPED_TRACE(testing::Message() << "at " << now() << " s");
        for (Sprite* tool : {spa->GreenCream_Applier, spa->PinkCream_Applier, spa->Shower})
            EXPECT_EQ(tool->getPosition(), spa->Rest_Of(tool));
        for (Sprite* stone : spa->Panel_Stone) EXPECT_EQ(stone->getPosition(), spa->Rest_Of(stone));
        for (Sprite* brush : {spa->Green_Brush, spa->Pink_Brush}) EXPECT_EQ(brush->getPosition(), Vec2(100000, 100000));
        EXPECT_EQ(spa->Shower->getOpacity(), 0);
        EXPECT_EQ(spa->Shower_Icon->getOpacity(), 255);
        EXPECT_TRUE(spa->Setting_Menu->isVisible());
        EXPECT_FALSE(spa->Tool_Picked);
        EXPECT_EQ(spa->Touched_Tool, 0);
        bool allLaid = true;
        for (int i = 0; i < BackSpa::kStones; ++i) {
            EXPECT_FALSE(spa->Stone_Hint[i]->isVisible());
            // A stone is in the bowl or on the back, never both, and only while page 2 shows.
            bool laid = spa->Placed_Stone[i]->isVisible();
            if (Which_Page == 2) {
                EXPECT_NE(laid, spa->Panel_Stone[i]->isVisible());
            } else {
                EXPECT_FALSE(laid);
            }
            allLaid = allLaid && laid;
        }
        if (!allLaid) {
            EXPECT_EQ(spa->Progress_Fill->getOpacity(), 0);
        }
    }
};

TEST_F(BackSpaRestless, EveryLiftLeavesTheLevelAtRest) {
    openBackSpa();
    std::mt19937 rng(20261224);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const Node* handles[] = {spa->GreenCream_Jar, spa->GreenCream_Applier, spa->Shower_Icon, spa->PinkCream_Jar,
                             spa->PinkCream_Applier, spa->Bowl_Front};
    while (now() < 300) {
        int what = static_cast<int>(uniform(0, 100));
        if (what < 15) {
            swipePanel(uniform(0, 1) < 0.5f, uniform(15, 270));
        } else {
            Vec2 start;
            if (what < 45 && Which_Page == 2)
                start = stonePressPoint(static_cast<int>(uniform(0, BackSpa::kStones)));
            else if (what < 75)
                start = pressPointOf(handles[static_cast<int>(uniform(0, 6))], 1.0f);
            else
                start = {uniform(0, 768), uniform(0, 1024)};
            press(start);
            if (uniform(0, 1) < 0.3f) advance(uniform(0, 0.4f));
            int moves = static_cast<int>(uniform(0, 10));
            if (moves > 0) moveTo({start.x, 340});
            for (int i = 0; i < moves; ++i) moveTo({uniform(0, 768), uniform(125, 1024)}, 25);
            advance(uniform(0, 3.0f));
            if (uniform(0, 1) < 0.1f)
                touchCancel(finger().x, finger().y);
            else
                letGo();
            advance(0.35);  // a hop from a press ends on its rest position
            expectAtRest();
            if (HasFailure()) return;
        }
        advance(uniform(0, 1.0f));
    }
    // It got everywhere: both creams, a wash, and stones laid on their places.
    EXPECT_EQ(spa->Green_Cream_Done + spa->Wash_Done + spa->Pink_Cream_Done, 3);
    EXPECT_GT(audio().countCalls("playEffect stone-2.mp3"), 0u);
}

}  // namespace
