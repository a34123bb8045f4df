// The end of a level: the progress step of each level, and the menu button that slides down with
// an overshoot after the level's wait and then pulses for as long as the scene runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "chrome_test_level.h"

using namespace engine;

namespace {

struct ProgressCase {
    const char* name;
    Level level;
    int stored;            // "levelcompleted" in the store before
    int expectedVariable;  // levelcompleted after
    int expectedStored;
};

class ChromeProgressTest : public ChromeTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ChromeProgressTest, LiftsTheProgressOneStepFromTheExpectedValueOnly) {
    const ProgressCase& c = GetParam();
    settings().setIntegerForKey(keys::levelcompleted, c.stored);
    settings().flush();
    levelcompleted = c.stored;
    TestLevel* level = start(c.level);
    clearCaptured();

    level->finishTool(level->Tool_A_Done);  // one of two: nothing yet
    EXPECT_EQ(levelcompleted, c.stored);
    EXPECT_FALSE(level->isScheduled("Setting_actions"));

    level->finishTool(level->Tool_B_Done);
    EXPECT_TRUE(level->isScheduled("Setting_actions"));
    EXPECT_EQ(levelcompleted, c.expectedVariable);
    bool lifted = c.expectedVariable != c.stored;
    EXPECT_EQ(logged("levelcheck " + std::to_string(c.expectedVariable)), lifted);
    EXPECT_EQ(settings().getIntegerForKey(keys::levelcompleted), c.expectedStored);
    bool written = c.expectedStored != c.stored;
    std::vector<std::string> writes = trace("settings");
    std::vector<std::string> expected;
    if (written) expected = {"levelcompleted=" + std::to_string(c.expectedStored), "flush"};
    EXPECT_EQ(writes, expected);

    // What was stored survives a new start of the game.
    settings().open(settingsPath());
    EXPECT_EQ(settings().getIntegerForKey(keys::levelcompleted), c.expectedStored);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ChromeProgressTest,
    ::testing::Values(ProgressCase{"faceSpaFresh", Level::FaceSpa, 0, 1, 1},
                      ProgressCase{"faceSpaReplayed", Level::FaceSpa, 2, 2, 2},
                      ProgressCase{"hairSpaInOrder", Level::HairSpa, 1, 2, 2},
                      ProgressCase{"hairSpaTooEarly", Level::HairSpa, 0, 0, 0},
                      ProgressCase{"hairSpaReplayed", Level::HairSpa, 2, 2, 2},
                      ProgressCase{"backSpaInOrder", Level::BackSpa, 2, 3, 3},
                      ProgressCase{"makeUpInMemoryOnly", Level::MakeUp, 3, 4, 3},
                      ProgressCase{"dressUpInMemoryOnly", Level::DressUp, 3, 4, 3},
                      ProgressCase{"dressUpTooEarly", Level::DressUp, 2, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Menu_Button's y offset and scale, frame by frame, from the moment the level is finished.
struct Track {
    std::vector<double> t;
    std::vector<float> y, scale;
};

class ChromeEndMenuTest : public ChromeTest, public ::testing::WithParamInterface<Level> {
protected:
    Track play(TestLevel* level, double seconds) {
        Track track;
        double start = now();
        while (now() - start < seconds) {
            step();
            track.t.push_back(now() - start);
            track.y.push_back(level->Menu_Button->getPositionY());
            track.scale.push_back(level->Menu_Button->getScale());
        }
        return track;
    }
};

TEST_P(ChromeEndMenuTest, SlidesDownAfterTheLevelsWaitThenPulsesForEver) {
    const LevelValues& v = Level_Values(GetParam());
    TestLevel* level = start(GetParam());
    level->finishAll();
    Track track = play(level, 60);
    const float startY = v.menuOffset.y;

    // Still until the wait plus the item's own 0.1 s delay.
    double moveStart = v.completionWait + 0.1;
    size_t firstMoved = 0;
    while (firstMoved < track.y.size() && track.y[firstMoved] == startY) ++firstMoved;
    ASSERT_LT(firstMoved, track.y.size());
    // (an action's first frame only starts it, so the move shows up to two frames later)
    EXPECT_NEAR(track.t[firstMoved], moveStart, 2.5 / 60);

    // Over the goal at 305 with the back-out ease, and resting there after the 1 s move.
    float lowest = *std::min_element(track.y.begin(), track.y.end());
    EXPECT_LT(lowest, 300);
    EXPECT_GT(lowest, 280);
    for (size_t i = 0; i < track.t.size(); ++i) {
        if (track.t[i] > moveStart + 1.05) {
            ASSERT_EQ(track.y[i], 305) << "at " << track.t[i];
        }
    }
    EXPECT_TRUE(level->Menu_Button->isEnabled() && level->Sound_Button->isEnabled());
    EXPECT_EQ(level->Setting_State, 2);

    // Between 1.0 and the level's low point, a full swing every second, to the end of the play.
    for (double from : {moveStart + 2, 58.0}) {
        float lo = 10, hi = 0;
        for (size_t i = 0; i < track.t.size(); ++i)
            if (track.t[i] >= from && track.t[i] < from + 1.05) {
                lo = std::min(lo, track.scale[i]);
                hi = std::max(hi, track.scale[i]);
            }
        EXPECT_NEAR(lo, v.pulseLow, 0.01) << "from " << from;
        EXPECT_NEAR(hi, 1.0f, 0.01) << "from " << from;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ChromeEndMenuTest, ::testing::ValuesIn(kAllLevels),
                         [](const auto& info) { return levelName(info.param); });

TEST_F(ChromeTest, AToolFinishedAgainWhileTheMenuWaitsKeepsTheFirstWait) {
    TestLevel* level = start(Level::FaceSpa);
    level->finishAll();
    advance(1.0);
    level->finishTool(level->Tool_A_Done);
    advance(1.05);  // 2.05 s after the level was finished: the wait is over
    EXPECT_EQ(level->Setting_State, 2);
    EXPECT_EQ(level->Menu_Button->getPositionY(), 405);  // its 0.1 s delay is still running
    advance(0.1);
    EXPECT_LT(level->Menu_Button->getPositionY(), 405);

    // Once it ran, a later finish opens it again: the items are already open, only the pulse restarts.
    advance(3);
    level->finishTool(level->Tool_B_Done);
    EXPECT_TRUE(level->isScheduled("Setting_actions"));
    advance(2.1);
    EXPECT_EQ(level->Setting_State, 2);
    advance(1.5);
    EXPECT_EQ(level->Menu_Button->getPositionY(), 305);
}

}  // namespace
