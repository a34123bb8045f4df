// Assembles the web site from the compiled program, the page's shell and the Resources:
//   node assemble.mjs --resources DIR --classes DIR --shell DIR --program DIR --out DIR
// The Resources go in packs: "title" holds the pictures and particles the splash, the title and
// level selection show (found from the file names in their sources), fetched before the game
// starts; "rest1", "rest2", ... hold everything else, their sounds too (no browser sounds before
// the first touch, and a touch waits for the rest), fetched one after another while the child is
// on the title. The rest goes in parts of at most 2 MB because a browser finishes each download in
// one task of the page's thread that grows with its size (a single 8 MB pack: 75-190 ms on a
// phone's CPU). files.json says where each file is.
// One version for the whole build, from everything that goes in it: the page, the code and
// files.json carry it, and the packs and the wasm are named by it, so a page never runs with a
// part of another build (the page's script reloads once when it meets one). The service worker
// gets the version and the list of files to keep for offline play. Files that compress are written
// beside themselves as .br and .gz, for a host to send to the browsers that take them.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, deflateSync, gzipSync } from 'node:zlib';

const arg = (name) => {
  const i = process.argv.indexOf('--' + name);
  if (i < 0 || i + 1 >= process.argv.length) throw new Error(`assemble: --${name} DIR is needed`);
  return process.argv[i + 1];
};
const resources = arg('resources'), classes = arg('classes'), shell = arg('shell'), program = arg('program');
const out = arg('out');

// The sources (and headers) of the screens before the levels and of what they share.
const frontSources = ['AppDelegate.cpp', 'AppDelegate.h', 'front', 'shared', 'widgets'];

function sourcesUnder(entry) {
  const p = path.join(classes, entry);
  if (!fs.existsSync(p)) return [];
  if (fs.statSync(p).isFile()) return [p];
  return fs.readdirSync(p).filter((f) => f.endsWith('.cpp') || f.endsWith('.h')).map((f) => path.join(p, f));
}

// File names the sources name, with printf patterns ("LevelSelect_%d.png") matched against the folder.
function namedFiles(sources, all) {
  const found = new Set();
  for (const src of sources) {
    const text = fs.readFileSync(src, 'utf8');
    for (const m of text.matchAll(/"([^"\n]+\.(?:png|mp3|plist))"/g)) {
      const name = m[1];
      if (!name.includes('%')) {
        if (all.has(name)) found.add(name);
        continue;
      }
      const escaped = name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/%0?\d*d/g, '\\d+').replace(/%s/g, '.*');
      const re = new RegExp('^' + escaped + '$');
      for (const f of all) if (re.test(f)) found.add(f);
    }
  }
  // A particle file brings the picture it names.
  for (const f of [...found]) {
    if (!f.endsWith('.plist')) continue;
    const m = fs.readFileSync(path.join(resources, f), 'utf8').match(/<key>textureFileName<\/key>\s*<string>([^<]+)<\/string>/);
    if (m && all.has(m[1])) found.add(m[1]);
  }
  return found;
}

