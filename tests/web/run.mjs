// The web build's tests in the system's headless Chromium:
//   node run.mjs --site build/web/site --desktop build/release/platform/sorvane [--out DIR]
// Every browser step has a time limit, so a fault fails with a message instead of hanging.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { GamePage, check, launchBrowser, readReplay, within } from './browser.mjs';
import { comparePictures, decodePng } from './png.mjs';
import { serve } from '../../platform/web/serve.mjs';
import deliveryTests from './delivery_tests.mjs';
import engineTests, { Skip } from './engines.mjs';
import pageTests from './page_tests.mjs';
import storageTests from './storage_tests.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 ? process.argv[i + 1] : fallback;
};
const site = path.resolve(option('site', path.join(here, '../../build/web/site')));
const desktop = option('desktop', path.join(here, '../../build/release/platform/sorvane'));
const out = path.resolve(option('out', path.join(site, '..', 'test-screens')));
const only = option('only', '');
fs.mkdirSync(out, { recursive: true });
const replay = readReplay(path.join(here, '../program/facespa.replay'));
const TEST_ARGS = ['--manual-clock', '--fixed-step', '--trace', '--seed', '1', '--lang', 'en'];
const PLAY = { x: 230, y: 453.91 };  // the title's play button, as the recorded child pressed it

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the title appears and matches the desktop picture at the same game time', async ({ context, url }) => {
  const reference = path.join(out, 'desktop-title.png');
  const settings = path.join(out, 'desktop-settings.txt');
  fs.rmSync(settings, { force: true });
  execFileSync('xvfb-run', ['-a', desktop, '--fixed-step', '--seconds', '3', '--screenshot', `3:${reference}`,
    '--window', '768x1024', '--settings', settings, '--lang', 'en', '--seed', '1'],
  { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, timeout: 60000, stdio: 'pipe' });
  const game = await GamePage.open(context, url, TEST_ARGS);
  await game.event('launched');
  await game.advance(3 + 1 / 60);
  check(Math.abs(await game.time() - 3) < 1e-3, `the game stopped at ${await game.time()} s, not 3`);
  check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld', 'scenes: ' + game.trace('scene').join(' '));
  await game.screenshot(path.join(out, 'web-title.png'));
  const diff = comparePictures(decodePng(fs.readFileSync(path.join(out, 'web-title.png'))),
    decodePng(fs.readFileSync(reference)), 16);
  console.log(`  title against the desktop: mean channel difference ${diff.mean.toFixed(3)}, ` +
    `largest ${diff.max}, ${(diff.offShare * 100).toFixed(3)}% of pixels more than 16 off`);
  check(diff.mean < 0.5 && diff.offShare < 0.001, 'the web title differs from the desktop one');
});

test('the canvas keeps 3:4 in a landscape window and is sharp on a dense screen', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS);
  await game.page.setViewport({ width: 1024, height: 600, deviceScaleFactor: 2, hasTouch: true });
  await game.event('launched');
  await game.advance(0.1);
  const box = await game.canvasBox();
  const pixels = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check(Math.abs(box.height - 600) < 1 && Math.abs(box.width - 450) < 1 && Math.abs(box.left - 287) < 1,
    `canvas box ${JSON.stringify(box)}`);
  check(pixels[0] === 900 && pixels[1] === 1200, `drawing buffer ${pixels.join('x')}, not 900x1200`);
});

test('in real time the title comes after the splash and its play button opens level selection', async ({ context, url }) => {
  const game = await GamePage.open(context, url, ['--trace']);
  await game.event('resources-ready');
  // The play button takes presses once it has come in (the recorded child pressed it at 4.2 s).
  await within(10000, 'the title', game.page.waitForFunction(() => Module._sorvane_time() > 4.5, { polling: 100 }));
  await game.tap(PLAY.x, PLAY.y);
  await within(10000, 'level selection', (async () => {
    while (!game.trace('scene').includes('LevelSelection')) await new Promise((r) => setTimeout(r, 100));
  })());
});

test('a bad option in the address is told on the page as what it is, not as a lost connection', async ({ context, url }) => {
  const game = await GamePage.open(context, url, ['--seconds', 'soon']);
  await within(10000, 'the message', game.page.waitForFunction(
    () => document.getElementById('message').textContent.includes('--seconds wants a number'), { polling: 100 }));
  const message = await game.page.evaluate(() => document.getElementById('message').textContent);
  check(!/connection/i.test(message) && /\?args=/.test(message), 'the page says: ' + message);
});

