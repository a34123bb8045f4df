// The colours along the screen's edges, just drawn, for the page to carry on round the game
// (WebBackdrop.cpp): eight stretches an edge, top and bottom left to right, the sides top to bottom.
// Reading WebGL's screen back makes the page's thread wait until the GPU has drawn the frame, and
// in Chromium until its GPU process is through with what it was doing: tens of milliseconds a
// read at a level's start, enough to hold up a touch. So the edges are taken as bitmaps of the
// frame, which costs the page's thread nothing, and a worker reads them; where the worker cannot
// (no 2D canvas in workers), they are read here, as before.
mergeInto(LibraryManager.library, {
  $SorvaneEdges__postset: 'SorvaneEdges.start();',
  $SorvaneEdges: {
    inset: 2,  // pixels in from the screen's edge, past any seam of the game's own border
    worker: null,  // once it said it can read bitmaps
    stats: { pending: 0, worker: 0, here: 0 },  // reads on their way, reads done by the worker and here
    // Eight stretches along an edge from its pixels (RGBA, in order along it), each the median of
    // each channel, so a thin thing at the edge does not tint its stretch. The worker runs it too.
    stretches: function (pixels, along) {
      const stretches = [];
      for (let k = 0; k < 8; k++) {
        const from = Math.floor(k * along / 8), to = Math.max(from + 1, Math.floor((k + 1) * along / 8));
        stretches.push([0, 1, 2].map(function (c) {
          const values = [];
          for (let i = from; i < to; i++) values.push(pixels[i * 4 + c]);
          values.sort(function (a, b) { return a - b; });
          return values[values.length >> 1];
        }));
      }
      return stretches;
    },
    // The worker's whole script, given the stretches above: it says first whether it can read a
    // bitmap, then answers each message of four bitmaps with their stretches.
    reader: function (stretches) {
      const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : null;
      const g = canvas && canvas.getContext('2d', { willReadFrequently: true });
      self.postMessage({ ready: !!g });
      self.onmessage = function (m) {
        const edges = {};
        try {
          Object.keys(m.data).forEach(function (name) {
            const b = m.data[name];
            canvas.width = b.width;
            canvas.height = b.height;
            g.drawImage(b, 0, 0);
            edges[name] = stretches(g.getImageData(0, 0, b.width, b.height).data, b.width * b.height);
          });
          self.postMessage({ edges: edges });
        } catch (e) {
          self.postMessage({ failed: String(e && e.message) });
        } finally {
          Object.keys(m.data).forEach(function (name) { m.data[name].close(); });
        }
      };
    },
    start: function () {
      const E = SorvaneEdges;
      Module.sorvaneEdges = E.stats;
      if (typeof Worker !== 'function' || typeof createImageBitmap !== 'function' || typeof Blob !== 'function') return;
      let worker;
      try {
        const script = '(' + E.reader.toString() + ')(' + E.stretches.toString() + ');';
        worker = new Worker(URL.createObjectURL(new Blob([script], { type: 'text/javascript' })));
      } catch (e) {
        return;  // a page that may not start workers of its own: the edges are read here
      }
      worker.onerror = function (e) { E.giveUp(worker, e.message || 'the worker failed'); };
      worker.onmessage = function (m) {
        if ('ready' in m.data) {
          if (m.data.ready) E.worker = worker;
          else E.giveUp(worker, '');
          return;
        }
        E.stats.pending = Math.max(0, E.stats.pending - 1);
        if (m.data.failed) {
          E.giveUp(worker, m.data.failed);
          return;
        }
        E.stats.worker++;
        E.paint(m.data.edges);
      };
    },
    // The worker cannot do it (`why`, told once; nothing for a worker without 2D canvases): the
    // edges are read here from now on, and what it had on its way is lost.
    giveUp: function (worker, why) {
      const E = SorvaneEdges;
      if (why) err('engine: the screen\'s edges are read by the page from now on (' + why + ')');
      if (E.worker === worker) E.worker = null;
      E.stats.pending = 0;
      worker.terminate();
    },
    paint: function (edges) {
      if (Module.paintBackdrop) Module.paintBackdrop(edges);
    },
    // The frame just drawn, as bitmaps of its four edges, to the worker.
    send: function (canvas) {
      const E = SorvaneEdges, w = canvas.width, h = canvas.height, inset = E.inset;
      const crop = function (x, y, across, along) { return createImageBitmap(canvas, x, y, across, along); };
      E.stats.pending++;
      Promise.all([crop(0, inset, w, 1), crop(0, h - 1 - inset, w, 1), crop(inset, 0, 1, h), crop(w - 1 - inset, 0, 1, h)])
        .then(function (b) {
          if (E.worker) E.worker.postMessage({ top: b[0], bottom: b[1], left: b[2], right: b[3] }, b);
          else b.forEach(function (bitmap) { bitmap.close(); });  // given up meanwhile
        }, function (e) {
          E.stats.pending = Math.max(0, E.stats.pending - 1);
          if (E.worker) E.giveUp(E.worker, 'the frame could not be taken as bitmaps: ' + (e && e.message));
        });
    },
    // The frame just drawn, read back here: the page's thread waits for the GPU.
    readHere: function (gl, w, h) {
      const E = SorvaneEdges, inset = E.inset;
      const read = function (x, y, across, along) {
        const pixels = new Uint8Array(along * 4);
        gl.readPixels(x, y, across ? along : 1, across ? 1 : along, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        return pixels;
      };
      // GL counts rows from the bottom: a side is read upwards and turned round.
      const side = function (x) {
        const up = read(x, 0, false, h), down = new Uint8Array(up.length);
        for (let i = 0; i < h; i++) down.set(up.subarray((h - 1 - i) * 4, (h - i) * 4), i * 4);
        return E.stretches(down, h);
      };
      E.stats.here++;
      E.paint({ top: E.stretches(read(0, h - 1 - inset, true, w), w), bottom: E.stretches(read(0, inset, true, w), w),
        left: side(inset), right: side(w - 1 - inset) });
    },
  },

  sorvane_sample_edges__deps: ['$SorvaneEdges'],
  sorvane_sample_edges: function () {
    const E = SorvaneEdges, gl = GLctx;
    if (!gl || !Module.paintBackdrop) return;
    const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    if (w <= 2 * E.inset || h <= 2 * E.inset) return;
    if (E.worker) E.send(gl.canvas);
    else E.readHere(gl, w, h);
  },
});
