/*
 * Passes each sound call to the one shared audio engine and flips the sound switch. The class
 * keeps no state of its own: the switch lives in the global `music`, which only toggleSoundSwitch
 * reads here, so the play calls go ahead whatever it says.
 */
#include "shared/VelSound.h"

#include "shared/GameState.h"
#include "engine.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
}  // namespace

void VelSound::applyPreloadMusic(const std::string& file) { audio().preloadBackgroundMusic(file); }
void VelSound::playMusic(const std::string& file, bool loop) { audio().playBackgroundMusic(file, loop); }
void VelSound::stopMusic(bool release) { audio().stopBackgroundMusic(release); }
void VelSound::pauseMusic() { audio().pauseBackgroundMusic(); }
void VelSound::resumeMusic() { audio().resumeBackgroundMusic(); }
void VelSound::rewindMusic() { audio().rewindBackgroundMusic(); }
bool VelSound::checkPlayMusic() { return audio().willPlayBackgroundMusic(); }
bool VelSound::checkMusicPlaying() { return audio().isBackgroundMusicPlaying(); }
float VelSound::fetchMusicVolume() { return audio().getBackgroundMusicVolume(); }
void VelSound::applyMusicVolume(float v) { audio().setBackgroundMusicVolume(v); }
float VelSound::fetchEffectsVolume() { return audio().getEffectsVolume(); }
void VelSound::applyEffectsVolume(float v) { audio().setEffectsVolume(v); }
unsigned VelSound::playEffect(const std::string& file, bool loop) { return audio().playEffect(file, loop); }
void VelSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void VelSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void VelSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void VelSound::pauseAllEffects() { audio().pauseAllEffects(); }
void VelSound::resumeAllEffects() { audio().resumeAllEffects(); }
void VelSound::stopAllEffects() { audio().stopAllEffects(); }
void VelSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void VelSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }

// Any value of `music` other than 1 counts as off. From 1, a call with 0.5 sets `music` to 0 and
// the music volume to 0; the next such call sets them to 1 and 0.5. The returned names are string
// literals, so the caller must not free them.
const char* VelSound::toggleSoundSwitch(float musicVolumeWhenOn) {
    if (music == 1) {
        music = 0;
        // Turns the volume down without stopping or pausing the track, so switching on needs only
        // a volume and no new playMusic.
        applyMusicVolume(0);
        return "sound-off.png";
    }
    music = 1;
    applyMusicVolume(musicVolumeWhenOn);
    applyEffectsVolume(1);
    return "sound-on.png";
}
