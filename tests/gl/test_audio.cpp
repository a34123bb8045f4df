// The desktop's sound through SDL_mixer: music and effects with ids over SDL's dummy device
// (which plays in real time into nothing), mp3 decoding, a broken file, and no device at all.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "GameFixture.h"
#include "SdlAudioEngine.h"

using namespace engine;

namespace {

// Fixture for the sound tests. A test calls open() to build a real engine on a chosen SDL driver
// and install it as the shared AudioEngine. It then plays through audio(), the general interface,
// and asks the concrete engine that open() returned for details such as isEffectPaused or
// takePeaks.
class SdlAudio : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useResources(testkit::sourceDir() + "/tests/fixtures");
        // An unset variable and an empty one both leave _driverBefore empty, so TearDown unsets
        // the variable in either case.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) _driverBefore = d;
    }
    // The engine is dropped first, while the environment is still the one it was opened in. Only
    // then is the driver put back, so that later tests in the same process see the old setting.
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
        // SDL reads this variable when its audio starts, so it must be set before the engine is
        // built. The 1 lets it replace a value that is already there.
        setenv("SDL_AUDIODRIVER", driver, 1);
        auto engine = std::make_unique<platform::SdlAudioEngine>();
        // The reference is taken before ownership moves away. The engine itself stays where it is
        // on the heap, so the reference is good until another instance is set, at the latest in
        // TearDown.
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
    // Neither a new volume nor a rewind may stop the track, which the check after them confirms.
    audio().setBackgroundMusicVolume(0.25f);
    audio().rewindBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Played once, a track ends by itself.
    audio().playBackgroundMusic("tone.mp3", false);
    // The deadline turns a track that never ends into a failed check instead of a hung test run.
    // The steady clock is used because changes to the system time do not move it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio().isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SdlAudio, EffectsHaveTheirOwnIdsForPauseResumeAndStop) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    // Both calls name the same file at nearly the same moment and differ only in looping, which is
    // enough to give them separate ids.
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
    // The dummy device plays in real time, so the test has to wait for the sound to run out,
    // polling every 20 ms up to the deadline.
    while (sdl.isEffectPlaying(once) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(sdl.isEffectPlaying(once));
    EXPECT_TRUE(sdl.isEffectPlaying(looped));
    // A finished effect's id stays dead even when its mixer channel plays something new.
    unsigned next = audio().playEffect("tone.mp3", true);
    // Stopping with the dead id must do nothing. If an id led straight to a channel number, this
    // call could silence the newer sound that has taken the channel over.
    audio().stopEffect(once);
    EXPECT_TRUE(sdl.isEffectPlaying(next));
    audio().stopEffect(looped);
    EXPECT_FALSE(sdl.isEffectPlaying(looped));
    EXPECT_TRUE(sdl.isEffectPlaying(next));
    audio().stopAllEffects();
    EXPECT_FALSE(sdl.isEffectPlaying(next));

    // Unloading a sound that is playing stops it first; it loads again when next played.
    unsigned again = audio().playEffect("tone.mp3", true);
    // Unloading goes by file name, not by id, so it has to find whatever is sounding from that
    // file.
    audio().unloadEffect("tone.mp3");
    EXPECT_FALSE(sdl.isEffectPlaying(again));
    EXPECT_TRUE(sdl.isEffectPlaying(audio().playEffect("tone.mp3", false)));
    EXPECT_TRUE(logLines().empty());
}

// A full-scale square wave, mono 16-bit 44.1 kHz, as a WAV file.
void writeLoudWav(const std::string& path, int hz, double seconds) {
    // Each mono sample takes two bytes: one second gives 44100 samples and 88200 bytes.
    const uint32_t rate = 44100, n = static_cast<uint32_t>(rate * seconds), bytes = n * 2;
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the bytes in the machine's own order, which fits WAV's little-endian
    // fields on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    u32(36 + bytes);
    f << "WAVEfmt ";
    // In order: chunk length 16, plain PCM, one channel, samples a second, bytes a second, bytes a
    // frame, bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f << "data";
    u32(bytes);
    // The division counts half periods, and odd ones are low. At 220 Hz, sample 100 gives 44000 /
    // 44100 = 0, high, and sample 101 gives 44440 / 44100 = 1, low. For one second at 420 Hz the
    // product stays near 37 million, well inside 32 bits.
    for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>((i * 2 * hz / rate) % 2 ? -32767 : 32767));
}

