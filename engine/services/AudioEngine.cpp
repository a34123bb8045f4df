/*
 * Splits audio into a public front and the do... hooks of a concrete engine. The public calls that
 * control sound write a trace line, update the volumes or the music request where needed, and then
 * pass on to a hook; plays and preloads of a file that cannot be found stop before it.
 * RecordingAudioEngine, used when no other engine was set, plays nothing: it lists the calls and
 * tracks the state of music and effects.
 */
#include "services/AudioEngine.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "base/Log.h"
#include "base/Trace.h"
#include "services/FileUtils.h"

namespace engine {
namespace {
// The one engine lives in a function-local static, made on first use; instance() and setInstance()
// both work on it through this reference.
std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> e;
    return e;
}
// %g drops trailing zeros, so 0.5 gives "0.5" and 1 gives "1".
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
void trace(const std::string& text) { Trace::write("audio", text); }
}  // namespace

AudioEngine& AudioEngine::instance() {
    // Also runs after setInstance() was given null: the next call then starts a new recorder.
    if (!slot()) slot() = std::make_unique<RecordingAudioEngine>();
    return *slot();
}

// The engine held before is destroyed here, so references taken from instance() earlier must not
// be used any more.
void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) { slot() = std::move(engine); }

bool AudioEngine::available(const std::string& file) {
    if (FileUtils::exists(file)) return true;
    // insert() reports true only for a name not yet in the set, which gives one log line per
    // missing file. The file itself is looked up on each call, so one that turns up later is
    // played.
    if (_reportedMissing.insert(file).second) log("audio: cannot find sound \"%s\"", file.c_str());
    return false;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    trace("preloadBackgroundMusic " + quoted(file));
    if (available(file)) doPreloadMusic(file);
}
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    trace("playBackgroundMusic " + quoted(file) + (loop ? " loop" : ""));
    // Set before the file is looked up: willPlayBackgroundMusic() tells what was asked for, even
    // if the sound is missing. Pausing leaves it set; only a stop clears it.
    _musicRequested = true;
    if (available(file)) doPlayMusic(file, loop);
}
void AudioEngine::stopBackgroundMusic(bool release) {
    trace(std::string("stopBackgroundMusic") + (release ? " release" : ""));
    _musicRequested = false;
    doStopMusic(release);
}
void AudioEngine::pauseBackgroundMusic() {
    trace("pauseBackgroundMusic");
    doPauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    trace("resumeBackgroundMusic");
    doResumeMusic();
}
void AudioEngine::rewindBackgroundMusic() {
    trace("rewindBackgroundMusic");
    doRewindMusic();
}
bool AudioEngine::willPlayBackgroundMusic() { return _musicRequested; }
bool AudioEngine::isBackgroundMusicPlaying() { return doIsMusicPlaying(); }
float AudioEngine::getBackgroundMusicVolume() { return _musicVolume; }
void AudioEngine::setBackgroundMusicVolume(float v) {
    // Clamped first, so the trace, the stored value and the hook all get the same number: 1.5
    // becomes 1.
    v = std::clamp(v, 0.0f, 1.0f);
    trace("setBackgroundMusicVolume " + num(v));
    _musicVolume = v;
    doSetMusicVolume(v);
}
float AudioEngine::getEffectsVolume() { return _effectsVolume; }
void AudioEngine::setEffectsVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    trace("setEffectsVolume " + num(v));
    _effectsVolume = v;
    doSetEffectsVolume(v);
}
unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    trace("playEffect " + quoted(file) + (loop ? " loop" : ""));
    // A missing file gives 0 and never reaches the hook, though the request is already in the
    // trace.
    return available(file) ? doPlayEffect(file, loop) : 0;
}
void AudioEngine::pauseEffect(unsigned id) {
    trace("pauseEffect " + std::to_string(id));
    doPauseEffect(id);
}
void AudioEngine::resumeEffect(unsigned id) {
    trace("resumeEffect " + std::to_string(id));
    doResumeEffect(id);
}
void AudioEngine::stopEffect(unsigned id) {
    trace("stopEffect " + std::to_string(id));
    doStopEffect(id);
}
void AudioEngine::pauseAllEffects() {
    trace("pauseAllEffects");
    doPauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    trace("resumeAllEffects");
    doResumeAllEffects();
}
void AudioEngine::stopAllEffects() {
    trace("stopAllEffects");
    doStopAllEffects();
}
void AudioEngine::preloadEffect(const std::string& file) {
    trace("preloadEffect " + quoted(file));
    if (available(file)) doPreloadEffect(file);
}
void AudioEngine::unloadEffect(const std::string& file) {
    trace("unloadEffect " + quoted(file));
    // Unlike preloading, this does not look the file up first, so the hook is called for a missing
    // one too.
    doUnloadEffect(file);
}

