/*
 * Plays the engine's music and effects through SDL_mixer. One music track is held at a time, while
 * decoded effects stay in a cache by file name until they are unloaded. Each mixer channel has a
 * record of the effect id, sound, loop flag and start time last given to it, and the calls that
 * take an id look the channel up there. If the device cannot be opened, _open stays false and the
 * calls do nothing, so the game runs on silently. When the mix is in float stereo, a limiter runs
 * on it in the audio thread.
 */
#include "SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "services/FileUtils.h"

namespace platform {
namespace {
constexpr int kChannels = 32;
// Maps 0..1 to the mixer's 0..128, clamping what lies outside: 0.5 gives 64 and 1.5 gives 128.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }


// The sound libraries print their probing of every device straight to stderr (ALSA: ten lines on
// a machine without a card). Unless asked to be verbose, that goes nowhere; the outcome is logged.
class QuietStderr {
public:
    explicit QuietStderr(bool on) {
        if (!on) return;
        // Text already buffered belongs to the real stderr, so it goes out before the switch.
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy stderr could not be brought back, so then it is left as it is.
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (_saved < 0) return;
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    // -1 means nothing was redirected and the destructor has nothing to restore.
    int _saved = -1;
};

bool openDevice(bool quiet) {
    // Lives until the function returns, so both calls below are covered and stderr is back before
    // the caller logs the result.
    QuietStderr hush(quiet);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
}
}  // namespace

// A peak limiter on the float mix (stereo frames): the gain drops at once to keep every sample
// under the ceiling and recovers over about 80 ms. Runs on SDL's audio thread.
struct SdlAudioEngine::Limiter {
    static constexpr float kCeiling = 0.97f;
    // The share of the missing gain won back per frame. At 44100 Hz, 0.08 s is 3528 frames and the
    // factor about 0.00028, so after 80 ms some 63% of the gap to full gain is closed.
    explicit Limiter(int rate) : release(1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(rate)))) {}
    float gain = 1.0f;
    const float release;  // per-frame recovery factor
    // Atomic because the audio thread writes them while takePeaks() reads them from outside it;
    // they hold the peak before and after limiting.
    std::atomic<float> mixedPeak{0.0f}, heardPeak{0.0f};
};

namespace {
void limit(void* data, Uint8* stream, int bytes) {
    auto& l = *static_cast<SdlAudioEngine::Limiter*>(data);
    auto* s = reinterpret_cast<float*>(stream);
    // A frame is two floats, 8 bytes: a buffer of 8192 bytes holds 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    float mixed = l.mixedPeak.load(), heard = l.heardPeak.load();
    for (int f = 0; f < frames; ++f) {
        float& a = s[2 * f];
        float& b = s[2 * f + 1];
        float peak = std::max(std::fabs(a), std::fabs(b));
        mixed = std::max(mixed, peak);
        // Recovery comes before the check, so the gain it adds cannot lift this frame over the
        // ceiling. With a peak of 1.94 the gain falls to 0.97 / 1.94 = 0.5, then creeps back
        // towards 1.
        l.gain += (1.0f - l.gain) * l.release;
        if (peak * l.gain > SdlAudioEngine::Limiter::kCeiling) l.gain = SdlAudioEngine::Limiter::kCeiling / peak;
        // Both sides get the same gain, which keeps the stereo balance.
        a *= l.gain;
        b *= l.gain;
        heard = std::max(heard, peak * l.gain);
    }
    l.mixedPeak.store(mixed);
    l.heardPeak.store(heard);
}
}  // namespace

