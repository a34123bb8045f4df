// The reward bursts and the tool sound throttle. Bursts whose particle file ends leave the scene
// once their last particle is gone, so a long play (a burst on every move of a slow drag, in the
// worst case) never piles them up; a looping system stays.
#include <gtest/gtest.h>

#include <set>

#include "chrome_test_level.h"

using namespace engine;

namespace {

const ParticleSystem* lastBurst(const Node* level) {
    const ParticleSystem* last = nullptr;
    for (const Node* c : level->getChildren())
        if (auto* p = dynamic_cast<const ParticleSystem*>(c)) last = p;
    return last;
}

size_t particleSystems(const Node* level) {
    size_t n = 0;
    for (const Node* c : level->getChildren())
        if (dynamic_cast<const ParticleSystem*>(c)) ++n;
    return n;
}

TEST_F(ChromeTest, TheBigBurstCheersWithOneOfFourLines) {
    TestLevel* level = start(Level::FaceSpa);
    const std::set<std::string> cheers{"good one.mp3", "So nice.mp3", "So perfect.mp3", "wow.mp3"};
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        audio().clearCalls();
        level->Partical();
        ASSERT_EQ(audio().calls.size(), 2u);
        EXPECT_EQ(audio().calls[0], "playEffect Partical.mp3");
        std::string cheer = audio().calls[1].substr(std::string("playEffect ").size());
        EXPECT_TRUE(cheers.count(cheer)) << cheer;
        heard.insert(cheer);
    }
    EXPECT_EQ(heard, cheers);

    const ParticleSystem* burst = lastBurst(level);
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isLoaded());
    EXPECT_EQ(burst->getPosition(), Vec2(384, 512));
    EXPECT_EQ(burst->getZOrder(), 22);

    audio().clearCalls();
    level->Screen_Particle();
    EXPECT_EQ(audio().calls, std::vector<std::string>{"playEffect Partical.mp3"});
    const ParticleSystem* small = lastBurst(level);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getPosition(), Vec2(340, 630));
}

TEST_F(ChromeTest, BurstsDoNotPileUpOverALongPlay) {
    TestLevel* level = start(Level::FaceSpa);
    ParticleSystem* shower = ParticleSystem::create("shower_view1_particle.plist");
    ASSERT_EQ(shower->getDuration(), ParticleSystem::kDurationInfinity);
    level->addChild(shower, 1);

    // Half a minute of play with a burst of each kind every 10 frames: 360 bursts in all.
    size_t most = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        if (frame % 10 == 0) {
            level->Partical();
            level->Screen_Particle();
        }
        step();
        most = std::max(most, particleSystems(level));
    }
    // A burst lives its 0.5 s of emission plus at most 2 s of particle life.
    EXPECT_LE(most, 1 + 2 * (2.5 * 60 / 10 + 1));
    advance(3);
    EXPECT_EQ(particleSystems(level), 1u);  // only the looping shower is left
    EXPECT_EQ(shower->getParent(), level);
}

TEST_F(ChromeTest, AToolSoundPlaysAtMostOncePerPeriodWhileDragging) {
    start(Level::HairSpa);
    advance(1.1);  // past the opening voice
    audio().clearCalls();
    touchDown(300, 600);
    // 2 s of moves, one a frame: the sound at 0, 0.7 and 1.4 s.
    for (int i = 0; i < 120; ++i) touchMove(300, 600 + static_cast<float>(i % 7));
    touchUp(300, 600);
    EXPECT_EQ(audio().countCalls("playEffect shampoo.mp3"), 3u);
}

TEST_F(ChromeTest, AWashWaitsForItsFirstRequestUnlessCancelled) {
    TestLevel* level = start(Level::BackSpa);
    level->Request_Clear_Render(2.5f);
    advance(1.0);
    level->Request_Clear_Render(2.5f);  // the shower still on the back: keeps the first request
    advance(1.55);
    EXPECT_EQ(level->washes, 1);

    level->Request_Clear_Render(2.5f);
    advance(1.0);
    level->Cancel_Clear_Render();  // the finger lifted too early
    advance(3);
    EXPECT_EQ(level->washes, 1);
}

}  // namespace
