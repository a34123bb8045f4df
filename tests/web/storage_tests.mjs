// What the browser keeps for the child: settings with a NUL refused as on the desktop, only the
// game's own photos restored, and the storage asked to stay once there is something to lose.
import { GamePage, check } from './browser.mjs';

const ARGS = ['--trace', '--seed', '1', '--lang', 'en'];
const store = (game) => game.page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
const putSettings = (game, text) => game.page.evaluate((t) => {
  localStorage.clear();
  localStorage.setItem('sorvane.settings.a', t);
  localStorage.setItem('sorvane.settings.current', 'a');
}, text);

// Puts entries straight into the photo store, as another page of the site or a hand could.
const putPhotos = (game, entries) => game.page.evaluate((list) => new Promise((resolve, reject) => {
  const open = indexedDB.open('sorvane-photos', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('photos');
  open.onsuccess = () => {
    const tx = open.result.transaction('photos', 'readwrite');
    for (const [key, value] of list) tx.objectStore('photos').put(value === 'png' ? new Uint8Array([137, 80, 78, 71]).buffer : value, key);
    tx.oncomplete = () => { open.result.close(); resolve(); };
    tx.onerror = () => reject(tx.error);
  };
  open.onerror = () => reject(open.error);
}), entries);

export default [
  ['stored settings with a NUL are refused and kept aside whole, as the desktop does', async ({ context, url }) => {
    const game = await GamePage.open(context, url, ARGS);
    await game.event('first-frame');
    const wrong = [];
    for (const text of ['# Sorvane settings\nint levelcompleted 3\u0000\nint x 1\n', '\u0000int levelcompleted 3\n',
      'int levelcompleted 3\n\u0000']) {
      await putSettings(game, text);
      await game.reload();
      await game.event('first-frame');
      const kept = await store(game);
      const shown = JSON.stringify(text);
      if (kept['sorvane.settings.bad'] !== text) wrong.push(`${shown} kept aside as ${JSON.stringify(kept['sorvane.settings.bad'])}`);
      if (await game.settingInt('levelcompleted') !== 0) wrong.push(`${shown} was read`);
      if (!game.lines.some((l) => l.includes('stored settings were unreadable'))) wrong.push(`nothing said of ${shown}`);
    }
    check(!wrong.length, wrong.join('; '));
  }],

  ['of the photos in the browser\'s storage only the game\'s own come back; the others are told once and left', async ({ context, url }) => {
    const game = await GamePage.open(context, url, ARGS);
    await game.event('first-frame');
    await putPhotos(game, [['Sorvane_001.png', 'png'], ['../Resources/Level_bg.png', 'png'], ['', 'png'], ['.', 'png'],
      ['Sorvane_01.png', 'png'], ['Sorvane_002.png', 'not a picture'], ['Sorvane_1000.png', 'png']]);
    await game.reload();
    await game.event('first-frame');
    const files = await game.page.evaluate(() => Module.FS.readdir('/pictures/Sorvane').filter((f) => !f.startsWith('.')).sort());
    check(JSON.stringify(files) === '["Sorvane_001.png","Sorvane_1000.png"]', 'restored: ' + files.join(', '));
    const told = game.trace('log').filter((l) => l.startsWith('photo: '));
    check(told.length === 1 && told[0].includes('5 entries'), 'the log: ' + told.join(' | '));
    const title = await game.page.evaluate(() => Module.FS.readFile('/Resources/Level_bg.png').length);
    check(title > 4, 'a stored entry wrote over the Resources');
  }],

  ['the browser is asked to keep the storage once there is progress, and its answer is in the log', async ({ context, url }) => {
    const game = await GamePage.open(context, url, ARGS, (page) => page.evaluateOnNewDocument(() => {
      window.sorvaneAsked = 0;
      navigator.storage.persist = () => {
        window.sorvaneAsked++;
        return Promise.resolve(true);
      };
    }));
    await game.event('first-frame');
    await new Promise((r) => setTimeout(r, 500));
    check(await game.page.evaluate(() => window.sorvaneAsked) === 0, 'asked with nothing to keep');
    await putSettings(game, '# Sorvane settings\nint levelcompleted 1\n');
    await game.reload();
    await game.event('storage-asked');
    await new Promise((r) => setTimeout(r, 500));
    check(await game.page.evaluate(() => window.sorvaneAsked) === 1, 'asked more than once, or never');
    check(game.trace('log').some((l) => l === 'storage: the browser keeps the progress and photos (asked for the progress)'),
      'the log: ' + game.trace('log').filter((l) => l.startsWith('storage')).join(' | '));
  }],
];
