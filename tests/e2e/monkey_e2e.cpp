// A restless child: random taps, drags, swipes and back presses all over every screen for ten
// minutes of play, under the sanitizers. Nothing may crash, and bursts must not pile up.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "AppDelegate.h"
#include "ChildPlay.h"
#include "shared/GameState.h"

using namespace engine;

namespace {

size_t countParticleSystems(const Node* n) {
    size_t count = dynamic_cast<const ParticleSystem*>(n) ? 1 : 0;
    for (const Node* c : n->getChildren()) count += countParticleSystems(c);
    return count;
}

class Monkey : public testkit::ChildPlay {};

TEST_F(Monkey, RandomPlayOnEveryScreenNeverBreaksTheGame) {
    // First run: of the levels only the face spa opens (the others are placeholders for now).
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    std::mt19937 rng(20261223);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    size_t mostBursts = 0;
    while (now() < 600) {
        int what = static_cast<int>(uniform(0, 100));
        Vec2 p{uniform(0, 768), uniform(0, 1024)};
        if (what < 40) {
            tap(p.x, p.y);
        } else if (what < 80) {  // a drag from the tool panel up over the character
            press({p.x, uniform(20, 300)});
            for (int i = 0; i < 12; ++i) moveTo({uniform(0, 768), uniform(0, 1024)}, 25);
            letGo();
        } else if (what < 95) {
            swipePanel(uniform(0, 1) < 0.5f, uniform(15, 280));
        } else if (what < 97) {
            back();
        } else {
            // Off to the background and back now and then.
            app.applicationDidEnterBackground();
            step(10);
            app.applicationWillEnterForeground();
        }
        advance(uniform(0, 0.3f));
        ASSERT_NE(running(), nullptr);
        mostBursts = std::max(mostBursts, countParticleSystems(running()));
    }
    // It got around (the face spa included), and finished bursts left each scene.
    std::vector<std::string> scenes = trace("scene");
    EXPECT_GE(scenes.size(), 5u);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "FaceSpa"), scenes.end());
    EXPECT_LT(mostBursts, 400u);
}

}  // namespace