TEST_F(SdlAudio, TheSameEffectStartedInOneMomentIsHeardOnce) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    unsigned first = audio().playEffect("tone.mp3", false);
    ASSERT_NE(first, 0u);
    // A repeat within the same moment is answered with the id already running, not with 0, so the
    // caller can still pause or stop the sound.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(audio().playEffect("tone.mp3", false), first);
    // Looping is another effect; and a moment later the same one starts anew.
    unsigned looped = audio().playEffect("tone.mp3", true);
    EXPECT_NE(looped, first);
    // The extra 20 ms puts the next call clearly outside the window in which equal requests are
    // merged.
    std::this_thread::sleep_for(std::chrono::milliseconds(platform::SdlAudioEngine::kSameMomentMs + 20));
    unsigned later = audio().playEffect("tone.mp3", false);
    EXPECT_NE(later, first);
    EXPECT_TRUE(sdl.isEffectPlaying(first));
    EXPECT_TRUE(sdl.isEffectPlaying(later));
    audio().stopAllEffects();
}

// A folder with two sounds alike, "line.mp3" a voice line by the list and "noise.mp3" not.
void soundsWithAVoiceLine(const std::string& dir, const std::string& list) {
    // Both names hold the same recording, so only the list can make the engine treat them
    // differently.
    for (const char* name : {"line.mp3", "noise.mp3"})
        std::filesystem::copy_file(testkit::sourceDir() + "/tests/fixtures/tone.mp3", dir + "/" + name);
    // An empty list means no voices.txt at all, which is not the same as a file that names
    // nothing. The temporary stream closes at the end of the statement, so the text is on disk
    // when the function returns.
    if (!list.empty()) std::ofstream(dir + "/voices.txt") << list;
}

TEST_F(SdlAudio, AVoiceLineAskedForAgainWhileItPlaysGoesOnAndIsHeardOnce) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    // The comment line and the Windows line ends are deliberate input: the name must still match
    // "line.mp3" without its carriage return.
    soundsWithAVoiceLine(_tmpDir, "# the voice lines\r\nline.mp3\r\n");
    useResources(_tmpDir);
    unsigned line = audio().playEffect("line.mp3", false), noise = audio().playEffect("noise.mp3", false);
    ASSERT_NE(line, 0u);
    // Past the same-moment window, an equal id can come only from the rule for voice lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(platform::SdlAudioEngine::kSameMomentMs + 20));
    EXPECT_EQ(audio().playEffect("line.mp3", false), line);
    // Asking for a loop does not get round the rule, unlike the same-moment rule, where a looping
    // request is a separate effect.
    EXPECT_EQ(audio().playEffect("line.mp3", true), line);
    EXPECT_NE(audio().playEffect("noise.mp3", false), noise);  // not a voice line: it starts again
    audio().pauseEffect(line);
    // A paused line still counts as being said, so it is neither restarted nor doubled.
    EXPECT_EQ(audio().playEffect("line.mp3", false), line);
    audio().resumeEffect(line);
    // At most 300 waits of 10 ms, about three seconds, for the line to end.
    for (int i = 0; i < 300 && sdl.isEffectPlaying(line); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(sdl.isEffectPlaying(line));
    unsigned again = audio().playEffect("line.mp3", false);  // over: it is said anew
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, line);
    EXPECT_TRUE(logLines().empty());
    audio().stopAllEffects();
}

TEST_F(SdlAudio, WithoutAListOfVoiceLinesEverySoundPlaysAsAskedAndTheLogSaysSoOnce) {
    ASSERT_TRUE(open("dummy").hasDevice());
    soundsWithAVoiceLine(_tmpDir, "");
    useResources(_tmpDir);
    unsigned first = audio().playEffect("line.mp3", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(platform::SdlAudioEngine::kSameMomentMs + 20));
    EXPECT_NE(audio().playEffect("line.mp3", false), first);
    EXPECT_NE(audio().playEffect("noise.mp3", false), 0u);
    // Three sounds were played without a list, yet only one line is logged.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("audio: no list of voice lines (voices.txt)", 0), 0u) << logLines()[0];
    audio().stopAllEffects();
}

