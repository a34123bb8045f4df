// The recording audio engine of headless runs and tests stays bounded however long it plays.
#include <gtest/gtest.h>

#include "GameFixture.h"

using namespace engine;

namespace {

// Plays one looping effect and then 100000 one-shot effects, and checks that both the call log and
// the table of effects stay within their limits while the loop and the newest effect are still in
// the table.
class AudioRecorderTest : public testkit::GameFixture {};

TEST_F(AudioRecorderTest, AnHourOfEffectsKeepsOnlyTheLatestCallsAndTheLoops) {
    useResources(testkit::sourceDir() + "/tests/fixtures");
    AudioEngine& a = AudioEngine::instance();
    // Started before the flood, the loop is the oldest entry, so dropping effects by age alone
    // would lose it.
    unsigned loop = a.playEffect("tone.mp3", true);
    for (int i = 0; i < 100000; ++i) a.playEffect("tone.mp3", false);
    EXPECT_LE(audio().calls.size(), RecordingAudioEngine::kMaxCalls);
    EXPECT_EQ(audio().calls.back(), "playEffect tone.mp3");
    EXPECT_LE(audio().effects.size(), RecordingAudioEngine::kMaxEffects);
    EXPECT_EQ(audio().effects.count(loop), 1u) << "a looping effect plays on until stopped";
    EXPECT_EQ(audio().effects.count(audio().lastId), 1u);
}

}  // namespace
