// Assembles the web site from the compiled program, the page's shell and the Resources:
//   node assemble.mjs --resources DIR --classes DIR --shell DIR --program DIR --out DIR
// The Resources go in two packs: "title" holds what the splash, the title and level selection
// read (found from the file names in their sources), fetched before the game starts; "rest" holds
// everything else, fetched while the child is on the title. files.json says where each file is.
// The service worker gets this build's version and its list of files to keep for offline play.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { deflateSync } from 'node:zlib';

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

function writePack(name, files) {
  const parts = [];
  const index = [];
  let offset = 0;
  for (const f of files) {
    const bytes = fs.readFileSync(path.join(resources, f));
    index.push([f, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  fs.writeFileSync(path.join(out, 'packs', name + '.pack'), Buffer.concat(parts));
  return { name, pack: 'packs/' + name + '.pack', bytes: offset, files: index };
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
  return c.map((v) => Math.round(v + (255 - v) * s));
}

// --- the site ---
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(path.join(out, 'packs'), { recursive: true });
fs.mkdirSync(path.join(out, 'icons'), { recursive: true });

const all = new Set(fs.readdirSync(resources).filter((f) => fs.statSync(path.join(resources, f)).isFile()));
const title = namedFiles(frontSources.flatMap(sourcesUnder), all);
const rest = [...all].filter((f) => !title.has(f)).sort();
const groups = [writePack('title', [...title].sort()), writePack('rest', rest)];

for (const f of ['sorvane.js', 'sorvane.wasm']) fs.copyFileSync(path.join(program, f), path.join(out, f));
for (const f of fs.readdirSync(shell)) if (f !== 'sw.js') fs.copyFileSync(path.join(shell, f), path.join(out, f));
for (const size of [192, 512]) fs.writeFileSync(path.join(out, 'icons', `icon-${size}.png`), png(size, iconPixel));

const version = createHash('sha256');
const listed = [];
for (const g of groups) version.update(JSON.stringify(g.files));
function walk(dir) {
  for (const f of fs.readdirSync(path.join(out, dir)).sort()) {
    const rel = dir ? dir + '/' + f : f;
    if (fs.statSync(path.join(out, rel)).isDirectory()) walk(rel);
    else {
      listed.push(rel);
      version.update(rel).update(fs.readFileSync(path.join(out, rel)));
    }
  }
}
walk('');
const stamp = version.digest('hex').slice(0, 16);
fs.writeFileSync(path.join(out, 'files.json'), JSON.stringify({ version: stamp, groups }));
listed.push('files.json', './');
const sw = fs.readFileSync(path.join(shell, 'sw.js'), 'utf8')
  .replace("'@VERSION@'", JSON.stringify(stamp))
  .replace("['@FILES@']", JSON.stringify(listed.sort()));
fs.writeFileSync(path.join(out, 'sw.js'), sw);
console.log(`assemble: ${out}: title pack ${title.size} files (${groups[0].bytes} bytes), rest ${rest.length} files ` +
  `(${groups[1].bytes} bytes), version ${stamp}`);