test('the face spa played with touches finishes the level, and the progress survives a reload', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS);
  await game.event('launched');
  await game.advance(0.05);
  await game.event('resources-ready');
  const shots = [[5.5, 'web-level-selection.png'], [12.5, 'web-face-spa.png'], [30, 'web-face-spa-late.png']];
  await game.play(replay, {
    onTime: async (t) => {
      while (shots.length && t >= shots[0][0]) await game.screenshot(path.join(out, shots.shift()[1]));
    },
  });
  await game.advance(38);
  const scenes = game.trace('scene').join(' ');
  check(scenes === 'SplashScreen HelloWorld LevelSelection FaceSpa LevelSelection HairSpa', 'scenes: ' + scenes);
  check(game.trace('log').includes('levelcheck 1'), 'no "levelcheck 1" in the log');
  await game.goto(url, ['--trace']);
  await game.event('launched');
  check(await game.settingInt('levelcompleted') === 1, 'after a reload the progress is ' + await game.settingInt('levelcompleted'));
});

// Headless Chromium lets any page sound; this one is held to what browsers on phones demand: the page's
// sound starts only from within a touch, click or key.
const holdSoundUntilTouched = (page) => page.evaluateOnNewDocument(() => {
  const Native = window.AudioContext;
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      super.suspend();
    }
    resume() {
      return navigator.userActivation.isActive ? super.resume() : Promise.reject(new DOMException('no touch yet', 'NotAllowedError'));
    }
  };
});

test('the title music starts at the first touch', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS, holdSoundUntilTouched);
  await game.event('launched');
  await game.advance(0.05);
  await game.event('resources-ready');
  await game.advance(2.5);
  const audio = () => game.page.evaluate(() => Module.sorvaneAudio.state());
  const before = await audio();
  check(before.context === 'suspended', 'before any touch the sound is ' + before.context);
  check(before.music && before.music.path.endsWith('MAIN SCREEN.mp3') && before.music.state === 'playing',
    'the title asked for no music: ' + JSON.stringify(before.music));
  await game.tap(740, 1000);  // the sky: nothing there to press
  await within(10000, 'the music sounding', game.page.waitForFunction(() => {
    const s = Module.sorvaneAudio.state();
    return s.context === 'running' && s.music && s.music.sounding && s.time > 0.2;
  }, { polling: 100 }));
});

test('the back key and the page hidden and shown behave as on the desktop', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS);
  await game.event('launched');
  await game.advance(0.05);
  await game.event('resources-ready');
  const setHidden = (hidden) => game.page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  // Away during the splash: its timer stands still, so the title does not come.
  await game.advance(1);
  await setHidden(true);
  await game.advance(4);
  check(game.trace('scene').join(' ') === 'SplashScreen', 'while away: ' + game.trace('scene').join(' '));
  await setHidden(false);
  await game.advance(6);
  check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld', 'back again: ' + game.trace('scene').join(' '));
  const audio = game.trace('audio');
  for (const call of ['pauseBackgroundMusic', 'resumeBackgroundMusic', 'resumeAllEffects'])
    check(audio.includes(call), `no ${call} in ${audio.join(', ')}`);
  // The back key: from level selection to the title.
  await game.tap(PLAY.x, PLAY.y);
  await game.advance(7);
  await game.page.keyboard.press('Escape');
  await game.advance(8);
  const scenes = game.trace('scene').join(' ');
  check(scenes === 'SplashScreen HelloWorld LevelSelection HelloWorld', 'with the back key: ' + scenes);
});

test('stored settings: a garbled value is kept aside, a write cut short leaves the old value', async ({ context, url }) => {
  const game = await GamePage.open(context, url, ['--trace']);
  await game.event('first-frame');
  const store = () => game.page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
  const first = await store();
  const slot = first['sorvane.settings.current'];
  check(/^float Scale_Ratio 1$/m.test(first['sorvane.settings.' + slot] || ''), 'stored: ' + JSON.stringify(first));

  await game.page.evaluate((s) => localStorage.setItem('sorvane.settings.' + s, 'int levelcompleted two\u0001'), slot);
  await game.reload();
  await game.event('first-frame');
  const kept = await store();
  check(kept['sorvane.settings.bad'] === 'int levelcompleted two\u0001', 'kept aside: ' + JSON.stringify(kept));
  check(game.lines.some((l) => l.includes('stored settings were unreadable')), 'nothing said about the garbled value');
  check(await game.settingInt('levelcompleted') === 0, 'a garbled store does not start from defaults');

  // A tab that died while writing the other slot: the pointer still names the old, whole one.
  const good = kept['sorvane.settings.current'];
  await game.page.evaluate((g) => {
    localStorage.setItem('sorvane.settings.' + g, '# Sorvane settings\nint levelcompleted 2\n');
    localStorage.setItem('sorvane.settings.' + (g === 'a' ? 'b' : 'a'), 'int levelcomp');
  }, good);
  await game.reload();
  await game.event('first-frame');
  check(await game.settingInt('levelcompleted') === 2, 'after a cut-short write the progress is ' + await game.settingInt('levelcompleted'));
  check(!game.lines.some((l) => l.includes('unreadable')), 'the old, whole value was taken for garbled');
});

