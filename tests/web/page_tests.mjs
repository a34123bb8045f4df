// The page on phones and tablets: the space round the game, the picture that asks to turn a phone
// upright, every level's start with its pictures decoded off the page's thread, Lighthouse's
// audit, and sound that waits for the first touch.
import path from 'node:path';

import { audit } from './audit.mjs';
import { GamePage, check, launchBrowser, within } from './browser.mjs';
import { REAL_TIME_ARGS, SCENE_ORDER, longestPerStart, playLevelStarts, watchLongTasks } from './levels.mjs';

const MANUAL = ['--manual-clock', '--fixed-step', '--trace', '--seed', '1', '--lang', 'en'];
export const DEVICES = {
  'phone-portrait': { width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  'phone-landscape': { width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  tablet: { width: 1180, height: 820, deviceScaleFactor: 1, hasTouch: true, isMobile: true },
};

// The page's colours at a few points of each strip beside the game, and the game's own along the
// edge the strip touches (read from the page's screenshot).
async function besideTheGame(game, file) {
  const { decodePng } = await import('./png.mjs');
  const fs = await import('node:fs');
  await game.page.screenshot({ path: file });
  const shot = decodePng(fs.readFileSync(file));
  const scale = shot.width / (await game.page.evaluate(() => window.innerWidth));
  const box = await game.canvasBox();
  const at = (x, y) => {
    const i = (Math.floor(y * scale) * shot.width + Math.floor(x * scale)) * 4;
    return [...shot.rgba.subarray(i, i + 3)];
  };
  // Game pixels near a point of its edge: along it a little either way, a few pixels in.
  const near = (x, y, dx, dy) => {
    const found = [];
    for (let along = -8; along <= 8; along += 2)
      for (let depth = 1; depth <= 5; depth += 2) found.push(at(x + along * dy * dy + depth * dx, y + along * dx * dx + depth * dy));
    return found;
  };
  const tall = box.top > 1;
  const points = [];
  for (const f of [0.1, 0.5, 0.9]) {
    if (tall) {
      const x = box.left + f * box.width, bottom = box.top + box.height;
      points.push({ page: at(x, box.top - 2), game: near(x, box.top, 0, 1) }, { page: at(x, bottom + 2), game: near(x, bottom, 0, -1) });
    } else {
      const y = box.top + f * box.height, right = box.left + box.width;
      points.push({ page: at(box.left - 2, y), game: near(box.left, y, 1, 0) }, { page: at(right + 2, y), game: near(right, y, -1, 0) });
    }
  }
  return points;
}

// How far a colour is from the nearest of some others (the largest channel's difference).
const distance = (a, others) => Math.min(...others.map((b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])))));

