// The browser side of the web tests: the system's Chromium (headless, WebGL through SwiftShader),
// the game's page with its options, its trace from the console, and real touches sent through the
// browser's input pipeline.
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.SORVANE_CHROMIUM || '/usr/bin/chromium';

// `extra`: more switches (say, the autoplay policy of phones' browsers).
export function launchBrowser(extra = []) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    protocolTimeout: 120000,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
      '--disable-dev-shm-usage', '--no-first-run', ...extra],
  });
}

export function check(ok, message) {
  if (!ok) throw new Error(message);
}

// Fails with a clear message when `promise` takes longer than `ms`.
export function within(ms, what, promise) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no result within ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// The replay format of the desktop program: "<seconds> down|move|up|cancel X Y [FINGER]" or "<seconds> back".
export function readReplay(file) {
  const events = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const text = line.replace(/#.*/, '').trim();
    if (!text) continue;
    const [time, kind, x, y, finger] = text.split(/\s+/);
    events.push({ time: Number(time), kind, x: Number(x), y: Number(y), finger: Number(finger || 0) });
  }
  return events;
}

export class GamePage {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.lines = [];
    this.errors = [];
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  // A new page in `context` (a browser context keeps its own storage and service workers).
  // `before` may set the page up before it loads (say, to hold back some of its requests).
  static async open(context, url, args = [], before = null) {
    const page = await context.newPage();
    await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true });
    if (before) await before(page);
    const game = new GamePage(page, await page.createCDPSession());
    await game.goto(url, args);
    return game;
  }

  async goto(url, args = []) {
    this.lines.length = 0;
    await within(30000, 'loading the page', this.page.goto(url + '?args=' + encodeURIComponent(args.join(' '))));
  }

  async reload() {
    this.lines.length = 0;
    await within(30000, 'reloading the page', this.page.reload());
  }

  // Waits for the page's game event (`launched`, `first-frame`, `resources-ready`, `stopped`); `failed` ends the wait.
  async event(what, ms = 30000) {
    await within(ms, `waiting for "${what}"`, this.page.waitForFunction(
      (w) => (window.sorvaneEvents || []).some((e) => e.what === w || e.what === 'failed'), { polling: 50 }, what));
    const events = await this.page.evaluate(() => window.sorvaneEvents);
    if (events.some((e) => e.what === 'failed')) throw new Error('the game did not start: ' + this.lines.join(' | '));
    return events.find((e) => e.what === what);
  }

  // --manual-clock runs: frames until the game time is within a step of `t`, letting the browser
  // decode a scene's pictures whenever the game waits for them.
  advance(t) {
    return within(120000, `advancing the game to ${t} s`, this.page.evaluate(async (u) => {
      for (;;) {
        const now = Module._sorvane_time() < u ? Module._sorvane_advance(u) : Module._sorvane_time();
        if (!Module._sorvane_waiting()) return now;
        await new Promise((resolve) => setTimeout(resolve, 2));
      }
    }, t));
  }

  time() { return this.page.evaluate(() => Module._sorvane_time()); }

  settingInt(key) {
    return this.page.evaluate((k) => Module.ccall('sorvane_setting_int', 'number', ['string'], [k]), key);
  }

  // Trace lines of a channel ("scene", "log", "audio"...), without their time.
  trace(channel) {
    const re = new RegExp(`^[0-9.]+ ${channel} (.*)$`);
    return this.lines.map((l) => l.match(re)).filter(Boolean).map((m) => m[1]);
  }

  async canvasBox() {
    return this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
  }

  // Window coordinates of the game (origin bottom-left, 768 x 1024) to the page's CSS pixels.
  async pageMapper() {
    const box = await this.canvasBox();
    return (x, y) => ({ x: box.left + (x / 768) * box.width, y: box.top + ((1024 - y) / 1024) * box.height });
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async tap(x, y) {
    const at = (await this.pageMapper())(x, y);
    await this.touch('touchStart', [{ x: at.x, y: at.y, id: 0 }]);
    await this.touch('touchEnd', []);
  }

  // Plays replay events as touches (and the back key as Escape) in the frames the replay names.
  async play(events, { until = Infinity, onTime } = {}) {
    const toPage = await this.pageMapper();
    const down = new Map();
    for (const e of events) {
      if (e.time > until) break;
      await this.advance(e.time);
      if (onTime) await onTime(e.time);
      if (e.kind === 'back') {
        await this.page.keyboard.press('Escape');
        continue;
      }
      const p = toPage(e.x, e.y);
      const point = { x: p.x, y: p.y, id: e.finger };
      if (e.kind === 'down' || e.kind === 'move') {
        down.set(e.finger, point);
        await this.touch(e.kind === 'down' ? 'touchStart' : 'touchMove', [...down.values()]);
      } else {
        down.delete(e.finger);
        if (down.size) await this.touch('touchMove', [...down.values()]);
        else await this.touch(e.kind === 'up' ? 'touchEnd' : 'touchCancel', []);
      }
    }
  }

  async screenshot(path) {
    const box = await this.canvasBox();
    return this.page.screenshot({ path, clip: { x: box.left, y: box.top, width: box.width, height: box.height } });
  }
}
