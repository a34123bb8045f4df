// The page in the other browser engines a child's device may have: Firefox ESR (puppeteer over
// WebDriver BiDi) and WebKit, the engine of Safari on iPhones and iPads (WebKitWebDriver and its
// MiniBrowser, over plain WebDriver), each in a real window on the virtual display these tests
// run on. The title, level selection and the face spa by the mouse, each screen against the
// desktop program's picture at the same game time, the space round the game painted from the
// screen's edges, and no page errors.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { check } from './browser.mjs';
import { comparePictures, decodePng, resizePicture } from './png.mjs';
import { WebDriver } from './webdriver.mjs';

export class Skip extends Error {}

const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const MANUAL = ['--manual-clock', '--fixed-step', '--trace', '--seed', '1', '--lang', 'en'];
// The recorded child's first steps: the play button, then the face spa's card.
const STEPS = [[4.2167, 'down', 230, 453.91], [4.2333, 'up', 230, 453.91], [6.2667, 'down', 384, 512], [6.2833, 'up', 384, 512]];
const SHOTS = [[3, 'title'], [6.2, 'level-selection'], [9.5, 'face-spa']];

// The desktop program's pictures at the same game times, from the same steps.
function desktopPictures(desktop, out) {
  const replay = path.join(out, 'engines.replay');
  fs.writeFileSync(replay, STEPS.map((s) => s.join(' ')).join('\n') + '\n');
  const settings = path.join(out, 'engines-settings.txt');
  fs.rmSync(settings, { force: true });
  const args = ['-a', desktop, '--fixed-step', '--seconds', '10', '--replay', replay, '--window', '768x1024',
    '--settings', settings, '--lang', 'en', '--seed', '1'];
  for (const [t, name] of SHOTS) args.push('--screenshot', `${t}:${path.join(out, `desktop-${name}.png`)}`);
  execFileSync('xvfb-run', args, { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, timeout: 60000, stdio: 'pipe' });
}

