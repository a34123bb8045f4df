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

  // The largest 3:4 box that fits, centred: the whole game, undistorted, in any window or rotation.
  function layout() {
    const w = Math.min(window.innerWidth, window.innerHeight * 3 / 4);
    const h = w * 4 / 3;
    const box = {
      width: w + 'px', height: h + 'px',
      left: (window.innerWidth - w) / 2 + 'px', top: (window.innerHeight - h) / 2 + 'px',
    };
    Object.assign(canvas.style, box);
    Object.assign(waiting.style, box);
  }
  window.addEventListener('resize', layout);
  layout();

  function progress(cover, fraction) {
    const bar = cover.querySelector('.bar');
    bar.style.visibility = 'visible';
    bar.firstElementChild.style.width = Math.round(fraction * 100) + '%';
  }
  function fail(why) {
    loading.style.display = 'flex';
    document.getElementById('message').textContent =
      'The game could not be loaded (' + why + '). Check the connection and reload the page.';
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
  function install(group, bytes) {
    const FS = Module.FS;
    FS.mkdirTree('/Resources');
    for (const [name, offset, size] of group.files) FS.writeFile('/Resources/' + name, bytes.subarray(offset, offset + size));
  }

  const index = fetch('files.json').then((r) => {
    if (!r.ok) throw new Error('files.json: ' + r.status);
    return r.json();
  });
  // A bar only when the wait is long enough to see.
  let showBar = false;
  setTimeout(() => { showBar = true; }, 300);
  const title = index.then((ix) => fetchPack(ix.groups[0], (f) => { if (showBar) progress(loading, f); }));

  async function loadRest() {
    const ix = await index;
    for (const group of ix.groups.slice(1)) {
      install(group, await fetchPack(group, (f) => progress(waiting, f)));
    }
    Module.sorvaneRestLoaded = true;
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
  async function restorePhotos() {
    const tx = await photoStore('readonly');
    const store = tx.objectStore('photos');
    const [names, bytes] = await Promise.all([store.getAllKeys(), store.getAll()].map((r) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    })));
    Module.FS.mkdirTree(PHOTOS);
    names.forEach((name, i) => Module.FS.writeFile(PHOTOS + '/' + name, new Uint8Array(bytes[i])));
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
    }).then(() => events.push({ what: 'photo-kept', name: name, at: performance.now() }), (e) => {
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
    forgetPhoto: forgetPhoto,
    preRun: [function () {
      Module.ENV.XDG_PICTURES_DIR = PICTURES;
      Module.addRunDependency('photos');
      restorePhotos().catch((e) => console.log('sorvane: photo: the stored photos could not be read: ' + (e && e.message)))
        .then(() => Module.removeRunDependency('photos'));
      Module.addRunDependency('title-files');
      Promise.all([index, title]).then(([ix, bytes]) => {
        install(ix.groups[0], bytes);
        Module.removeRunDependency('title-files');
      }, (e) => fail(e.message));
    }],
    onGameEvent: function (what, time, why) {
      events.push({ what: what, time: time, at: performance.now() });
      if (what === 'first-frame') {
        loading.style.display = 'none';
        loadRest().then(keepForOffline, (e) => console.log('sorvane: the rest of the game could not be loaded: ' + e.message));
      } else if (what === 'failed') {
        fail(why);
      }
    },
    showWaiting: function (on) { waiting.style.display = on ? 'flex' : 'none'; },
  };

  const script = document.createElement('script');
  script.src = 'sorvane.js';
  script.onerror = () => fail('sorvane.js');
  document.body.appendChild(script);
})();