// --- the recorder ---

// A headless run plays for as long as it is asked: keep the latest calls and the effects still
// looping, not everything since the start.
void RecordingAudioEngine::record(std::string call) {
    // Half the list goes at once, so the costly shift to the front happens rarely. With a limit of
    // 100, the 101st call would drop the first 50 and leave 51.
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin(), calls.begin() + kMaxCalls / 2);
    calls.push_back(std::move(call));
}

size_t RecordingAudioEngine::countCalls(const std::string& prefix) const {
    // rfind() with position 0 can match only at the start, which makes it a prefix test. Calls
    // already dropped by record() are not counted, and an empty prefix counts all that are left.
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

void RecordingAudioEngine::doPreloadMusic(const std::string& file) { record("preloadMusic " + file); }
void RecordingAudioEngine::doPlayMusic(const std::string& file, bool loop) {
    record("playMusic " + file);
    musicFile = file;
    musicPlaying = true;
    musicPaused = false;
    musicLoop = loop;
}
void RecordingAudioEngine::doStopMusic(bool) {
    record("stopMusic");
    // musicFile and musicLoop keep their last values after a stop.
    musicPlaying = false;
    musicPaused = false;
}
void RecordingAudioEngine::doPauseMusic() {
    record("pauseMusic");
    // Pausing with no music on changes nothing but the list of calls. While paused, musicPlaying
    // stays true.
    if (musicPlaying) musicPaused = true;
}
void RecordingAudioEngine::doResumeMusic() {
    record("resumeMusic");
    musicPaused = false;
}
void RecordingAudioEngine::doRewindMusic() { record("rewindMusic"); }
void RecordingAudioEngine::doSetMusicVolume(float v) { record("setMusicVolume " + num(v)); }
void RecordingAudioEngine::doSetEffectsVolume(float v) { record("setEffectsVolume " + num(v)); }
unsigned RecordingAudioEngine::doPlayEffect(const std::string& file, bool loop) {
    record("playEffect " + file);
    // Looping effects are never dropped below, so enough of them can keep the map above the limit.
    // If all the others loop, the new one-shot is itself the one dropped, and its id is still
    // returned.
    effects[++lastId] = {file, loop, false};
    // A one-shot effect never ends here; the oldest ones are taken as over.
    for (auto it = effects.begin(); effects.size() > kMaxEffects && it != effects.end();)
        it = it->second.loop ? std::next(it) : effects.erase(it);
    return lastId;
}
void RecordingAudioEngine::doPauseEffect(unsigned id) {
    record("pauseEffect " + std::to_string(id));
    // Looked up first, because effects[id] would add an entry for an id that is unknown or already
    // dropped.
    if (effects.count(id)) effects[id].paused = true;
}
void RecordingAudioEngine::doResumeEffect(unsigned id) {
    record("resumeEffect " + std::to_string(id));
    if (effects.count(id)) effects[id].paused = false;
}
void RecordingAudioEngine::doStopEffect(unsigned id) {
    record("stopEffect " + std::to_string(id));
    // Erasing an id that is not there does nothing, so stopping an effect twice is harmless.
    effects.erase(id);
}
void RecordingAudioEngine::doPauseAllEffects() {
    record("pauseAllEffects");
    // Only the effects present now are marked; one started later begins unpaused.
    for (auto& [id, e] : effects) e.paused = true;
}
void RecordingAudioEngine::doResumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : effects) e.paused = false;
}
void RecordingAudioEngine::doStopAllEffects() {
    record("stopAllEffects");
    effects.clear();
}
void RecordingAudioEngine::doPreloadEffect(const std::string& file) { record("preloadEffect " + file); }
// Only noted down: effects already playing this file stay in the map.
void RecordingAudioEngine::doUnloadEffect(const std::string& file) { record("unloadEffect " + file); }

}  // namespace engine
