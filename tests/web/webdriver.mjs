// A small client of plain WebDriver (the W3C protocol over HTTP), enough to drive WebKit's
// MiniBrowser through WebKitWebDriver: open a page, run script in it, move and press the mouse,
// take a screenshot.
import { spawn } from 'node:child_process';
import net from 'node:net';

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = s.address();
    s.close(() => resolve(port));
  });
});

export class WebDriver {
  // Starts `driver` (WebKitWebDriver) and a session of `browser` with `args`.
  static async start(driver, capabilities) {
    const port = await freePort();
    const child = spawn(driver, [`--port=${port}`, '--host=127.0.0.1'], { stdio: ['ignore', 'ignore', 'pipe'] });
    const wd = new WebDriver(`http://127.0.0.1:${port}`, child);
    for (let i = 0; ; i++) {
      try {
        await wd.send('GET', '/status');
        break;
      } catch (e) {
        if (i > 100) throw new Error('WebKitWebDriver does not answer: ' + e.message);
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const session = await wd.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    wd.session = '/session/' + session.sessionId;
    return wd;
  }

  constructor(base, child) {
    this.base = base;
    this.child = child;
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${reply.value && (reply.value.message || reply.value.error)}`);
    return reply.value;
  }

  command(method, path, body) { return this.send(method, this.session + path, body); }

  goto(url) { return this.command('POST', '/url', { url }); }

  // Runs `body` (the text of a function body) in the page, awaiting what it returns.
  run(body, ...args) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1]; Promise.resolve((async () => { ${body} })(...arguments))` +
        '.then(done, (e) => done({ scriptError: String(e) }));',
      args,
    });
  }

  // A press and release of the mouse at the page's (x, y), as separate steps.
  mouse(kind, x, y) {
    const actions = kind === 'down'
      ? [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 }]
      : [{ type: 'pointerUp', button: 0 }];
    return this.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
  }

  async screenshot() { return Buffer.from(await this.command('GET', '/screenshot'), 'base64'); }

  async quit() {
    try {
      if (this.session) await this.send('DELETE', this.session);
    } finally {
      this.child.kill();
    }
  }
}
