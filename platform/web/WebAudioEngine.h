#pragma once
// The page's sound: Web Audio plays the one music track and the effects, the browser decoding the
// mp3 files. Browsers keep a page silent until the first touch or key; music asked for before then
// starts at that touch, effects from before it are dropped rather than all sounding at once. The
// sounds come with the rest of the Resources, after the first frame: music asked for before its
// file has arrived starts when it does. A voice line asked for again while it still plays (or is
// paused) goes on as it was (VoiceLines).
#include <string>

#include "VoiceLines.h"
#include "services/AudioEngine.h"

namespace platform {

class WebAudioEngine : public engine::AudioEngine {
public:
    WebAudioEngine();

protected:
    void doPreloadMusic(const std::string& file) override;
    void doPlayMusic(const std::string& file, bool loop) override;
    void doStopMusic(bool release) override;
    void doPauseMusic() override;
    void doResumeMusic() override;
    void doRewindMusic() override;
    bool doIsMusicPlaying() override;
    void doSetMusicVolume(float v) override;
    void doSetEffectsVolume(float v) override;
    unsigned doPlayEffect(const std::string& file, bool loop) override;
    void doPauseEffect(unsigned id) override;
    void doResumeEffect(unsigned id) override;
    void doStopEffect(unsigned id) override;
    void doPauseAllEffects() override;
    void doResumeAllEffects() override;
    void doStopAllEffects() override;
    void doPreloadEffect(const std::string& file) override;
    void doUnloadEffect(const std::string& file) override;
    // A sound of the Resources still coming is asked for as if there (the page plays it on arrival).
    bool available(const std::string& file) override;

private:
    unsigned _nextId = 0;
    VoiceLines _voices;
};

}  // namespace platform
