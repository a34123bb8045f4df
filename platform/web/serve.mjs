// Serves the web site (a folder of static files) on this machine only:
//   node serve.mjs DIR [PORT]     (PORT 0: any free one)
// Any static web host serves the same folder just as well when it sends what this one does (the
// README says what): the precompressed .br or .gz beside a file to the browsers that take it, the
// types (application/wasm for the code to compile while it arrives), and caching that keeps the
// files named by their build's version for good and asks again for the rest.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.css': 'text/css; charset=utf-8', '.pack': 'application/octet-stream',
};
// A build's packs and code carry its version in their names (name.0123456789abcdef.pack).
const VERSIONED = /\.[0-9a-f]{16}\.[a-z]+$/;
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request takes ("gzip, deflate, br;q=0.5", "*;q=0" and the like).
function accepted(header) {
  const taken = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name) taken.set(name, q ? Number(q.slice(2)) : 1);
  }
  return (encoding) => (taken.get(encoding) ?? taken.get('*') ?? 0) > 0;
}

// The file a request names under `root`, or an HTTP status saying why there is none.
function resolve(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return 400;  // a malformed percent escape, or no URL at all
  }
  if (name.includes('\0')) return 400;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  const inside = path.relative(root, file);
  if (!inside || inside.startsWith('..') || path.isAbsolute(inside)) return 404;
  return file;
}

function statOf(file) {
  try {
    const s = fs.statSync(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

function answer(res, status, text) {
  res.writeHead(status, { 'content-type': 'text/plain; charset=utf-8', 'content-length': Buffer.byteLength(text) });
  res.end(text);
}

// The request handler, apart from the server so it can be tried on its own.
export function handler(folder) {
  const root = path.resolve(folder);
  return (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') return answer(res, 405, 'only GET and HEAD\n');
    const file = resolve(root, req.url);
    if (typeof file === 'number') return answer(res, file, file === 400 ? 'bad request\n' : 'not found\n');
    const stat = statOf(file);
    if (!stat) return answer(res, 404, 'not found\n');
    const takes = accepted(req.headers['accept-encoding']);
    const [encoding, suffix] = ENCODINGS.find(([e, s]) => takes(e) && statOf(file + s)) || [null, ''];
    const sent = encoding ? statOf(file + suffix) : stat;
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${suffix}"`;
    const headers = {
      'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
      'cache-control': VERSIONED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      etag: tag,
      'last-modified': stat.mtime.toUTCString(),
      // Cross-origin isolated: the page's clock is precise enough to time a frame.
      'cross-origin-opener-policy': 'same-origin',
      'cross-origin-embedder-policy': 'require-corp',
      'x-content-type-options': 'nosniff',
    };
    if (statOf(file + '.br') || statOf(file + '.gz')) headers.vary = 'Accept-Encoding';
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      return res.end();
    }
    if (encoding) headers['content-encoding'] = encoding;
    headers['content-length'] = sent.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(file + suffix).on('error', () => res.destroy()).pipe(res);
  };
}

export function serve(root, port = 0) {
  const server = http.createServer(handler(root));
  // A malformed request is answered 400 by node itself and the connection closed; nothing stops.
  server.on('clientError', (err, socket) => {
    const status = err.code === 'HPE_HEADER_OVERFLOW' ? '431 Request Header Fields Too Large' : '400 Bad Request';
    if (socket.writable && !socket.writableEnded) socket.end(`HTTP/1.1 ${status}\r\nconnection: close\r\n\r\n`);
    else socket.destroy();
  });
  return new Promise((resolveServer, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolveServer({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = path.resolve(process.argv[2] || '.');
  const { url } = await serve(root, Number(process.argv[3] || 8080));
  console.log(`Sorvane is served from ${root}: open ${url} in a browser (Ctrl+C stops it)`);
}