test('the title needs only the first pack; a touch before the rest arrives waits for it', async ({ context, url }) => {
  // The rest's packs are held until the touch has waited; they are asked for one after another.
  const held = [];
  let release = false;
  const game = await GamePage.open(context, url, TEST_ARGS, async (page) => {
    await page.setRequestInterception(true);
    page.on('request', (r) => (!release && /\/packs\/rest\d+\./.test(r.url()) ? held.push(r) : r.continue()));
  });
  await game.event('launched');
  await game.advance(3);
  check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld', 'scenes: ' + game.trace('scene').join(' '));
  const missing = game.trace('log').filter((l) => /cannot|missing/.test(l));
  check(missing.length === 0, 'the title misses files: ' + missing.join(' | '));
  await game.tap(PLAY.x, PLAY.y);
  await game.advance(5);
  check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld', 'the touch went on before the files were in');
  const bar = () => game.page.evaluate(() => getComputedStyle(document.getElementById('waiting')).display);
  check(await bar() === 'flex', 'no progress bar while the touch waits');
  check(held.length === 1, `${held.length} requests of the rest's packs`);
  release = true;
  await held[0].continue();
  await game.event('resources-ready');
  await game.advance(6);
  check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld LevelSelection', 'the held touch: ' + game.trace('scene').join(' '));
  check(await bar() === 'none', 'the progress bar stays');
});

test('the page works offline after its first load', async ({ context }) => {
  const own = await serve(site);
  try {
    const game = await GamePage.open(context, own.url, ['--trace']);
    await game.event('resources-ready');
    await within(30000, 'the service worker taking over', game.page.waitForFunction(
      () => navigator.serviceWorker.controller && navigator.serviceWorker.controller.state === 'activated', { polling: 100 }));
    own.server.close();
    own.server.closeAllConnections();
    await game.page.evaluate(() => { window.sorvaneEvents = []; });
    await game.reload();
    await game.event('first-frame');
    await game.event('resources-ready');
    check(!game.lines.some((l) => /could not be loaded|cannot find|cannot decode/.test(l)), 'offline: ' + game.lines.join(' | '));
    const reached = await game.page.evaluate(() => fetch('not-kept.txt').then(() => true, () => false));
    check(!reached, 'the server still answers: this proves nothing about offline play');
  } finally {
    own.server.close();
  }
});

// The page's download links are caught rather than followed: what was offered, and its bytes.
const catchDownloads = (page) => page.evaluateOnNewDocument(() => {
  window.base64 = (bytes) => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };
  window.sorvaneOffered = [];
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) window.sorvaneOffered.push({ name: this.download, href: this.href });
  };
});
const pageBytes = (page, fn, arg) => page.evaluate(fn, arg).then((b) => (b === null ? null : Buffer.from(b, 'base64')));
const PHOTO = '/pictures/Sorvane/Sorvane_001.png';
const fileInPage = (game) => pageBytes(game.page, (p) => {
  try {
    return window.base64(Module.FS.readFile(p));
  } catch (e) {
    return null;
  }
}, PHOTO);

// With progress 3 stored, the recorded child plays the make-up level (on to the dress-up level).
async function playMakeUp(game, until) {
  await game.event('launched');
  await game.page.evaluate(() => {
    localStorage.setItem('sorvane.settings.a', '# Sorvane settings\nint levelcompleted 3\n');
    localStorage.setItem('sorvane.settings.current', 'a');
  });
  await game.reload();
  await game.event('launched');
  await game.advance(0.05);
  await game.event('resources-ready');
  await game.play(readReplay(path.join(here, '../program/makeup.replay')), { until });
}

