// The page around the game: lays the canvas out at 3:4 in any window, fetches the Resources (the
// title's first, the rest while the child is on the title), starts the program and, once the game
// shows, registers the service worker that keeps everything for offline play.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const waiting = document.getElementById('waiting');
  const args = (new URLSearchParams(location.search).get('args') || '').split(/\s+/).filter(Boolean);
  const events = [];
  window.sorvaneEvents = events;
  // What went wrong in the page, for the tests of engines whose drivers cannot tell.
  window.addEventListener('error', (e) => events.push({ what: 'page-error', message: String(e.message), at: performance.now() }));
  window.addEventListener('unhandledrejection', (e) => events.push({ what: 'page-error', message: String(e.reason), at: performance.now() }));
  const version = document.querySelector('meta[name="sorvane-version"]').content;
  const RELOADED = 'sorvane.reloaded';

  // The largest 3:4 box that fits inside the screen's safe area, centred: the whole game,
  // undistorted, in any window or rotation. The space left over, notch and rounded corners
  // included, carries on the game's own edges (paintBackdrop); a phone on its side too low for the
  // game to be played asks, in a picture, to be turned upright.
  const SIDEWAYS_BELOW = 500;  // CSS pixels of height
  const before = document.getElementById('before'), after = document.getElementById('after');
  let edges = null;
  function insets() {
    const s = getComputedStyle(document.getElementById('safe'));
    return ['Top', 'Right', 'Bottom', 'Left'].map((k) => parseFloat(s['padding' + k]) || 0);
  }
  function place(element, x, y, w, h) {
    Object.assign(element.style, { left: x + 'px', top: y + 'px', width: Math.max(0, w) + 'px', height: Math.max(0, h) + 'px' });
  }
  function layout() {
    const W = window.innerWidth, H = window.innerHeight;
    const [top, right, bottom, left] = insets();
    const roomW = W - left - right, roomH = H - top - bottom;
    const w = Math.min(roomW, roomH * 3 / 4), h = w * 4 / 3;
    const x = left + (roomW - w) / 2, y = top + (roomH - h) / 2;
    place(canvas, x, y, w, h);
    place(waiting, x, y, w, h);
    const tall = W - w < H - h;  // the space left is above and below the game
    if (tall) {
      place(before, 0, 0, W, y);
      place(after, 0, y + h, W, H - y - h);
    } else {
      place(before, 0, 0, x, H);
      place(after, x + w, 0, W - x - w, H);
    }
    document.body.classList.toggle('sideways', W > H && H < SIDEWAYS_BELOW);
    document.body.classList.toggle('tall', tall);
    paintBackdrop(edges);
    if (window.Module) Module.canvasPlaced = true;
  }
  // Each strip beside the game takes the colours along the game's edge it touches, blended along
  // it, and fades away from the game into their mean, so no object at the edge seems to run on.
  function paintBackdrop(e) {
    edges = e;
    if (!e) return;
    const rgb = (c, a) => 'rgba(' + c.join(',') + ',' + a + ')';
    const strip = (stops, along, away) => {
      const mean = [0, 1, 2].map((i) => Math.round(stops.reduce((sum, c) => sum + c[i], 0) / stops.length));
      return 'linear-gradient(' + away + ', ' + rgb(mean, 0) + ' 10%, ' + rgb(mean, 1) + ' 80%), ' +
        'linear-gradient(' + along + ', ' + stops.map((c) => rgb(c, 1)).join(', ') + ')';
    };
    const tall = document.body.classList.contains('tall');
    before.style.background = tall ? strip(e.top, 'to right', 'to top') : strip(e.left, 'to bottom', 'to left');
    after.style.background = tall ? strip(e.bottom, 'to right', 'to bottom') : strip(e.right, 'to bottom', 'to right');
  }
  window.addEventListener('resize', layout);
  layout();

  function progress(cover, fraction) {
    const bar = cover.querySelector('.bar');
    bar.style.visibility = 'visible';
    bar.firstElementChild.style.width = Math.round(fraction * 100) + '%';
  }
  function fail(why, kind) {
    loading.style.display = 'flex';
    document.getElementById('message').textContent = kind === 'options'
      ? 'The page\'s address has an option the game cannot take: ' + why + '. Mend or remove the ?args= part of the address and load the page again.'
      : 'The game could not be loaded (' + why + '). Check the connection and reload the page.';
  }

  // A part of another build than this page (a cache or a host caught half-way through an update):
  // once, whatever the service worker kept is dropped and the page comes again from the network;
  // a second time, the page says so instead of going round.
  function otherBuild(what) {
    if (sessionStorage.getItem(RELOADED)) {
      fail(what + ' is of another version than the page, even from the network');
      return;
    }
    sessionStorage.setItem(RELOADED, what);
    console.log('sorvane: ' + what + ' is of another version than the page (' + version + '): loading it again from the network');
    events.push({ what: 'reloading', at: performance.now() });
    const workers = 'serviceWorker' in navigator
      ? navigator.serviceWorker.getRegistrations().then((all) => Promise.all(all.map((r) => r.unregister()))) : null;
    const kept = window.caches
      ? caches.keys().then((keys) => Promise.all(keys.filter((k) => k.startsWith('sorvane-')).map((k) => caches.delete(k)))) : null;
    Promise.all([workers, kept]).catch(() => {}).then(() => location.reload());
  }

  // One pack's bytes, telling how far the download is.
  async function fetchPack(group, onProgress) {
    const response = await fetch(group.pack);
    if (!response.ok) throw new Error(group.pack + ': ' + response.status);
    const bytes = new Uint8Array(group.bytes);
    const reader = response.body.getReader();
    let have = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      bytes.set(value.subarray(0, Math.max(0, Math.min(value.length, group.bytes - have))), have);
      have += value.length;
      onProgress(Math.min(1, have / Math.max(1, group.bytes)));
    }
    if (have !== group.bytes) throw new Error(group.pack + ' is ' + have + ' bytes, not ' + group.bytes);
    return bytes;
  }
  // The files are views of the pack, not copies; the rest's packs go in a few files a task, so the
  // child's first touches on the title are not kept waiting behind it.
  async function install(group, bytes) {
    const FS = Module.FS;
    FS.mkdirTree('/Resources');
    let started = performance.now();
    for (const [name, offset, size] of group.files) {
      if (performance.now() - started > 8) {
        await new Promise((resolve) => setTimeout(resolve, 0));
        started = performance.now();
      }
      FS.writeFile('/Resources/' + name, bytes.subarray(offset, offset + size), { canOwn: true });
    }
  }

  const index = fetch('files.json').then((r) => {
    if (!r.ok) throw new Error('files.json: ' + r.status);
    return r.json();
  }).then((ix) => {
    if (ix.version !== version) {
      otherBuild('files.json');
      return new Promise(() => {});  // nothing goes on with it
    }
    // The files still on their way (the sound plays what is asked for of them once they are in).
    Module.coming = new Set(ix.groups.slice(1).flatMap((g) => g.files.map((f) => '/Resources/' + f[0])));
    return ix;
  });
  // A bar only when the wait is long enough to see.
  let showBar = false;
  setTimeout(() => { showBar = true; }, 300);
  const title = index.then((ix) => fetchPack(ix.groups[0], (f) => { if (showBar) progress(loading, f); }));

  async function loadRest() {
    const ix = await index;
    // One bar for all the rest's packs, which come one after another.
    const rest = ix.groups.slice(1);
    const total = Math.max(1, rest.reduce((n, g) => n + g.bytes, 0));
    let before = 0;
    for (const group of rest) {
      await install(group, await fetchPack(group, (f) => progress(waiting, (before + f * group.bytes) / total)));
      before += group.bytes;
    }
    Module.sorvaneRestLoaded = true;
    Module.coming.clear();
    if (Module.sorvaneAudio) Module.sorvaneAudio.filesArrived();
    Module._sorvane_resources_ready();
    events.push({ what: 'resources-ready', time: Module._sorvane_time(), at: performance.now() });
  }

  // The photos: each in IndexedDB under its file name (the settings stay alone in localStorage, so
  // a storage full of photos never costs the progress), put back into the pictures folder at start.
  const PICTURES = '/pictures';
  const PHOTOS = PICTURES + '/Sorvane';
  function photoStore(mode) {
    return new Promise((resolve, reject) => {
      const open = indexedDB.open('sorvane-photos', 1);
      open.onupgradeneeded = () => open.result.createObjectStore('photos');
      open.onsuccess = () => {
        const tx = open.result.transaction('photos', mode);
        tx.oncomplete = tx.onabort = () => open.result.close();
        resolve(tx);
      };
      open.onerror = () => reject(open.error);
    });
  }
  function finished(tx) {
    return new Promise((resolve, reject) => {
      tx.addEventListener('complete', () => resolve());
      tx.addEventListener('abort', () => reject(tx.error || new Error('the storage refused it')));
      tx.addEventListener('error', (e) => e.preventDefault());  // the abort tells
    });
  }
  // Only the game's own names (Sorvane_001.png, ..., Sorvane_1000.png) come back, as files of the
  // pictures folder: an entry of any other name or content, put there by hand or by another page of
  // this site, is left in the storage and told once in the log; the others still restore.
  function ownPhotoName(name) {
    const m = typeof name === 'string' && /^Sorvane_(\d{3,10})\.png$/.exec(name);
    const n = m ? Number(m[1]) : 0;
    return n >= 1 && n <= 2147483647 && m[1] === String(n).padStart(3, '0');
  }
  const laterLog = [];  // lines for the game's log once it runs
  async function restorePhotos() {
    const tx = await photoStore('readonly');
    const store = tx.objectStore('photos');
    const [names, bytes] = await Promise.all([store.getAllKeys(), store.getAll()].map((r) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    })));
    Module.FS.mkdirTree(PHOTOS);
    const skipped = [];
    names.forEach((name, i) => {
      if (!ownPhotoName(name) || !(bytes[i] instanceof ArrayBuffer)) {
        skipped.push(name);
        return;
      }
      Module.FS.writeFile(PHOTOS + '/' + name, new Uint8Array(bytes[i]));
    });
    if (skipped.length) {
      laterLog.push('photo: ' + skipped.length + ' entr' + (skipped.length === 1 ? 'y' : 'ies') + ' in the browser\'s photo ' +
        'storage are not the game\'s photos and stay there unread (the first: ' + JSON.stringify(String(skipped[0])) + ')');
    }
  }
  // Once the child has something to lose (progress, a photo), the browser is asked to keep the
  // site's storage even when it runs short; what it says goes in the game's log.
  let storageAsked = false;
  function keepStorage(why) {
    if (storageAsked) return;
    storageAsked = true;
    const say = (text) => Module.ccall('sorvane_log', null, ['string'], ['storage: ' + text]);
    if (!navigator.storage || !navigator.storage.persist) {
      say('this browser cannot be asked to keep the progress and photos');
      return;
    }
    navigator.storage.persist().then((granted) => {
      events.push({ what: 'storage-asked', granted: granted, at: performance.now() });
      say(granted ? 'the browser keeps the progress and photos (asked for the ' + why + ')'
        : 'the browser may clear the progress and photos when it runs short of room (asked for the ' + why + ')');
    }, (e) => say('asking the browser to keep the progress and photos failed: ' + (e && e.message)));
  }
  function baseName(path) { return path.slice(path.lastIndexOf('/') + 1); }
  // A photo just taken: offered as a download and kept; a storage that refuses it loses the photo
  // the way a full disk does on the desktop.
  function keepPhoto(path) {
    const bytes = Module.FS.readFile(path);
    const name = baseName(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    events.push({ what: 'photo-offered', name: name, at: performance.now() });
    photoStore('readwrite').then((tx) => {
      tx.objectStore('photos').put(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength), name);
      return finished(tx);
    }).then(() => {
      events.push({ what: 'photo-kept', name: name, at: performance.now() });
      keepStorage('photo');
    }, (e) => {
      const why = e && e.name === 'QuotaExceededError' ? "the browser's storage is full" : 'the browser did not keep it (' + (e && e.message) + ')';
      Module.ccall('sorvane_photo_not_kept', null, ['string', 'string'], [path, why]);
      events.push({ what: 'photo-not-kept', name: name, at: performance.now() });
    });
  }
  function forgetPhoto(path) {
    const name = baseName(path);
    photoStore('readwrite').then((tx) => {
      tx.objectStore('photos').delete(name);
      return finished(tx);
    }).then(() => events.push({ what: 'photo-forgotten', name: name, at: performance.now() }),
      (e) => console.log('sorvane: photo: could not delete "' + name + '" from the browser\'s storage: ' + (e && e.message)));
  }

  // Registered once everything is in, so the worker's copies come from the browser's cache instead
  // of a second download.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) => console.log('sorvane: no offline play: ' + e.message));
  }

  // A phone may take the GPU from a page in the background; the game starts again where it is stored.
  canvas.addEventListener('webglcontextlost', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => location.reload());

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    keepPhoto: keepPhoto,
    keepStorage: keepStorage,
    forgetPhoto: forgetPhoto,
    preRun: [function () {
      if (Module.codeVersion !== version) {
        Module.addRunDependency('the right code');  // never started
        otherBuild('sorvane.js');
        return;
      }
      Module.ENV.XDG_PICTURES_DIR = PICTURES;
      Module.addRunDependency('photos');
      restorePhotos().catch((e) => console.log('sorvane: photo: the stored photos could not be read: ' + (e && e.message)))
        .then(() => Module.removeRunDependency('photos'));
      Module.addRunDependency('title-files');
      Promise.all([index, title]).then(([ix, bytes]) => install(ix.groups[0], bytes))
        .then(() => Module.removeRunDependency('title-files'), (e) => fail(e.message));
    }],
    onGameEvent: function (what, time, why, kind) {
      events.push({ what: what, time: time, at: performance.now() });
      if (what === 'launched') laterLog.splice(0).forEach((line) => Module.ccall('sorvane_log', null, ['string'], [line]));
      if (what === 'first-frame') {
        sessionStorage.removeItem(RELOADED);
        loading.style.display = 'none';
        loadRest().then(keepForOffline, (e) => console.log('sorvane: the rest of the game could not be loaded: ' + e.message));
      } else if (what === 'failed') {
        fail(why, kind);
      }
    },
    showWaiting: function (on) { waiting.style.display = on ? 'flex' : 'none'; },
    paintBackdrop: paintBackdrop,
  };

  const script = document.createElement('script');
  script.src = 'sorvane.js';
  script.onerror = () => fail('sorvane.js');
  document.body.appendChild(script);
})();
