// Every level's start played in real time, as a child with everything open would: the title, level
// selection, then each level in turn (the strip paged along to it) and back. The main thread's long
// tasks are recorded from the first frame on and told per scene start.
import { within } from './browser.mjs';

export const REAL_TIME_ARGS = ['--seed', '1', '--lang', 'en'];
const PLAY = { x: 230, y: 453.91 };
const NEXT_PAGE = { x: 600, y: 512 }, LEVEL = { x: 384, y: 512 };
const LEVELS = ['FaceSpa', 'HairSpa', 'BackSpa', 'MakeUp', 'DressUp'];

// Before the page loads: every long task the page's main thread runs.
export const watchLongTasks = (page) => page.evaluateOnNewDocument(() => {
  window.sorvaneLongTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.sorvaneLongTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: 'longtask', buffered: true });
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// With the progress that opens every level stored. Returns the scene starts ({ at } in the page's
// clock), the long tasks after the first frame, and the first frame's time.
export async function playLevelStarts(game, { settle = 3000 } = {}) {
  await game.page.evaluate(() => {
    localStorage.setItem('sorvane.settings.a', '# Sorvane settings\nint levelcompleted 3\n');
    localStorage.setItem('sorvane.settings.current', 'a');
  });
  await game.page.evaluate(() => { window.sorvaneEvents.length = 0; });
  await game.reload();
  const first = await game.event('first-frame');
  await game.event('resources-ready');
  await within(15000, 'the title', game.page.waitForFunction(() => Module._sorvane_time() > 4.5, { polling: 100 }));
  const scenes = () => game.page.evaluate(() => window.sorvaneEvents.filter((e) => e.what === 'scene').length);
  const untilScenes = (n, what) => within(20000, what, (async () => {
    while (await scenes() < n) await sleep(50);
  })());
  await game.tap(PLAY.x, PLAY.y);
  let count = 3;  // the splash, the title, level selection
  await untilScenes(count, 'level selection');
  for (let level = 0; level < LEVELS.length; level++) {
    await sleep(1500);
    for (let page = 0; page < level; page++) {
      await game.tap(NEXT_PAGE.x, NEXT_PAGE.y);
      await sleep(900);
    }
    await game.tap(LEVEL.x, LEVEL.y);
    await untilScenes(++count, LEVELS[level]);
    await sleep(settle);
    await game.page.keyboard.press('Escape');
    await untilScenes(++count, 'level selection after ' + LEVELS[level]);
  }
  await sleep(1000);
  const { events, tasks } = await game.page.evaluate(() => ({ events: window.sorvaneEvents, tasks: window.sorvaneLongTasks }));
  const starts = events.filter((e) => e.what === 'scene').map((e) => e.at);
  return { first: first.at, starts, tasks: tasks.filter((t) => t.start >= first.at) };
}

// The longest task around each scene start: from 2.5 s before it (the tap that asked for it and
// the building) to 2 s after it; each task counts once, for the first start it is near.
export function longestPerStart({ starts, tasks }, names) {
  const seen = new Set();
  return starts.map((at, i) => {
    let longest = 0;
    for (const t of tasks) {
      if (seen.has(t) || t.start < at - 2500 || t.start > at + 2000) continue;
      seen.add(t);
      longest = Math.max(longest, t.duration);
    }
    return { scene: names[i] || `scene ${i + 1}`, longest };
  });
}

export const SCENE_ORDER = ['SplashScreen', 'HelloWorld', 'LevelSelection',
  ...LEVELS.flatMap((l) => [l, 'LevelSelection'])];