test('a photo from the dress-up level is kept in the browser over a reload, offered as a download, and deleted', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS, catchDownloads);
  await playMakeUp(game);
  await game.advance(45);
  check(game.trace('scene').join(' ').endsWith('MakeUp DressUp'), 'scenes: ' + game.trace('scene').join(' '));
  await game.tap(690, 975);  // the camera
  await game.advance(46);
  check(game.trace('photo').includes('saved ' + PHOTO), 'photo trace: ' + game.trace('photo').join(' | '));
  await game.event('photo-kept');
  const offered = await game.page.evaluate(() => window.sorvaneOffered);
  check(offered.length === 1 && offered[0].name === 'Sorvane_001.png', 'offered: ' + JSON.stringify(offered));
  const download = decodePng(await pageBytes(game.page, (href) => fetch(href).then((r) => r.arrayBuffer())
    .then((b) => window.base64(new Uint8Array(b))), offered[0].href));
  check(download.width === 768 && download.height === 1024, `the download is ${download.width}x${download.height}`);

  const openGallery = async () => {
    await game.reload();
    await game.event('launched');
    await game.advance(0.05);
    await game.event('resources-ready');
    await game.advance(5);
    await game.tap(110, 120);  // the title's gallery button
    await game.advance(7);
    check(game.trace('scene').join(' ') === 'SplashScreen HelloWorld Gallery', 'scenes: ' + game.trace('scene').join(' '));
  };
  await openGallery();
  check(game.trace('photo').includes('gallery 1'), 'after a reload the gallery shows ' + game.trace('photo').join(' | '));
  const kept = decodePng(await fileInPage(game));
  check(kept.width === 768 && kept.height === 1024, `the kept photo is ${kept.width}x${kept.height}`);
  check(await game.settingInt('levelcompleted') === 3, 'the photo touched the progress');
  await game.screenshot(path.join(out, 'web-gallery.png'));
  await game.tap(384, 95);  // the X turns the photo aside
  await game.advance(8);
  await game.tap(640, 95);  // and the tick deletes it
  await game.advance(9);
  await game.event('photo-forgotten');
  await openGallery();
  check(game.trace('photo').includes('gallery 0'), 'after the delete and a reload: ' + game.trace('photo').join(' | '));
  check(await fileInPage(game) === null, 'the deleted photo came back');
});

test('a browser storage too full for a photo: one log line and the "could not save" sound', async ({ context, url }) => {
  const game = await GamePage.open(context, url, TEST_ARGS, async (page) => {
    await catchDownloads(page);
    await page.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('the quota is used up', 'QuotaExceededError');
      };
    });
  });
  await playMakeUp(game, 30);
  check(game.trace('scene').join(' ').endsWith('MakeUp'), 'scenes: ' + game.trace('scene').join(' '));
  await game.tap(690, 975);
  await game.advance(31);
  await game.event('photo-not-kept');
  const said = game.trace('log').filter((l) => l.startsWith('photo: could not save'));
  check(said.length === 1 && said[0].includes('storage is full'), 'log: ' + said.join(' | '));
  check(game.trace('audio').includes('playEffect "guide_could_not_save.mp3"'), 'no "could not save" sound');
  check(await fileInPage(game) === null, 'a photo the storage refused stays listed');
});

for (const [name, fn] of [...deliveryTests, ...pageTests, ...storageTests, ...engineTests]) test(name, fn);

// --- the run ---
check(fs.existsSync(path.join(site, 'index.html')), `no web site in ${site}: build it with "cmake --build --preset web"`);
const { server, url } = await serve(site);
const browser = await within(30000, 'starting Chromium', launchBrowser());
let passed = 0, failed = 0, skipped = 0;
try {
  for (const t of tests) {
    if (only && !t.name.includes(only)) continue;
    const context = await browser.createBrowserContext();
    const started = Date.now();
    try {
      await within(300000, t.name, t.fn({ context, url, site, out, desktop, browser }));
      passed++;
      console.log(`ok   ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      if (e instanceof Skip) {
        skipped++;
        console.log(`skip ${t.name}: ${e.message}`);
        continue;
      }
      failed++;
      console.log(`FAIL ${t.name}: ${e.message}`);
    } finally {
      await within(20000, 'closing a browser context', context.close()).catch(() => {});
    }
  }
} finally {
  await within(20000, 'closing Chromium', browser.close()).catch(() => browser.process()?.kill('SIGKILL'));
  server.close();
  server.closeAllConnections();
}
console.log(`screenshots in ${out}`);
console.log(`web: ${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ''));
process.exit(failed ? 1 : 0);