function writePack(name, files, version) {
  const parts = [];
  const index = [];
  let offset = 0;
  for (const f of files) {
    const bytes = fs.readFileSync(path.join(resources, f));
    index.push([f, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  const pack = `packs/${name}.${version}.pack`;
  fs.writeFileSync(path.join(out, pack), Buffer.concat(parts));
  return { name, pack, bytes: offset, files: index };
}

// --- icons: a sparkle on the game's pink, drawn here so no tool is needed ---
function crc32(buf) {
  let c, crc = 0xffffffff;
  for (let n = 0; n < buf.length; n++) {
    c = (crc ^ buf[n]) & 0xff;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}
function png(size, pixel) {
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const [r, g, b] = pixel((x + 0.5) / size, (y + 0.5) / size);
      const i = y * (size * 4 + 1) + 1 + x * 4;
      raw[i] = r; raw[i + 1] = g; raw[i + 2] = b; raw[i + 3] = 255;
    }
  }
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(crc32(td));
    return Buffer.concat([len, td, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0); ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; ihdr[9] = 6;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
function sparkle(x, y, cx, cy, r) {
  const dx = Math.abs(x - cx) / r, dy = Math.abs(y - cy) / r;
  // A four-pointed star: |x|^0.5 + |y|^0.5 <= 1.
  const d = Math.sqrt(dx) + Math.sqrt(dy);
  return Math.min(1, Math.max(0, (1.04 - d) / 0.08));
}
function iconPixel(x, y) {
  const top = [249, 168, 212], bottom = [196, 181, 253];
  let c = top.map((t, i) => t + (bottom[i] - t) * y);
  const s = Math.max(sparkle(x, y, 0.5, 0.5, 0.34), sparkle(x, y, 0.76, 0.26, 0.1), sparkle(x, y, 0.27, 0.74, 0.08));
  return c.map((v) => Math.min(255, Math.max(0, Math.round(v + (255 - v) * s))));
}

// Beside each file that compresses by a few per cent: .br (the best brotli for the small ones, a
// quicker one for the packs, already-compressed pictures and sounds that gain little more) and .gz.
const COMPRESSED = /\.(html|js|mjs|json|wasm|webmanifest|pack|svg|css)$/;
function precompress(rel) {
  const file = path.join(out, rel);
  const bytes = fs.readFileSync(file);
  if (!COMPRESSED.test(rel) || bytes.length < 1024) return;
  const quality = bytes.length > (1 << 20) ? 5 : 11;
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: quality, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  const gz = gzipSync(bytes, { level: 9 });
  for (const [suffix, packed] of [['.br', br], ['.gz', gz]])
    if (packed.length < bytes.length * 0.98) fs.writeFileSync(file + suffix, packed);
}

// --- the site ---
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(path.join(out, 'packs'), { recursive: true });
fs.mkdirSync(path.join(out, 'icons'), { recursive: true });

const all = new Set(fs.readdirSync(resources).filter((f) => fs.statSync(path.join(resources, f)).isFile()));
const title = new Set([...namedFiles(frontSources.flatMap(sourcesUnder), all)].filter((f) => !f.endsWith('.mp3')));
const rest = [...all].filter((f) => !title.has(f)).sort();
// In name order, a new part when the next file would take one past its size (a larger file alone).
const kRestPart = 2 << 20;
const restParts = [];
let partBytes = 0;
for (const f of rest) {
  const size = fs.statSync(path.join(resources, f)).size;
  if (!restParts.length || (partBytes > 0 && partBytes + size > kRestPart)) {
    restParts.push([]);
    partBytes = 0;
  }
  restParts.at(-1).push(f);
  partBytes += size;
}
const packs = [['title', [...title].sort()], ...restParts.map((p, i) => [`rest${i + 1}`, p])];
const packOf = new Map(packs.flatMap(([name, files]) => files.map((f) => [f, name])));

// The version: the program, the page's shell and every resource, by name and content.
const hash = createHash('sha256');
const feed = (label, file) => hash.update(label).update(fs.readFileSync(file));
for (const f of ['sorvane.js', 'sorvane.wasm']) feed(f, path.join(program, f));
for (const f of fs.readdirSync(shell).sort()) feed('shell/' + f, path.join(shell, f));
for (const f of [...all].sort()) feed(packOf.get(f) + '/' + f, path.join(resources, f));
const version = hash.digest('hex').slice(0, 16);

const groups = packs.map(([name, files]) => writePack(name, files, version));
const wasm = `sorvane.${version}.wasm`;
fs.copyFileSync(path.join(program, 'sorvane.wasm'), path.join(out, wasm));
// The code says which build it is, and where its own wasm is.
fs.writeFileSync(path.join(out, 'sorvane.js'), `var Module = window.Module || {}; Module.codeVersion = ${JSON.stringify(version)};\n` +
  `Module.locateFile = function (f, dir) { return dir + (f === 'sorvane.wasm' ? ${JSON.stringify(wasm)} : f); };\n` +
  fs.readFileSync(path.join(program, 'sorvane.js'), 'utf8'));
const stamped = (f) => fs.readFileSync(path.join(shell, f), 'utf8').replaceAll('@VERSION@', version);
for (const f of fs.readdirSync(shell)) if (f !== 'sw.js') fs.writeFileSync(path.join(out, f), stamped(f));
for (const size of [192, 512]) fs.writeFileSync(path.join(out, 'icons', `icon-${size}.png`), png(size, iconPixel));
// iOS puts its own mask on a home-screen icon; Android's maskable one keeps its sparkle in the middle.
fs.writeFileSync(path.join(out, 'icons', 'apple-touch-icon.png'), png(180, iconPixel));
fs.writeFileSync(path.join(out, 'icons', 'maskable-512.png'), png(512, (x, y) => iconPixel(0.5 + (x - 0.5) / 0.7, 0.5 + (y - 0.5) / 0.7)));
fs.writeFileSync(path.join(out, 'files.json'), JSON.stringify({ version, groups }));

const listed = [];
function walk(dir) {
  for (const f of fs.readdirSync(path.join(out, dir)).sort()) {
    const rel = dir ? dir + '/' + f : f;
    if (fs.statSync(path.join(out, rel)).isDirectory()) walk(rel);
    else listed.push(rel);
  }
}
walk('');
listed.push('sw.js', './');
fs.writeFileSync(path.join(out, 'sw.js'), stamped('sw.js').replace("['@FILES@']", JSON.stringify(listed.sort())));
for (const f of listed) if (f !== './') precompress(f);
console.log(`assemble: ${out}: title pack ${title.size} files (${groups[0].bytes} bytes), rest ${rest.length} files ` +
  `in ${restParts.length} packs (${groups.slice(1).reduce((n, g) => n + g.bytes, 0)} bytes), version ${version}`);
