// Web Audio for the game's audio engine (WebAudioEngine.cpp). One music voice and a voice per effect
// id; a voice remembers where it was when paused, because a Web Audio source cannot be paused, only
// stopped and started again at an offset. Each file is decoded once.
mergeInto(LibraryManager.library, {
  $SorvaneAudio: {
    ctx: null,
    musicGain: null,
    effectsGain: null,
    buffers: {},
    music: null,
    effects: {},
    effectsPlayed: 0,
    // Voices asked for before their file arrived with the rest of the Resources.
    waiting: [],

    arrived: function (path) { return !(Module.coming && Module.coming.has(path)); },
    decode: function (path) {
      const A = SorvaneAudio;
      if (!(path in A.buffers)) {
        if (!A.arrived(path)) return Promise.resolve(null);  // not cached: asked again on arrival
        let bytes = null;
        try { bytes = FS.readFile(path); } catch (e) { bytes = null; }
        A.buffers[path] = !bytes || !A.ctx ? Promise.resolve(null) : new Promise(function (resolve) {
          A.ctx.decodeAudioData(bytes.slice().buffer, resolve, function () {
            err('audio: cannot decode sound "' + path + '"');
            resolve(null);
          });
        });
      }
      return A.buffers[path];
    },
    start: function (voice, gain) {
      const A = SorvaneAudio;
      const source = A.ctx.createBufferSource();
      source.buffer = voice.buffer;
      source.loop = voice.loop;
      source.connect(gain);
      const length = voice.buffer.duration;
      const offset = length > 0 ? voice.offset % length : 0;
      source.start(0, offset);
      voice.started = A.ctx.currentTime - offset;
      voice.source = source;
      source.onended = function () {
        if (voice.source !== source) return;
        voice.source = null;
        voice.state = 'stopped';
        voice.offset = 0;
        if (voice.done) voice.done();
      };
    },
    // Silences a voice, remembering where it was.
    halt: function (voice) {
      if (!voice || !voice.source) return;
      const source = voice.source;
      voice.source = null;
      voice.offset = SorvaneAudio.ctx.currentTime - voice.started;
      try { source.stop(); } catch (e) {}
    },
    play: function (voice, gain) {
      const A = SorvaneAudio;
      if (!A.arrived(voice.path)) {
        A.waiting.push([voice, gain]);
        return;
      }
      A.decode(voice.path).then(function (buffer) {
        if (!buffer || voice.state !== 'playing' || voice.source) return;
        voice.buffer = buffer;
        SorvaneAudio.start(voice, gain);
      });
    },
  },

  sorvane_audio_init__deps: ['$SorvaneAudio'],
  sorvane_audio_init: function (musicVolume, effectsVolume) {
    const A = SorvaneAudio;
    const Context = window.AudioContext || window.webkitAudioContext;
    try { A.ctx = Context ? new Context() : null; } catch (e) { A.ctx = null; }
    if (!A.ctx) {
      err('audio: this browser gives the page no sound; the game plays silently');
    } else {
      A.musicGain = A.ctx.createGain();
      A.effectsGain = A.ctx.createGain();
      A.musicGain.gain.value = musicVolume;
      A.effectsGain.gain.value = effectsVolume;
      A.musicGain.connect(A.ctx.destination);
      A.effectsGain.connect(A.ctx.destination);
      // Browsers start a page's sound only from a touch, click or key (iOS only from a touch's end
      // or a click); a phone call or another app takes it away ("interrupted" on iOS), and the next
      // touch brings it back. Hidden, the page is silent: the music waits for it to show again.
      const kinds = ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'click', 'keydown'];
      const unlock = function () {
        if (A.ctx.state !== 'running' && !document.hidden) A.ctx.resume().catch(function () {});
      };
      const listen = function (on) {
        kinds.forEach(function (k) { (on ? document.addEventListener : document.removeEventListener).call(document, k, unlock, true); });
      };
      listen(true);
      A.ctx.onstatechange = function () {
        const state = A.ctx.state;
        listen(state !== 'running');
        if (state === 'interrupted') unlock();
      };
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) {
          A.hiddenWhileRunning = A.ctx.state === 'running';
          if (A.hiddenWhileRunning) A.ctx.suspend().catch(function () {});
        } else if (A.hiddenWhileRunning) {
          A.ctx.resume().catch(function () {});
        }
      });
    }
    Module.sorvaneAudio = {
      // The rest of the Resources are in: what was asked for before them plays now (if still wanted).
      filesArrived: function () {
        const waiting = A.waiting;
        A.waiting = [];
        waiting.forEach(function (w) { A.play(w[0], w[1]); });
      },
      state: function () {
        const m = A.music;
        return {
          context: A.ctx ? A.ctx.state : 'none',
          time: A.ctx ? A.ctx.currentTime : 0,
          music: m ? { path: m.path, state: m.state, sounding: !!m.source } : null,
          effectsPlayed: A.effectsPlayed,
        };
      },
    };
  },

  // Whether the file is one of the Resources still on their way (the page's script names them).
  sorvane_audio_coming: function (path) {
    return Module.coming && Module.coming.has(UTF8ToString(path)) ? 1 : 0;
  },

  sorvane_audio_load__deps: ['$SorvaneAudio'],
  sorvane_audio_load: function (path) { SorvaneAudio.decode(UTF8ToString(path)); },
  sorvane_audio_unload__deps: ['$SorvaneAudio'],
  sorvane_audio_unload: function (path) { delete SorvaneAudio.buffers[UTF8ToString(path)]; },

  sorvane_audio_music_play__deps: ['$SorvaneAudio'],
  sorvane_audio_music_play: function (path, loop) {
    const A = SorvaneAudio;
    A.halt(A.music);
    if (A.music) A.music.state = 'stopped';  // may be waiting for its file: it must not start then
    if (!A.ctx) return;
    // Asked for before the first touch, it starts when the browser lets the page sound.
    A.music = { path: UTF8ToString(path), loop: !!loop, state: 'playing', offset: 0 };
    A.play(A.music, A.musicGain);
  },
  sorvane_audio_music_stop__deps: ['$SorvaneAudio'],
  sorvane_audio_music_stop: function () {
    const A = SorvaneAudio;
    A.halt(A.music);
    if (A.music) A.music.state = 'stopped';
  },
  sorvane_audio_music_pause__deps: ['$SorvaneAudio'],
  sorvane_audio_music_pause: function () {
    const A = SorvaneAudio;
    if (!A.music || A.music.state !== 'playing') return;
    A.halt(A.music);
    A.music.state = 'paused';
  },
  sorvane_audio_music_resume__deps: ['$SorvaneAudio'],
  sorvane_audio_music_resume: function () {
    const A = SorvaneAudio;
    if (!A.music || A.music.state !== 'paused') return;
    A.music.state = 'playing';
    A.play(A.music, A.musicGain);
  },
  sorvane_audio_music_rewind__deps: ['$SorvaneAudio'],
  sorvane_audio_music_rewind: function () {
    const A = SorvaneAudio;
    if (!A.music) return;
    A.halt(A.music);
    A.music.offset = 0;
    if (A.music.state === 'playing') A.play(A.music, A.musicGain);
  },
  sorvane_audio_music_playing__deps: ['$SorvaneAudio'],
  sorvane_audio_music_playing: function () {
    return SorvaneAudio.music && SorvaneAudio.music.state === 'playing' ? 1 : 0;
  },
  sorvane_audio_music_volume__deps: ['$SorvaneAudio'],
  sorvane_audio_music_volume: function (v) {
    if (SorvaneAudio.musicGain) SorvaneAudio.musicGain.gain.value = v;
  },
  sorvane_audio_effects_volume__deps: ['$SorvaneAudio'],
  sorvane_audio_effects_volume: function (v) {
    if (SorvaneAudio.effectsGain) SorvaneAudio.effectsGain.gain.value = v;
  },

  sorvane_audio_effect_play__deps: ['$SorvaneAudio'],
  sorvane_audio_effect_play: function (id, path, loop, voiceLine) {
    const A = SorvaneAudio;
    // Before the first touch an effect would wait and then sound all at once with the others.
    if (!A.ctx || A.ctx.state !== 'running') return id;
    const file = UTF8ToString(path);
    // A voice line still playing (or paused) goes on as it was, under its own id.
    if (voiceLine) {
      const key = Object.keys(A.effects).find(function (k) { return A.effects[k].path === file; });
      if (key !== undefined) return Number(key);
    }
    const voice = { path: file, loop: !!loop, state: 'playing', offset: 0 };
    voice.done = function () { if (A.effects[id] === voice) delete A.effects[id]; };
    A.effects[id] = voice;
    A.effectsPlayed++;
    A.play(voice, A.effectsGain);
    return id;
  },
  sorvane_audio_effect_control__deps: ['$SorvaneAudio'],
  sorvane_audio_effect_control: function (id, what) {
    const A = SorvaneAudio;
    const ids = id ? [id] : Object.keys(A.effects);
    ids.forEach(function (key) {
      const voice = A.effects[key];
      if (!voice) return;
      if (what === 0 && voice.state === 'playing') {
        A.halt(voice);
        voice.state = 'paused';
      } else if (what === 1 && voice.state === 'paused') {
        voice.state = 'playing';
        A.play(voice, A.effectsGain);
      } else if (what === 2) {
        A.halt(voice);
        voice.state = 'stopped';
        delete A.effects[key];
      }
    });
  },
});
