// A child who follows the hand: in every level, a player who only ever does what the idle hand
// shows (waits for it, presses where it presses, carries the tool where it carries it, swipes
// where it swipes) finishes the level within a bound of time. Then the hand leads her on: from a
// spa level through its menu button to level selection and along the strip into the next level;
// after the make-over levels it rests.
#include <gtest/gtest.h>

#include "HandFollower.h"
#include "levels/Guidance.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

namespace {

struct Follow {
    const char* name;
    engine::Scene* (*scene)();
    int storedBefore;  // the progress the level finds, and lifts by one when it is finished
    double bound;      // seconds of play
    const char* next;  // the level the hand leads on to once this one is done (nullptr: none)
};

const Follow kLevels[] = {
    {"FaceSpa", &FaceSpa::scene, 0, 300, "HairSpa"}, {"HairSpa", &HairSpa::scene, 1, 300, "BackSpa"},
    {"BackSpa", &BackSpa::scene, 2, 200, "MakeUp"},  {"MakeUp", &MakeUp::scene, 3, 250, nullptr},
    {"DressUp", &DressUp::scene, 3, 150, nullptr},
};

void PrintTo(const Follow& f, std::ostream* os) { *os << f.name; }

class FollowTheHand : public testkit::HandFollower, public ::testing::WithParamInterface<Follow> {
protected:
    std::string lastScene() const {
        std::vector<std::string> scenes = trace("scene");
        return scenes.empty() ? "" : scenes.back();
    }
};

TEST_P(FollowTheHand, FinishesTheLevelAndIsLedOnToTheNext) {
    const Follow& level = GetParam();
    settings().setIntegerForKey("levelcompleted", level.storedBefore);
    show(level.scene());
    ASSERT_NE(guide(), nullptr);
    double start = now();
    bool finished = followUntil([&] { return levelcompleted == level.storedBefore + 1; }, level.bound);
    EXPECT_TRUE(finished) << "after " << followed() << " gestures; the hand showed "
                          << ::testing::PrintToString(trace("hint"));
    std::cout << level.name << ": finished by following " << followed() << " gestures in " << now() - start
              << " s\n";
    if (!level.next) {
        // The last levels: the hand rests.
        clearCaptured();
        advance(Guidance::kIdle + 4);
        EXPECT_TRUE(trace("hint").empty()) << ::testing::PrintToString(trace("hint"));
        return;
    }
    // The menu button, then on level selection the way along the strip to the next level's card.
    EXPECT_TRUE(followUntil([&] { return lastScene() == level.next; }, 60))
        << "the hand showed " << ::testing::PrintToString(trace("hint"));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FollowTheHand, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