// The same play in any engine, through `d`: open(url), run(body) (an async function body in the
// page), mouse(kind, x, y) in page pixels, canvas() (a PNG of the canvas).
async function play(d, engine, { url, out }) {
  await d.open(url + '?args=' + encodeURIComponent(MANUAL.join(' ')));
  const until = async (what, condition) => {
    for (let i = 0; !await d.run(`return ${condition};`); i++) {
      if (i > 300) throw new Error(`${engine}: no ${what} within 30 s`);
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  const happened = (what) => `(window.sorvaneEvents || []).some((e) => e.what === '${what}')`;
  // Frames up to a step before `t`, then the last one as the browser draws a frame of its own, so
  // every engine shows it.
  const advance = (t) => d.run(`for (;;) { Module._sorvane_advance(${t - 1 / 60}); if (!Module._sorvane_waiting()) break; ` +
    'await new Promise((r) => setTimeout(r, 2)); } ' +
    `await new Promise((r) => requestAnimationFrame(() => { Module._sorvane_advance(${t}); r(); })); return 1;`);
  await until('start', happened('launched') + ' || ' + happened('failed'));
  check(!await d.run(`return ${happened('failed')};`), `${engine}: the game did not start: ` + await d.run("return document.getElementById('message').textContent;"));
  await d.run('Module._sorvane_advance(0.05); return 1;');
  await until('rest of the Resources', happened('resources-ready'));
  const box = await d.run("const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height];");
  const toPage = (x, y) => [box[0] + (x / 768) * box[2], box[1] + ((1024 - y) / 1024) * box[3]];
  const events = [...STEPS.map(([t, kind, x, y]) => ({ t, kind, x, y })), ...SHOTS.map(([t, name]) => ({ t, name }))]
    .sort((a, b) => a.t - b.t);
  const results = [];
  for (const e of events) {
    await advance(e.t);
    if (e.kind) {
      await d.mouse(e.kind, ...toPage(e.x, e.y));
      continue;
    }
    await new Promise((r) => setTimeout(r, 300));
    const file = path.join(out, `${engine}-${e.name}.png`);
    fs.writeFileSync(file, await d.canvas(box));
    const web = decodePng(fs.readFileSync(file));
    const desk = decodePng(fs.readFileSync(path.join(out, `desktop-${e.name}.png`)));
    const diff = comparePictures(web, resizePicture(desk, web.width, web.height), 32);
    results.push(`${e.name}: mean ${diff.mean.toFixed(2)}, ${(diff.offShare * 100).toFixed(2)}% off`);
    // Drawn at another size, every edge of the game's outlines falls a little elsewhere.
    const [mean, share] = web.width === desk.width ? [3, 0.03] : [6, 0.08];
    check(diff.mean < mean && diff.offShare < share, `${engine}: the ${e.name} differs from the desktop's (${results.at(-1)})`);
  }
  // The space round the game takes the screen's edges, by a worker where the engine lets one read bitmaps.
  await until('the screen\'s edges read', 'Module.sorvaneEdges.pending === 0');
  const edges = await d.run("return { ...Module.sorvaneEdges, painted: document.getElementById('before').style.background !== '' };");
  results.push(`the edges read ${edges.worker} times by a worker, ${edges.here} by the page`);
  const errors = await d.run("return (window.sorvaneEvents || []).filter((e) => e.what === 'page-error').map((e) => e.message);");
  console.log(`  ${engine}: ${results.join('; ')}`);
  check(edges.worker + edges.here > 0 && edges.painted, `${engine}: the space round the game not painted (${JSON.stringify(edges)})`);
  check(!errors.length, `${engine}: page errors: ${errors.join(' | ')}`);
}

export default [
  ['Firefox ESR: the title, level selection and the face spa by the mouse, as on the desktop, no page errors', async ({ url, out, desktop }) => {
    if (!fs.existsSync(FIREFOX)) throw new Skip(`no ${FIREFOX} (Debian's firefox-esr)`);
    if (!process.env.DISPLAY) throw new Skip('no display: run the browser tests under xvfb-run');
    desktopPictures(desktop, out);
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: false,
      protocol: 'webDriverBiDi', protocolTimeout: 60000, args: ['--width=900', '--height=1200'] });
    try {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await page.setViewport({ width: 768, height: 1024 });
      await play({
        open: (u) => page.goto(u),
        run: (body) => page.evaluate(`(async () => { ${body} })()`),
        mouse: async (kind, x, y) => {
          if (kind === 'down') {
            await page.mouse.move(x, y);
            await page.mouse.down();
          } else {
            await page.mouse.up();
          }
        },
        canvas: (b) => page.screenshot({ clip: { x: b[0], y: b[1], width: b[2], height: b[3] } }),
      }, 'firefox', { url, out });
      check(!errors.length, 'Firefox: page errors: ' + errors.join(' | '));
    } finally {
      await browser.close();
    }
  }],

  ['WebKit (Safari\'s engine): the title, level selection and the face spa by the mouse, as on the desktop, no page errors', async ({ url, out, desktop }) => {
    if (!fs.existsSync(WEBKIT_DRIVER) || !fs.existsSync(MINIBROWSER)) throw new Skip('no WebKitWebDriver and MiniBrowser (Debian\'s webkit2gtk-driver)');
    if (!process.env.DISPLAY) throw new Skip('no display: run the browser tests under xvfb-run');
    desktopPictures(desktop, out);
    const wd = await WebDriver.start(WEBKIT_DRIVER, { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } });
    try {
      await wd.command('POST', '/window/rect', { width: 800, height: 1100 });
      await play({
        open: (u) => wd.goto(u),
        run: (body) => wd.run(body),
        mouse: (kind, x, y) => wd.mouse(kind, x, y),
        canvas: async () => {
          const canvas = await wd.command('POST', '/element', { using: 'css selector', value: '#canvas' });
          return Buffer.from(await wd.command('GET', `/element/${Object.values(canvas)[0]}/screenshot`), 'base64');
        },
      }, 'webkit', { url, out });
    } finally {
      await wd.quit();
    }
  }],
];