export default [
  ['Lighthouse as a phone loads the page: accessibility 0.9 or more, best practices 1, SEO 0.9 or more', async ({ url }) => {
    const { scores, metrics, failing, error } = await audit(url);
    console.log(`  Lighthouse: ${Object.entries(scores).map(([k, v]) => `${k} ${v}`).join(', ')}; ` +
      Object.entries(metrics).map(([k, v]) => `${k} ${v}`).join(', '));
    check(!error, 'Lighthouse could not run: ' + (error && error.message));
    check(scores.accessibility >= 0.9 && scores['best-practices'] === 1 && scores.seo >= 0.9,
      'scores ' + JSON.stringify(scores) + '; short of full marks: ' + failing.join(', '));
    check(scores.performance !== null, 'no performance score');
  }],

  ['round the game, a phone upright or on its side and a tablet show the scene\'s own colours, never black, ' +
   'the edges read off the page\'s thread (by the page where it can start no worker)', async ({ context, url, out }) => {
    const wrong = [];
    const noWorkers = (page) => page.evaluateOnNewDocument(() => { window.Worker = undefined; });
    const cases = [...Object.entries(DEVICES).map(([name, viewport]) => ({ name, viewport, byWorker: true })),
      { name: 'phone-portrait-no-worker', viewport: DEVICES['phone-portrait'], byWorker: false, before: noWorkers }];
    for (const { name, viewport, byWorker, before } of cases) {
      const game = await GamePage.open(context, url, MANUAL, async (p) => {
        await p.setViewport(viewport);
        if (before) await before(p);
      });
      await game.event('launched');
      await game.advance(0.05);
      await game.event('resources-ready');
      await game.advance(5.5);  // the title, settled
      // The worker's answers come a moment after the frames they were taken from.
      await within(10000, 'the screen\'s edges read', game.page.waitForFunction(() => Module.sorvaneEdges.pending === 0, { polling: 50 }));
      const reads = await game.page.evaluate(() => Module.sorvaneEdges);
      if (byWorker ? reads.here || !reads.worker : reads.worker || !reads.here)
        wrong.push(`${name}: the edges read ${reads.worker} times by the worker, ${reads.here} by the page`);
      const points = await besideTheGame(game, path.join(out, `web-${name}.png`));
      for (const p of points) {
        if (Math.max(...p.page) < 60) wrong.push(`${name}: black beside the game (${p.page})`);
        // Right beside the game the page carries on its edge (dots and blending allowed for).
        if (distance(p.page, p.game) > 60) wrong.push(`${name}: ${p.page} beside the game's ${p.game.slice(0, 3).join(' ')}...`);
      }
      const sideways = await game.page.evaluate(() => getComputedStyle(document.querySelector('.turn')).display !== 'none');
      if (sideways !== (viewport === DEVICES['phone-landscape'])) wrong.push(`${name}: the turn-upright picture ${sideways ? 'shows' : 'does not show'}`);
      const words = await game.page.evaluate(() => document.getElementById('before').innerText.trim());
      if (words) wrong.push(`${name}: the strip beside the game has words: ${words}`);
      check(game.errors.length === 0, 'page errors: ' + game.errors.join(' | '));
      await game.page.close();
    }
    check(!wrong.length, wrong.join('; '));
  }],

  ['the game keeps out of a notched phone\'s unsafe edges', async ({ context, url }) => {
    const game = await GamePage.open(context, url, MANUAL, async (page) => {
      await page.setViewport(DEVICES['phone-landscape']);
      // A notch on the left as a phone on its side has it, as the page's style would read it.
      await page.evaluateOnNewDocument(() => {
        document.addEventListener('DOMContentLoaded', () => {
          document.getElementById('safe').style.padding = '0px 0px 21px 47px';
          window.dispatchEvent(new Event('resize'));
        });
      });
    });
    await game.event('launched');
    const box = await game.canvasBox();
    check(box.left >= 47 - 0.5 && box.top + box.height <= 390 - 21 + 0.5, 'the game lies at ' + JSON.stringify(box));
    check(Math.abs(box.width / box.height - 0.75) < 0.01, 'the game is not 3:4: ' + JSON.stringify(box));
  }],

  ['every level\'s start played in real time: the scenes\' pictures decoded by the browser, their edges read by a worker, ' +
   'the long tasks told', async ({ context, url }) => {
    const game = await GamePage.open(context, url, REAL_TIME_ARGS, watchLongTasks);
    await game.event('first-frame');
    const played = await playLevelStarts(game, { settle: 1500 });
    const longest = longestPerStart(played, SCENE_ORDER);
    console.log('  longest task per scene start: ' + longest.map((l) => `${l.scene} ${l.longest.toFixed(0)} ms`).join(', '));
    // How long they take is the budgets benchmark's to tell (goal: none over 50 ms); here, that
    // the scenes' pictures were the browser's to decode, not the page's thread's.
    const stats = await game.page.evaluate(() => ({ ...Module.sorvanePictures, browser: Module._sorvane_pictures(0),
      here: Module._sorvane_pictures(1) }));
    console.log(`  pictures: ${stats.browser} decoded by the browser, ${stats.here} by the game's own decoder`);
    check(stats.decoded > 50 && stats.failed === 0 && stats.here * 20 < stats.browser, 'pictures: ' + JSON.stringify(stats));
    // Read on the page's thread, each scene's edges held it up for tens of milliseconds.
    const edges = await game.page.evaluate(() => Module.sorvaneEdges);
    check(edges.worker >= SCENE_ORDER.length && edges.here === 0, 'the screen\'s edges: ' + JSON.stringify(edges));
    check(game.errors.length === 0, 'page errors: ' + game.errors.join(' | '));
  }],

  ['with a phone\'s autoplay rules the title music waits for the first touch, and the hidden page is silent', async ({ url }) => {
    const strict = await within(30000, 'starting Chromium', launchBrowser(['--autoplay-policy=document-user-activation-required']));
    try {
      const context = await strict.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true });
      const cdp = await page.createCDPSession();
      // Puppeteer's own evaluation counts as a user's gesture: here the page is only looked at.
      const look = async (expression) => (await cdp.send('Runtime.evaluate',
        { expression, returnByValue: true, awaitPromise: true, userGesture: false })).result.value;
      const until = (what, expression) => within(20000, what, (async () => {
        while (!await look(expression)) await new Promise((r) => setTimeout(r, 100));
      })());
      await page.goto(url + '?args=' + encodeURIComponent(MANUAL.join(' ')));
      const advance = (t) => look(`(async () => { for (;;) { Module._sorvane_advance(${t}); if (!Module._sorvane_waiting()) return 1; ` +
        'await new Promise((r) => setTimeout(r, 2)); } })()');
      const happened = (what) => `(window.sorvaneEvents || []).some((e) => e.what === '${what}')`;
      await until('the game', happened('launched'));
      await advance(0.05);
      await until('the rest of the Resources', happened('resources-ready'));
      await advance(2.5);
      const before = await look('Module.sorvaneAudio.state()');
      check(before.context !== 'running', 'before any touch the sound is ' + before.context);
      check(before.music && before.music.path.endsWith('MAIN SCREEN.mp3'), 'no title music asked for: ' + JSON.stringify(before.music));
      // The sky: nothing there to press.
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 740, y: 24, id: 0 }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await until('the music sounding', "(() => { const s = Module.sorvaneAudio.state(); return s.context === 'running' && s.music && s.music.sounding; })()");
      await look("Object.defineProperty(document, 'hidden', { configurable: true, get: () => true }); document.dispatchEvent(new Event('visibilitychange')); 1");
      await until('the sound stopping while hidden', "Module.sorvaneAudio.state().context === 'suspended'");
    } finally {
      await strict.close();
    }
  }],
];