TEST_F(SdlAudio, LoudEffectsTogetherNeverClip) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    useResources(_tmpDir);
    // A list that names nothing keeps the message about a missing list out of the log, which must
    // be empty at the end.
    std::ofstream(_tmpDir + "/voices.txt") << "# none of these is a voice line\n";
    // Six files at 220 to 420 Hz in steps of 40. Separate names keep the same-moment rule from
    // merging them into one sound.
    for (int k = 0; k < 6; ++k) writeLoudWav(_tmpDir + "/loud" + std::to_string(k) + ".wav", 220 + 40 * k, 1.0);
    sdl.takePeaks();
    for (int k = 0; k < 6; ++k) ASSERT_NE(audio().playEffect("loud" + std::to_string(k) + ".wav", false), 0u);
    // Long enough for the device to mix some of the sound, and well short of the waves' one
    // second.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    platform::SdlAudioEngine::Peaks p = sdl.takePeaks();
    // Six full-scale waves could add up to 6.0, so a peak above 2.0 shows that they really
    // overlap. The lower bound on the heard peak rules out passing by near silence.
    EXPECT_GT(p.mixed, 2.0f);  // the summed mix is far over full scale...
    EXPECT_GT(p.heard, 0.5f);
    EXPECT_LE(p.heard, 0.97f + 1e-4f);  // ...and what is heard stays under it
    audio().stopAllEffects();
    EXPECT_TRUE(logLines().empty());
}

// The face spa's tweezer asks for its snip 11 times in 0.2 s (the replay's trace) over the music.
TEST_F(SdlAudio, TheTweezersSnipsOverTheMusicStayUnderFullScale) {
    platform::SdlAudioEngine& sdl = open("dummy");
    ASSERT_TRUE(sdl.hasDevice());
    useResources(testkit::sourceDir() + "/Resources");
    audio().playBackgroundMusic("MAIN SCREEN.mp3", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sdl.takePeaks();
    auto start = std::chrono::steady_clock::now();
    std::set<unsigned> heard;
    // Offsets in milliseconds from one common start, so a late wake-up does not push back the
    // later snips. The pairs at 50, 100 and 150 are asked for back to back.
    for (int ms : {0, 17, 50, 50, 100, 100, 117, 150, 150, 167, 200}) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
        heard.insert(audio().playEffect("scissor.mp3", false));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    platform::SdlAudioEngine::Peaks p = sdl.takePeaks();
    std::printf("snips heard %zu of 11; mix peak %.3f before the limiter, %.3f after\n", heard.size(),
                static_cast<double>(p.mixed), static_cast<double>(p.heard));
    // Merged requests return an id already in the set, so fewer than 11 ids means that at least
    // one snip was merged.
    EXPECT_LT(heard.size(), 11u);
    EXPECT_LE(p.heard, 0.97f + 1e-4f);
    audio().stopAllEffects();
    audio().stopBackgroundMusic(true);
}

TEST_F(SdlAudio, SoundThatDoesNotDecodeIsSilenceAndOneLogLine) {
    ASSERT_TRUE(open("dummy").hasDevice());
    std::ofstream(_tmpDir + "/broken.mp3") << "this is not a sound";
    useResources(_tmpDir);
    EXPECT_EQ(audio().playEffect("broken.mp3", false), 0u);
    EXPECT_EQ(audio().playEffect("broken.mp3", true), 0u);
    audio().playBackgroundMusic("broken.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Two effects and one music request fail on the same file, but it is reported once.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("audio: cannot decode sound \"broken.mp3\"", 0), 0u) << logLines()[0];
}

TEST_F(SdlAudio, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    EXPECT_FALSE(open("no-such-driver").hasDevice());
    EXPECT_EQ(audio().playEffect("tone.mp3", false), 0u);
    audio().playBackgroundMusic("tone.mp3", true);
    // These calls have nothing to act on and must neither crash nor add to the log.
    audio().pauseAllEffects();
    audio().setEffectsVolume(0.5f);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    ASSERT_EQ(logLines().size(), 1u);
    // Only the start of the line is compared, since the text in the brackets is left open.
    EXPECT_EQ(logLines()[0].rfind("audio: no sound device (", 0), 0u) << logLines()[0];
    EXPECT_NE(logLines()[0].find("the game plays silently"), std::string::npos);
}

}  // namespace
