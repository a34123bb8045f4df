#pragma once
// One background music track and sound effects with ids. The public calls write the trace's
// audio channel and check the file exists (a missing one is silence and one log line), then hand
// over to the backend: SDL_mixer on the desktop, a recorder in tests and headless runs.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static AudioEngine& instance();
    static void setInstance(std::unique_ptr<AudioEngine> engine);
    virtual ~AudioEngine() = default;

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool release);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float v);
    float getEffectsVolume();
    void setEffectsVolume(float v);
    unsigned playEffect(const std::string& file, bool loop);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

protected:
    virtual void doPreloadMusic(const std::string& file) = 0;
    virtual void doPlayMusic(const std::string& file, bool loop) = 0;
    virtual void doStopMusic(bool release) = 0;
    virtual void doPauseMusic() = 0;
    virtual void doResumeMusic() = 0;
    virtual void doRewindMusic() = 0;
    virtual bool doIsMusicPlaying() = 0;
    virtual void doSetMusicVolume(float v) = 0;
    virtual void doSetEffectsVolume(float v) = 0;
    // Backends get file names as the game gave them (FileUtils::fullPath finds them).
    // Returns the effect's id (ids start at 1; 0 for "nothing played").
    virtual unsigned doPlayEffect(const std::string& file, bool loop) = 0;
    virtual void doPauseEffect(unsigned id) = 0;
    virtual void doResumeEffect(unsigned id) = 0;
    virtual void doStopEffect(unsigned id) = 0;
    virtual void doPauseAllEffects() = 0;
    virtual void doResumeAllEffects() = 0;
    virtual void doStopAllEffects() = 0;
    virtual void doPreloadEffect(const std::string& file) = 0;
    virtual void doUnloadEffect(const std::string& file) = 0;

    // Whether the file is there; logs a missing one once. A platform whose files arrive while the
    // game runs (the browser's) also counts one that is on its way.
    virtual bool available(const std::string& file);

    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    bool _musicRequested = false;

private:
    std::set<std::string> _reportedMissing;
};

// Plays nothing; remembers what it was asked and what would be playing.
class RecordingAudioEngine : public AudioEngine {
public:
    struct Effect {
        std::string file;
        bool loop;
        bool paused;
    };
    static constexpr size_t kMaxCalls = 8192;
    static constexpr size_t kMaxEffects = 256;
    std::vector<std::string> calls;  // "playEffect Other button.mp3" and the like; the latest few thousand
    std::string musicFile;
    bool musicPlaying = false;
    bool musicPaused = false;
    bool musicLoop = false;
    std::map<unsigned, Effect> effects;  // the ones playing or paused (looping, or not yet over)
    unsigned lastId = 0;

    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }
    size_t countCalls(const std::string& prefix) const;
    void clearCalls() { calls.clear(); }

protected:
    void record(std::string call);
    void doPreloadMusic(const std::string& file) override;
    void doPlayMusic(const std::string& file, bool loop) override;
    void doStopMusic(bool release) override;
    void doPauseMusic() override;
    void doResumeMusic() override;
    void doRewindMusic() override;
    bool doIsMusicPlaying() override { return musicPlaying && !musicPaused; }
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
};

}  // namespace engine
