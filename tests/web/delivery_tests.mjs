// How the site travels: the local server under odd requests and a short fuzz run, compressed and
// typed responses with their caching, and one version at a time.
import fs from 'node:fs';
import path from 'node:path';

import { GamePage, check, within } from './browser.mjs';
import { ODD_REQUESTS, fuzz, rawRequest } from './server.mjs';

const portOf = (url) => Number(new URL(url).port);
const PAGE = 'GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n';

// The headers of `file` as the local server sends it to a client taking `encodings`.
async function headersOf(url, file, encodings) {
  const response = await fetch(url + file, { headers: { 'accept-encoding': encodings } });
  await response.arrayBuffer();
  return Object.fromEntries(response.headers);
}

export default [
  ['the local server answers odd requests as it should and goes on serving', async ({ url }) => {
    const port = portOf(url);
    const wrong = [];
    for (const [name, text, want] of ODD_REQUESTS) {
      const got = await rawRequest(port, text);
      if (got !== want) wrong.push(`${name}: ${got}, not ${want}`);
      if (await rawRequest(port, PAGE) !== 200) wrong.push(`after ${name} the page is not served`);
    }
    check(!wrong.length, wrong.join('; '));
  }],

  ['a short fuzz run of the local server: every request answered, none with a server error', async ({ url }) => {
    const port = portOf(url);
    const statuses = await fuzz(port, { count: 1500, ms: 20000 });
    const seen = [...statuses].map(([s, n]) => `${s} x${n}`).join(', ');
    console.log(`  fuzzed requests answered: ${seen}`);
    check(!statuses.has(0), 'requests left without an answer: ' + seen);
    check([...statuses.keys()].every((s) => s < 500), 'server errors: ' + seen);
    check(await rawRequest(port, PAGE) === 200, 'the page is not served after the fuzz run');
  }],

  ['the big files come precompressed, the code as application/wasm, versioned files cached for good', async ({ url, site }) => {
    const index = JSON.parse(fs.readFileSync(path.join(site, 'files.json'), 'utf8'));
    const wasm = fs.readdirSync(site).find((f) => f.endsWith('.wasm'));
    const wrong = [];
    const want = (what, got, expected) => {
      if (got !== expected) wrong.push(`${what}: ${got}, not ${expected}`);
    };
    // The packs' pictures and sounds are compressed already: brotli still gains a little, gzip not enough.
    for (const [file, type, cache, gzip] of [[wasm, 'application/wasm', 'public, max-age=31536000, immutable', true],
      [index.groups[0].pack, 'application/octet-stream', 'public, max-age=31536000, immutable', false],
      ['sorvane.js', 'text/javascript; charset=utf-8', 'no-cache', true], ['files.json', 'application/json', 'no-cache', true],
      ['', 'text/html; charset=utf-8', 'no-cache', true]]) {
      const br = await headersOf(url, file, 'gzip, deflate, br');
      want(`${file || 'the page'} content-type`, br['content-type'], type);
      want(`${file || 'the page'} cache-control`, br['cache-control'], cache);
      want(`${file || 'the page'} to a browser taking brotli`, br['content-encoding'], 'br');
      want(`${file || 'the page'} vary`, br.vary, 'Accept-Encoding');
      want(`${file || 'the page'} to one taking gzip only`, (await headersOf(url, file, 'gzip'))['content-encoding'], gzip ? 'gzip' : undefined);
      want(`${file || 'the page'} to one taking neither`, (await headersOf(url, file, 'identity'))['content-encoding'], undefined);
    }
    check(!wrong.length, wrong.join('; '));
  }],

  ['a page that meets files of another version loads once more from the network, and only once', async ({ context, url }) => {
    // Chromium's own cache and the service worker out of the way: every request reaches the
    // interception, which hands out files.json of another build while `stale` is on.
    let stale = 0;
    let navigations = 0;
    const game = await GamePage.open(context, url, ['--trace'], async (page) => {
      await page.setBypassServiceWorker(true);
      await page.setRequestInterception(true);
      page.on('framenavigated', (f) => { if (f === page.mainFrame()) navigations++; });
      page.on('request', async (r) => {
        if (!r.url().endsWith('/files.json') || stale <= 0) return r.continue();
        stale--;
        const real = await fetch(r.url()).then((x) => x.json());
        r.respond({ status: 200, contentType: 'application/json', body: JSON.stringify({ ...real, version: 'another-build' }) });
      });
    });
    await game.event('first-frame');
    // Once: the page goes again and starts.
    navigations = 0;
    stale = 1;
    await game.reload();
    await game.event('first-frame');
    check(navigations === 2, `${navigations} loads of the page, not 2 (the reload and one more)`);
    check(game.errors.length === 0, 'page errors: ' + game.errors.join(' | '));
    // Every time: one reload, then the page says so instead of going round.
    const before = navigations;
    stale = 1e9;
    await game.reload();
    await within(20000, 'the message', game.page.waitForFunction(
      () => /another version/.test(document.getElementById('message').textContent), { polling: 100 }));
    await new Promise((r) => setTimeout(r, 1500));
    check(navigations - before === 2, `${navigations - before} loads while files.json stayed of another build, not 2`);
    stale = 0;
  }],
];
