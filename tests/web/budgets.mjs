// The web build's budgets, measured in the system's headless Chromium (benchmarks, not tests):
//   node budgets.mjs --site build/web/site [--desktop-bench build/release/tests/engine_bench]
// - what travels before the game's first frame (bytes transferred, compressed as the local server
//   sends them), and the code (wasm + js) as sent;
// - navigation to the first frame (median of 5 fresh loads; the title screen follows the 2 s splash);
// - the longest main-thread task at each scene start through every level's start, played in real
//   time, with the CPU as it is and throttled 4x (a low-end phone): goals 50 ms and 100 ms;
// - a face spa frame while painting (one finger move a frame), with and without the WebGL drawing,
//   beside the desktop build's benchmark of the same frame (headless: without the drawing);
// - Lighthouse's performance figures for the page as a phone loads it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { audit } from './audit.mjs';
import { GamePage, launchBrowser, readReplay, within } from './browser.mjs';
import { REAL_TIME_ARGS, SCENE_ORDER, longestPerStart, playLevelStarts, watchLongTasks } from './levels.mjs';
import { serve } from '../../platform/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 ? process.argv[i + 1] : fallback;
};
const site = path.resolve(option('site', path.join(here, '../../build/web/site')));
const desktopBench = option('desktop-bench', path.join(here, '../../build/release/tests/engine_bench'));
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

const { server, url } = await serve(site);
const browser = await within(30000, 'starting Chromium', launchBrowser());
try {
  // Downloads and the time to the first frame, from fresh profiles (no cache, no service worker).
  const loads = [];
  let before = [];
  for (let i = 0; i < 5; i++) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, url, []);
    const first = await game.event('first-frame');
    before = await game.page.evaluate((at) => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')
      .filter((r) => r.startTime < at)].map((r) => ({ file: new URL(r.name).pathname.slice(1) || 'index.html', bytes: r.transferSize })), first.at);
    loads.push(first.at);
    await context.close();
  }
  const sent = (pattern) => before.filter((r) => pattern.test(r.file)).reduce((sum, r) => sum + r.bytes, 0);
  console.log(`before the first frame: ${before.map((r) => `${r.file} ${r.bytes}`).join(', ')}: ${mb(sent(/./))} transferred ` +
    '(goal 1.2 MB)');
  console.log(`code: the wasm + sorvane.js ${mb(sent(/\.wasm$|sorvane\.js$/))} transferred (budget 1.5 MB)`);
  console.log(`navigation to the first frame: median ${median(loads).toFixed(0)} ms of ${loads.map((t) => t.toFixed(0)).join(', ')} ` +
    `(budget 2000 ms; the title screen comes 2 s of game time later, after the splash)`);

  // Painting in the face spa: the recorded child's game up to the green mask, then strokes.
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url, ['--manual-clock', '--fixed-step', '--seed', '1', '--lang', 'en']);
  await game.event('launched');
  await game.advance(0.05);
  await game.event('resources-ready');
  await game.play(readReplay(path.join(here, '../program/facespa.replay')), { until: 11.5 });
  const toPage = await game.pageMapper();
  const figures = {};
  let t = 0;
  for (const [label, draw] of [['with WebGL drawing', 1], ['without drawing', 0]]) {
    await game.page.evaluate((d) => Module._sorvane_draw(d), draw);
    const times = [];
    for (let i = 0; i < 200; i++) {
      t += 0.1;
      const p = toPage(384 + 80 * Math.cos(t), 620 + 80 * Math.sin(t));
      await game.touch('touchMove', [{ x: p.x, y: p.y, id: 0 }]);
      times.push(await game.page.evaluate((d) => {
        const start = performance.now();
        Module._sorvane_advance(Module._sorvane_time() + 2 / 60);
        if (d) Module._sorvane_finish();
        return performance.now() - start;
      }, draw));
    }
    figures[label] = times.slice(20);
    const mean = figures[label].reduce((a, b) => a + b, 0) / figures[label].length;
    console.log(`face spa painting frame, web ${label}: mean ${mean.toFixed(3)} ms, median ${median(figures[label]).toFixed(3)} ms, ` +
      `90th percentile ${pct(figures[label], 0.9).toFixed(3)} ms`);
  }
  await context.close();
  for (const rate of [1, 4]) {
    const scenes = await browser.createBrowserContext();
    const player = await GamePage.open(scenes, url, REAL_TIME_ARGS, watchLongTasks);
    await player.cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await player.event('first-frame');
    const longest = longestPerStart(await playLevelStarts(player), SCENE_ORDER);
    const worst = Math.max(...longest.map((l) => l.longest));
    console.log(`longest main-thread task per scene start, CPU ${rate === 1 ? 'as it is' : `throttled ${rate}x`}: ` +
      `${longest.map((l) => `${l.scene} ${l.longest.toFixed(0)}`).join(', ')} ms; worst ${worst.toFixed(0)} ms ` +
      `(goal ${rate === 1 ? 50 : 100} ms; 0: none over 50 ms)`);
    await scenes.close();
  }
  if (fs.existsSync(desktopBench)) {
    const report = execFileSync(desktopBench, ['--benchmark_filter=FaceSpaPaintingFrame', '--benchmark_format=json'],
      { timeout: 120000, stdio: ['ignore', 'pipe', 'ignore'] }).toString();
    const run = JSON.parse(report).benchmarks[0];
    console.log(`face spa painting frame, desktop headless (without drawing): ${(run.real_time / 1000).toFixed(3)} ms`);
  } else {
    console.log(`no desktop benchmark at ${desktopBench}: build the release preset with -DSORVANE_BENCH=ON`);
  }
  const lighthouse = await audit(url);
  console.log(`Lighthouse: ${Object.entries(lighthouse.scores).map(([k, v]) => `${k} ${v}`).join(', ')}; ` +
    Object.entries(lighthouse.metrics).map(([k, v]) => `${k} ${v}`).join(', '));
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections();
}
