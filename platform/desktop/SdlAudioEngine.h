#pragma once
// The desktop's sound: SDL_mixer plays the one music track and the effects (mp3 decoded). A
// machine without a sound device plays nothing and says so once in the log.
// The same effect started again within kSameMomentMs while it plays is heard once (a tool noise
// started by several touch events in one moment must not stack up), a voice line asked for again
// while it still plays (or is paused) goes on as it was (VoiceLines), and the mix is summed in float
// and limited below full scale, so it never clips.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VoiceLines.h"
#include "services/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlAudioEngine : public engine::AudioEngine {
public:
    // quietProbing: the sound libraries' own device probing prints nothing.
    explicit SdlAudioEngine(bool quietProbing = true);
    ~SdlAudioEngine() override;
    bool hasDevice() const { return _open; }
    // Whether effect `id` is still sounding (or paused), and whether it is paused.
    bool isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }
    bool isEffectPaused(unsigned id) const;
    // The highest sample of the summed mix before and after the limiter since the last call.
    struct Peaks {
        float mixed = 0, heard = 0;
    };
    Peaks takePeaks();
    static constexpr unsigned kSameMomentMs = 30;
    struct Limiter;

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

private:
    Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    // The mixer channel still playing effect `id`, or -1.
    int channelOf(unsigned id) const;

    bool _open = false;
    std::string _musicFile;
    Mix_Music* _music = nullptr;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::vector<std::string> _undecodable;
    std::vector<unsigned> _channelOwner;  // effect id per mixer channel
    std::vector<Mix_Chunk*> _channelChunk;
    std::vector<bool> _channelLoops;
    std::vector<unsigned long long> _channelStartMs;
    unsigned _nextId = 0;
    VoiceLines _voices;
    std::unique_ptr<Limiter> _limiter;  // on the mix while the device mixes in float
};

}  // namespace platform
