// The desktop's sound through SDL_mixer: music and effects with ids over SDL's dummy device
// (which plays in real time into nothing), mp3 decoding, a broken file, and no device at all.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "GameFixture.h"
#include "SdlAudioEngine.h"

using namespace engine;

namespace {

class SdlAudio : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useResources(testkit::sourceDir() + "/tests/fixtures");
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) _driverBefore = d;
    }
    void TearDown() override {
        AudioEngine::setInstance(nullptr);
        if (_driverBefore.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", _driverBefore.c_str(), 1);
        GameFixture::TearDown();
    }
    // Opens the mixer on the named SDL audio driver.
    platform::SdlAudioEngine& open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto engine = std::make_unique<platform::SdlAudioEngine>();
        platform::SdlAudioEngine& e = *engine;
        AudioEngine::setInstance(std::move(engine));
        return e;
    }
    static AudioEngine& audio() { return AudioEngine::instance(); }

private:
    std::string _driverBefore;
};

TEST_F(SdlAudio, MusicPlaysPausesResumesAndStops) {
    ASSERT_TRUE(open("dummy").hasDevice());
    audio().playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().setBackgroundMusicVolume(0.25f);
    audio().rewindBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Played once, a track ends by itself.
    audio().playBackgroundMusic("tone.mp3", false);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio().isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SdlAudio, EffectsHaveTheirOwnIdsForPauseResumeAndStop) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    unsigned looped = audio().playEffect("tone.mp3", true);
    unsigned once = audio().playEffect("tone.mp3", false);
    ASSERT_NE(looped, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(looped, once);
    EXPECT_TRUE(sdl.isEffectPlaying(looped));
    EXPECT_TRUE(sdl.isEffectPlaying(once));

    audio().pauseEffect(looped);
    EXPECT_TRUE(sdl.isEffectPaused(looped));
    EXPECT_FALSE(sdl.isEffectPaused(once));
    audio().resumeEffect(looped);
    EXPECT_FALSE(sdl.isEffectPaused(looped));
    audio().pauseAllEffects();
    EXPECT_TRUE(sdl.isEffectPaused(looped));
    EXPECT_TRUE(sdl.isEffectPaused(once));
    audio().resumeAllEffects();
    EXPECT_FALSE(sdl.isEffectPaused(once));

    // The one-shot ends by itself; the loop goes on until stopped.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sdl.isEffectPlaying(once) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(sdl.isEffectPlaying(once));
    EXPECT_TRUE(sdl.isEffectPlaying(looped));
    // A finished effect's id stays dead even when its mixer channel plays something new.
    unsigned next = audio().playEffect("tone.mp3", true);
    audio().stopEffect(once);
    EXPECT_TRUE(sdl.isEffectPlaying(next));
    audio().stopEffect(looped);
    EXPECT_FALSE(sdl.isEffectPlaying(looped));
    EXPECT_TRUE(sdl.isEffectPlaying(next));
    audio().stopAllEffects();
    EXPECT_FALSE(sdl.isEffectPlaying(next));

    // Unloading a sound that is playing stops it first; it loads again when next played.
    unsigned again = audio().playEffect("tone.mp3", true);
    audio().unloadEffect("tone.mp3");
    EXPECT_FALSE(sdl.isEffectPlaying(again));
    EXPECT_TRUE(sdl.isEffectPlaying(audio().playEffect("tone.mp3", false)));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SdlAudio, SoundThatDoesNotDecodeIsSilenceAndOneLogLine) {
    ASSERT_TRUE(open("dummy").hasDevice());
    std::ofstream(_tmpDir + "/broken.mp3") << "this is not a sound";
    useResources(_tmpDir);
    EXPECT_EQ(audio().playEffect("broken.mp3", false), 0u);
    EXPECT_EQ(audio().playEffect("broken.mp3", true), 0u);
    audio().playBackgroundMusic("broken.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("audio: cannot decode sound \"broken.mp3\"", 0), 0u) << logLines()[0];
}

TEST_F(SdlAudio, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    EXPECT_FALSE(open("no-such-driver").hasDevice());
    EXPECT_EQ(audio().playEffect("tone.mp3", false), 0u);
    audio().playBackgroundMusic("tone.mp3", true);
    audio().pauseAllEffects();
    audio().setEffectsVolume(0.5f);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("audio: no sound device (", 0), 0u) << logLines()[0];
    EXPECT_NE(logLines()[0].find("the game plays silently"), std::string::npos);
}

}  // namespace
