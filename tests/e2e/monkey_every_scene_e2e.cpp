// A restless child on every scene there is: random fingers (up to three at once) going down,
// wandering, lifting and being cancelled, back presses and trips to the background, from a first
// run and with every level open, and straight into each level. Under the sanitizers nothing may
// break, and the scene's nodes, bursts and the picture cache stay bounded.
// 125000 events from each of the eight starts: a million in all (SORVANE_MONKEY_EVENTS sets the
// events of each start).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <set>

#include "AppDelegate.h"
#include "GameFixture.h"
#include "front/LevelSelection.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

struct Start {
    const char* name;
    bool everyLevelOpen;
    Scene* (*scene)();  // null: from the launch
};

const Start kStarts[] = {
    {"FirstRun", false, nullptr},         {"EveryLevelOpen", true, nullptr},
    {"LevelSelection", true, &LevelSelection::scene}, {"FaceSpa", true, &FaceSpa::scene},
    {"HairSpa", true, &HairSpa::scene},   {"BackSpa", true, &BackSpa::scene},
    {"MakeUp", true, &MakeUp::scene},     {"DressUp", true, &DressUp::scene},
};

struct Counts {
    size_t nodes = 0, bursts = 0;
};
void count(const Node* n, Counts& c) {
    ++c.nodes;
    if (dynamic_cast<const ParticleSystem*>(n)) ++c.bursts;
    for (const Node* child : n->getChildren()) count(child, c);
}

long eventsPerStart() {
    const char* env = std::getenv("SORVANE_MONKEY_EVENTS");
    long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 125000;
}

class MonkeyEveryScene : public testkit::GameFixture, public ::testing::WithParamInterface<Start> {
protected:
    void queue(TouchPhase phase, int finger, Vec2 p) {
        Director& d = Director::getInstance();
        d.queueTouch(phase, finger, d.convertToView(p));
    }
};

TEST_P(MonkeyEveryScene, RandomFingersBackPressesAndBackgroundTripsNeverBreakIt) {
    const Start& start = GetParam();
    if (start.everyLevelOpen) {
        levelcompleted = 4;
        levle1_work = levle2_work = levle3_work = levle4_work = true;
        settings().setIntegerForKey(keys::levelcompleted, 4);
    }
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    if (start.scene) show(start.scene());
    std::mt19937 rng(20261224);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto anywhere = [&] { return Vec2(uniform(-20, 788), uniform(-20, 1044)); };
    std::array<bool, 3> down{};
    std::set<std::string> scenes;
    Counts most;
    size_t mostPictures = 0;
    const long events = eventsPerStart();
    for (long e = 0; e < events; ++e) {
        int what = static_cast<int>(uniform(0, 100));
        int finger = static_cast<int>(uniform(0, 3)) % 3;
        if (what < 25) {
            if (!down[finger]) queue(TouchPhase::Began, finger, anywhere());
            down[finger] = true;
        } else if (what < 70) {
            if (down[finger]) queue(TouchPhase::Moved, finger, anywhere());
        } else if (what < 88) {
            if (down[finger]) queue(TouchPhase::Ended, finger, anywhere());
            down[finger] = false;
        } else if (what < 92) {
            if (down[finger]) queue(TouchPhase::Cancelled, finger, anywhere());
            down[finger] = false;
        } else if (what < 95) {
            Director::getInstance().queueBackKey();
        } else if (what < 96) {
            app.applicationDidEnterBackground();
            step(3);
            app.applicationWillEnterForeground();
        } else {
            advance(uniform(0, 0.5f));  // a pause to let the screen move on
        }
        step();
        ASSERT_NE(running(), nullptr);
        if (e % 500 == 0) {
            Counts c;
            count(running(), c);
            most.nodes = std::max(most.nodes, c.nodes);
            most.bursts = std::max(most.bursts, c.bursts);
            mostPictures = std::max(mostPictures, TextureCache::instance().size());
            for (const std::string& s : trace("scene")) scenes.insert(s);
            clearCaptured();  // the trace of a long run would grow without end
        }
    }
    EXPECT_LT(most.nodes, 3000u);
    EXPECT_LT(most.bursts, 400u);
    EXPECT_LT(mostPictures, 700u);  // at most every picture the game has
    // It got around: from the launch through the title, from a level back to level selection.
    std::string seen;
    for (const std::string& s : scenes) seen += s + " ";
    EXPECT_GE(scenes.size(), start.scene ? 2u : 3u) << seen;
    EXPECT_EQ(scenes.count("LevelSelection"), 1u) << seen;
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyEveryScene, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
