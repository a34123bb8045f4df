#pragma once
// The game's sound calls, each one a direct forward to the audio engine, and the sound switch.
#include <string>

class VelSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void playMusic(const std::string& file) { playMusic(file, false); }
    static void stopMusic(bool release);
    static void stopMusic() { stopMusic(false); }
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float v);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float v);
    static unsigned playEffect(const std::string& file, bool loop);
    static unsigned playEffect(const std::string& file) { return playEffect(file, false); }
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);

    // Every sound button flips `music` this way. Off silences the music only (tool noises and voices
    // still play); on brings the music back at the button's screen volume and the effects at full.
    // Returns the button's new picture, "sound-off.png" or "sound-on.png".
    static const char* toggleSoundSwitch(float musicVolumeWhenOn);
};
