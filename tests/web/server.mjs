// The local server under odd and hostile requests: each answered as it should be, and the server
// still serving afterwards; then a short, bounded fuzz run of random requests (this machine only).
import net from 'node:net';

// Sends `text` as it is and returns the status of the answer (0 when the connection closed with none).
export function rawRequest(port, text, ms = 5000) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    let reply = '';
    const done = () => {
      socket.destroy();
      const m = reply.match(/^HTTP\/1\.[01] (\d{3})/);
      resolve(m ? Number(m[1]) : 0);
    };
    socket.setTimeout(ms, done);
    socket.on('data', (d) => {
      reply += d.toString('latin1');
      if (/\r\n\r\n/.test(reply)) done();
    });
    socket.on('error', done);
    socket.on('close', done);
    socket.write(text, 'latin1');
  });
}

const get = (target, extra = '') => `GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\n${extra}Connection: close\r\n\r\n`;

export const ODD_REQUESTS = [
  ['a malformed percent escape', get('/%E0%A4%A'), 400],
  ['a lone percent sign', get('/%'), 400],
  ['an escape that is no UTF-8', get('/%C0%AF'), 400],
  ['a NUL, escaped', get('/index.html%00.png'), 400],
  ['up and out of the folder', get('/../../../etc/passwd'), 404],
  ['up and out, escaped', get('/%2e%2e/%2e%2e/etc/passwd'), 404],
  ['an encoded slash on the way out', get('/..%2f..%2fetc%2fpasswd'), 404],
  ['a folder beside the site sharing its name', get('/../site-copy/index.html'), 404],
  ['a name that is not there', get('/not-there.txt'), 404],
  ['a method that changes things', 'DELETE /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n', 405],
  ['headers past any sensible size', get('/', 'X-Filler: ' + 'a'.repeat(96 * 1024) + '\r\n'), 431],
  ['a request line that is no HTTP', 'HELLO\r\n\r\n', 400],
  ['a raw NUL in the request line', get('/ind\0ex.html'), 400],
  ['the page itself', get('/'), 200],
];

// Random request lines and headers from a seeded generator, `count` of them or `ms`, whichever
// ends first. Returns the statuses seen and whether any answer was not HTTP at all.
export async function fuzz(port, { count = 300, ms = 20000, seed = 1 } = {}) {
  let state = seed;
  const random = (n) => {
    state = (state * 1103515245 + 12345) >>> 0;
    return (state >>> 16) % n;
  };
  const pieces = ['/', '..', '%', '%2f', '%2F', '%00', '%E0%A4', '%zz', '\\', '.', 'index.html', 'packs', '?', '#', '%25',
    'é', '\u0000', '%C0%80', '//', ' ', '\t', ';', 'a'.repeat(300)];
  const statuses = new Map();
  const until = Date.now() + ms;
  for (let i = 0; i < count && Date.now() < until; i++) {
    let target = '/';
    for (let k = random(8); k > 0; k--) target += pieces[random(pieces.length)];
    const method = ['GET', 'HEAD', 'POST', 'G\u0001T'][random(4)];
    const header = ['', 'Accept-Encoding: ' + ['br', 'gzip;q=0', '*;q=0', 'br;q=x', ',,,'][random(5)] + '\r\n',
      'If-None-Match: "' + random(1 << 30) + '"\r\n', 'Range: bytes=' + random(99) + '-\r\n'][random(4)];
    const status = await rawRequest(port, `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\n${header}Connection: close\r\n\r\n`);
    statuses.set(status, (statuses.get(status) || 0) + 1);
  }
  return statuses;
}
