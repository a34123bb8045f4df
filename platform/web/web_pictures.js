// The browser's decoder for the game's pictures (WebPictures.cpp): createImageBitmap decodes a PNG
// away from the page's thread, premultiplied and without colour management, as the game's own
// decoder would; the one-pixel border of edge pixels the texture pages want comes from four thin
// crops of the bitmap, so nothing is read back into the page's memory.
mergeInto(LibraryManager.library, {
  $SorvanePictures: {
    next: 1,
    jobs: {},
    options: { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' },
    queue: [],
    stats: { decoded: 0, failed: 0 },
    close: function (job) {
      (job.bitmaps || []).forEach(function (b) { b.close(); });
      job.bitmaps = null;
    },
    startNext: function () {
      const P = SorvanePictures;
      const id = P.queue.shift();
      if (P.queue.length) setTimeout(P.startNext, 0);
      const job = P.jobs[id];
      if (job) P.decode(id, job);
    },
    decode: function (id, job) {
      const P = SorvanePictures;
      const width = job.width, height = job.height;
      const blob = new Blob([job.bytes], { type: 'image/png' });
      job.bytes = null;
      createImageBitmap(blob, P.options).then(function (picture) {
        if (picture.width !== width || picture.height !== height) {
          picture.close();
          throw new Error('it decodes to ' + picture.width + 'x' + picture.height + ', not ' + width + 'x' + height);
        }
        const crop = function (x, y, w, h) { return createImageBitmap(picture, x, y, w, h, P.options); };
        return Promise.all([crop(0, 0, 1, height), crop(width - 1, 0, 1, height), crop(0, 0, width, 1),
          crop(0, height - 1, width, 1)]).then(function (edges) { return [picture].concat(edges); },
          function (e) { picture.close(); throw e; });
      }).then(function (bitmaps) {
        job.bitmaps = bitmaps;
        job.state = 1;
        P.stats.decoded++;
        if (P.jobs[id] !== job) P.close(job);  // dropped meanwhile
      }, function (e) {
        // The game's own decoder tries it when it is first drawn.
        job.state = 2;
        P.stats.failed++;
        err('engine: the browser did not decode a ' + width + 'x' + height + ' picture (' + (e && e.message) + ')');
      });
    },
  },

  sorvane_pictures_available__deps: ['$SorvanePictures'],
  sorvane_pictures_available: function () {
    Module.sorvanePictures = SorvanePictures.stats;
    return typeof createImageBitmap === 'function' && typeof Blob === 'function' ? 1 : 0;
  },

  sorvane_picture_start__deps: ['$SorvanePictures'],
  sorvane_picture_start: function (file, size, width, height) {
    const P = SorvanePictures;
    const id = P.next++;
    const job = { state: 0, width: width, height: height, bitmaps: null, bytes: HEAPU8.slice(file, file + size) };
    P.jobs[id] = job;
    // A scene asks for all its pictures at once: each goes to the browser in a task of its own,
    // so no one task of the page's thread makes the blobs of a whole scene.
    P.queue.push(id);
    if (P.queue.length === 1) setTimeout(P.startNext, 0);
    return id;
  },

  sorvane_picture_state__deps: ['$SorvanePictures'],
  sorvane_picture_state: function (id) {
    const job = SorvanePictures.jobs[id];
    return job ? job.state : 2;
  },

  sorvane_picture_place__deps: ['$SorvanePictures'],
  sorvane_picture_place: function (id, x, y, framed) {
    const job = SorvanePictures.jobs[id];
    if (!job || !job.bitmaps) return;
    const gl = GLctx;
    const put = function (bitmap, at, row) { gl.texSubImage2D(gl.TEXTURE_2D, 0, at, row, gl.RGBA, gl.UNSIGNED_BYTE, bitmap); };
    const b = job.bitmaps;  // the picture, its left and right columns, its top and bottom rows
    if (!framed) {
      put(b[0], x, y);
      return;
    }
    const w = job.width, h = job.height;
    // Each side column three times, one row up, one down, then in place: the corners repeat the
    // picture's corner pixels.
    [[b[1], x], [b[2], x + w + 1]].forEach(function (side) {
      put(side[0], side[1], y);
      put(side[0], side[1], y + 2);
      put(side[0], side[1], y + 1);
    });
    put(b[3], x + 1, y);
    put(b[4], x + 1, y + h + 1);
    put(b[0], x + 1, y + 1);
  },

  sorvane_picture_drop__deps: ['$SorvanePictures'],
  sorvane_picture_drop: function (id) {
    const P = SorvanePictures;
    const job = P.jobs[id];
    if (!job) return;
    delete P.jobs[id];
    P.close(job);
  },
});