SdlAudioEngine::SdlAudioEngine(bool quietProbing) {
    // Float samples: the mixer's sum is not clamped, so the limiter can bring it down unclipped.
    if (!openDevice(quietProbing)) {
        engine::log("audio: no sound device (%s); the game plays silently", SDL_GetError());
        // SDL's audio may have started even though the mixer did not open. It is shut down here
        // because the destructor returns early when _open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) engine::log("audio: no mp3 decoder (%s)", Mix_GetError());
    _open = true;
    Mix_AllocateChannels(kChannels);
    // Indexed by mixer channel, so their length must match the number of channels allocated. Owner
    // 0 means no effect, the same value doPlayEffect() returns when nothing plays.
    _channelOwner.assign(kChannels, 0);
    _channelChunk.assign(kChannels, nullptr);
    _channelLoops.assign(kChannels, false);
    _channelStartMs.assign(kChannels, 0);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another spec than the one asked for, and limit() reads the buffer
    // as pairs of floats, so it is attached only when that holds.
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels == 2) {
        _limiter = std::make_unique<Limiter>(rate);
        Mix_SetPostMix(limit, _limiter.get());
    } else {
        engine::log("audio: the device mixes in another format; loud moments may clip");
    }
    Mix_VolumeMusic(mixVolume(_musicVolume));
    Mix_Volume(-1, mixVolume(_effectsVolume));
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!_open) return;
    Mix_SetPostMix(nullptr, nullptr);  // before the limiter it reads goes
    // Playback stops before the sounds are freed, and they are freed before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : _chunks) Mix_FreeChunk(c);
    if (_music) Mix_FreeMusic(_music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlAudioEngine::music(const std::string& file) {
    if (_music && file == _musicFile) return _music;
    // A file that failed once is not read or logged again. The list is shared with chunk(), so a
    // failure as music also rules the file out as an effect.
    if (std::find(_undecodable.begin(), _undecodable.end(), file) != _undecodable.end()) return nullptr;
    // Loaded before the old track is let go, so a file that cannot be decoded leaves the current
    // music playing.
    Mix_Music* m = Mix_LoadMUS(engine::FileUtils::fullPath(file).c_str());
    if (!m) {
        _undecodable.push_back(file);
        engine::log("audio: cannot decode sound \"%s\" (%s)", file.c_str(), Mix_GetError());
        return nullptr;
    }
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    _music = m;
    _musicFile = file;
    return m;
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    if (auto it = _chunks.find(file); it != _chunks.end()) return it->second;
    if (std::find(_undecodable.begin(), _undecodable.end(), file) != _undecodable.end()) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(engine::FileUtils::fullPath(file).c_str());
    if (!c) {
        _undecodable.push_back(file);
        engine::log("audio: cannot decode sound \"%s\" (%s)", file.c_str(), Mix_GetError());
        return nullptr;
    }
    _chunks[file] = c;
    return c;
}

// The record outlives the sound, so an id counts only while its channel still plays; a paused
// channel does. Returning -1 when closed also keeps the empty records from being indexed, and
// spares the callers their own check.
int SdlAudioEngine::channelOf(unsigned id) const {
    if (!_open || id == 0) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (_channelOwner[static_cast<size_t>(c)] == id && Mix_Playing(c)) return c;
    return -1;
}

SdlAudioEngine::Peaks SdlAudioEngine::takePeaks() {
    // Without a limiter nothing is measured.
    if (!_limiter) return {};
    return {_limiter->mixedPeak.exchange(0.0f), _limiter->heardPeak.exchange(0.0f)};
}

bool SdlAudioEngine::isEffectPaused(unsigned id) const {
    int c = channelOf(id);
    return c >= 0 && Mix_Paused(c);
}

// With only one track held, preloading a different one stops the music now playing.
void SdlAudioEngine::doPreloadMusic(const std::string& file) {
    if (_open) music(file);
}

void SdlAudioEngine::doPlayMusic(const std::string& file, bool loop) {
    if (!_open) return;
    // For music the count is the number of plays, with -1 for endless; for effects below it is the
    // number of extra repeats, so once is 0.
    if (Mix_Music* m = music(file)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudioEngine::doStopMusic(bool release) {
    if (!_open) return;
    Mix_HaltMusic();
    // Without `release` the track stays loaded, and playing it again needs no decoding.
    if (release && _music) {
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicFile.clear();
    }
}

void SdlAudioEngine::doPauseMusic() {
    if (_open) Mix_PauseMusic();
}
void SdlAudioEngine::doResumeMusic() {
    if (_open) Mix_ResumeMusic();
}
void SdlAudioEngine::doRewindMusic() {
    if (_open && Mix_PlayingMusic()) Mix_RewindMusic();
}
// The mixer still counts paused music as playing, so the pause is checked as well.
bool SdlAudioEngine::doIsMusicPlaying() { return _open && Mix_PlayingMusic() && !Mix_PausedMusic(); }
void SdlAudioEngine::doSetMusicVolume(float v) {
    if (_open) Mix_VolumeMusic(mixVolume(v));
}
void SdlAudioEngine::doSetEffectsVolume(float v) {
    if (_open) Mix_Volume(-1, mixVolume(v));
}

unsigned SdlAudioEngine::doPlayEffect(const std::string& file, bool loop) {
    if (!_open) return 0;
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    unsigned long long now = SDL_GetTicks64();
    bool voice = _voices.contains(file);
    for (int ch = 0; ch < kChannels; ++ch) {
        auto i = static_cast<size_t>(ch);
        // A finished channel keeps its record, so a matching sound counts only while the channel
        // is playing.
        if (_channelChunk[i] != c || !Mix_Playing(ch)) continue;
        // A voice line still playing goes on; anything else already sounding from this very moment
        // is heard once.
        if (voice || (_channelLoops[i] == loop && now - _channelStartMs[i] < kSameMomentMs)) return _channelOwner[i];
    }
    // -1 lets the mixer choose a free channel.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one stays silent
    Mix_Volume(channel, mixVolume(_effectsVolume));
    auto i = static_cast<size_t>(channel);
    _channelOwner[i] = ++_nextId;
    _channelChunk[i] = c;
    _channelLoops[i] = loop;
    _channelStartMs[i] = now;
    return _nextId;
}

void SdlAudioEngine::doPauseEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Pause(c);
}
void SdlAudioEngine::doResumeEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Resume(c);
}
void SdlAudioEngine::doStopEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}
void SdlAudioEngine::doPauseAllEffects() {
    // Channel -1 stands for every channel.
    if (_open) Mix_Pause(-1);
}
void SdlAudioEngine::doResumeAllEffects() {
    if (_open) Mix_Resume(-1);
}
void SdlAudioEngine::doStopAllEffects() {
    if (_open) Mix_HaltChannel(-1);
}

void SdlAudioEngine::doPreloadEffect(const std::string& file) {
    if (_open) chunk(file);
}

void SdlAudioEngine::doUnloadEffect(const std::string& file) {
    // Only a cached sound can be unloaded; one that was never loaded or failed to decode has no
    // entry. Playing the file later decodes it again through chunk().
    auto it = _chunks.find(file);
    if (!_open || it == _chunks.end()) return;
    // The mixer must not read a freed sound: its channels stop first.
    for (int c = 0; c < kChannels; ++c)
        if (_channelChunk[static_cast<size_t>(c)] == it->second) {
            Mix_HaltChannel(c);
            // Clearing the record keeps later calls from comparing against the freed sound or
            // finding a channel by its old id.
            _channelChunk[static_cast<size_t>(c)] = nullptr;
            _channelOwner[static_cast<size_t>(c)] = 0;
        }
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

}  // namespace platform
