/*
 * Passes the engine's sound calls on to the page's script, which does the playing. Files go over
 * as full paths, and effects are steered afterwards by number. The only state kept here is the
 * effect counter and the list of voice lines, which decides whether a repeated effect may start
 * over.
 */
#include "WebAudioEngine.h"

#include "services/FileUtils.h"

// Implemented in web_audio.js.
extern "C" {
void sorvane_audio_init(float musicVolume, float effectsVolume);
void sorvane_audio_load(const char* path);
void sorvane_audio_unload(const char* path);
void sorvane_audio_music_play(const char* path, int loop);
void sorvane_audio_music_stop();
void sorvane_audio_music_pause();
void sorvane_audio_music_resume();
void sorvane_audio_music_rewind();
int sorvane_audio_music_playing();
int sorvane_audio_coming(const char* path);
void sorvane_audio_music_volume(float v);
void sorvane_audio_effects_volume(float v);
// Returns the id of the effect heard: a voice line still playing goes on under its own id.
unsigned sorvane_audio_effect_play(unsigned id, const char* path, int loop, int voiceLine);
// `what`: 0 pause, 1 resume, 2 stop; id 0 means every effect.
void sorvane_audio_effect_control(unsigned id, int what);
}

namespace platform {
namespace {
// Loading, playing, unloading and asking after a sound all go through here, so the script sees one
// spelling of each file.
std::string path(const std::string& file) { return engine::FileUtils::fullPath(file); }
enum { kPause = 0, kResume = 1, kStop = 2 };
}  // namespace

// The base class is built first, so its volumes are already set when the script gets them.
WebAudioEngine::WebAudioEngine() { sorvane_audio_init(_musicVolume, _effectsVolume); }

bool WebAudioEngine::available(const std::string& file) {
    // A sound still on its way counts as available; only for others does the base class decide.
    return sorvane_audio_coming(path(file).c_str()) != 0 || AudioEngine::available(file);
}

void WebAudioEngine::doPreloadMusic(const std::string& file) { sorvane_audio_load(path(file).c_str()); }
void WebAudioEngine::doPlayMusic(const std::string& file, bool loop) {
    sorvane_audio_music_play(path(file).c_str(), loop ? 1 : 0);
}
// The release flag is dropped: the script is told to stop either way.
void WebAudioEngine::doStopMusic(bool) { sorvane_audio_music_stop(); }
void WebAudioEngine::doPauseMusic() { sorvane_audio_music_pause(); }
void WebAudioEngine::doResumeMusic() { sorvane_audio_music_resume(); }
void WebAudioEngine::doRewindMusic() { sorvane_audio_music_rewind(); }
bool WebAudioEngine::doIsMusicPlaying() { return sorvane_audio_music_playing() != 0; }
void WebAudioEngine::doSetMusicVolume(float v) { sorvane_audio_music_volume(v); }
void WebAudioEngine::doSetEffectsVolume(float v) { sorvane_audio_effects_volume(v); }

unsigned WebAudioEngine::doPlayEffect(const std::string& file, bool loop) {
    // The list comes with the rest of the Resources, as the sounds do: it is not read before.
    bool voice = sorvane_audio_coming(path(VoiceLines::kList).c_str()) == 0 && _voices.contains(file);
    return sorvane_audio_effect_play(++_nextId, path(file).c_str(), loop ? 1 : 0, voice ? 1 : 0);
}
void WebAudioEngine::doPauseEffect(unsigned id) { sorvane_audio_effect_control(id, kPause); }
void WebAudioEngine::doResumeEffect(unsigned id) { sorvane_audio_effect_control(id, kResume); }
void WebAudioEngine::doStopEffect(unsigned id) { sorvane_audio_effect_control(id, kStop); }
void WebAudioEngine::doPauseAllEffects() { sorvane_audio_effect_control(0, kPause); }
void WebAudioEngine::doResumeAllEffects() { sorvane_audio_effect_control(0, kResume); }
void WebAudioEngine::doStopAllEffects() { sorvane_audio_effect_control(0, kStop); }
void WebAudioEngine::doPreloadEffect(const std::string& file) { sorvane_audio_load(path(file).c_str()); }
void WebAudioEngine::doUnloadEffect(const std::string& file) { sorvane_audio_unload(path(file).c_str()); }

}  // namespace platform
