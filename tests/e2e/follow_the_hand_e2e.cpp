// A child who follows the hand: in every level, a player who only ever does what the idle hand
// shows (waits for it, presses where it presses, carries the tool where it carries it, swipes
// where it swipes) finishes the level within a bound of time, and then the hand shows nothing more.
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
};

const Follow kLevels[] = {
    {"FaceSpa", &FaceSpa::scene, 0, 300}, {"HairSpa", &HairSpa::scene, 1, 300}, {"BackSpa", &BackSpa::scene, 2, 200},
    {"MakeUp", &MakeUp::scene, 3, 250},   {"DressUp", &DressUp::scene, 3, 150},
};

void PrintTo(const Follow& f, std::ostream* os) { *os << f.name; }

class FollowTheHand : public testkit::HandFollower, public ::testing::WithParamInterface<Follow> {};

TEST_P(FollowTheHand, FinishesTheLevelAndThenTheHandRests) {
    const Follow& level = GetParam();
    settings().setIntegerForKey("levelcompleted", level.storedBefore);
    show(level.scene());
    ASSERT_NE(guide(), nullptr);
    double start = now();
    bool finished = followUntil([&] { return levelcompleted == level.storedBefore + 1; }, level.bound);
    EXPECT_TRUE(finished) << "after " << followed() << " gestures; the hand's last lines: "
                          << ::testing::PrintToString(trace("hint"));
    std::cout << level.name << ": finished by following " << followed() << " gestures in " << now() - start
              << " s\n";
    clearCaptured();
    advance(Guidance::kIdle + 4);
    EXPECT_TRUE(trace("hint").empty()) << ::testing::PrintToString(trace("hint"));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FollowTheHand, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
