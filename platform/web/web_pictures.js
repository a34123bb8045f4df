// The browser's decoder for the game's pictures (WebPictures.cpp): createImageBitmap decodes a PNG
// away from the page's thread, premultiplied and without colour management, as the game's own
// decoder would; the one-pixel border of edge pixels the texture pages want comes from four thin
// crops of the bitmap, so nothing is read back into the page's memory. A browser that uploads a
// crop as its whole source (Firefox does) gets the border from the whole picture put eight times,
// a pixel off each way, before it goes in its place.
mergeInto(LibraryManager.library, {
  $SorvanePictures: {
    next: 1,
    jobs: {},
    options: { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' },
    queue: [],
    stats: { decoded: 0, failed: 0 },
    cropsWork: null,  // not known until checkCrops has seen
    // Whether a crop of a bitmap uploads as the crop: a 2 x 1 bitmap's right pixel put at x 1 of a
    // clear 4 x 1 texture must leave pixels 0 and 2 clear.
    checkCrops: function () {
      const P = SorvanePictures, gl = GLctx;
      const two = new ImageData(new Uint8ClampedArray([255, 0, 0, 255, 0, 255, 0, 255]), 2, 1);
      createImageBitmap(two).then(function (whole) {
        return createImageBitmap(whole, 1, 0, 1, 1).then(function (crop) {
          const texture = gl.getParameter(gl.TEXTURE_BINDING_2D), framebuffer = gl.getParameter(gl.FRAMEBUFFER_BINDING);
          const t = gl.createTexture(), f = gl.createFramebuffer(), seen = new Uint8Array(16);
          gl.bindTexture(gl.TEXTURE_2D, t);
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 4, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(16));
          gl.texSubImage2D(gl.TEXTURE_2D, 0, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, crop);
          gl.bindFramebuffer(gl.FRAMEBUFFER, f);
          gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, t, 0);
          gl.readPixels(0, 0, 4, 1, gl.RGBA, gl.UNSIGNED_BYTE, seen);
          gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
          gl.bindTexture(gl.TEXTURE_2D, texture);
          gl.deleteFramebuffer(f);
          gl.deleteTexture(t);
          whole.close();
          crop.close();
          P.cropsWork = seen[3] === 0 && seen[5] === 255 && seen[4] === 0 && seen[11] === 0;
        });
      }).catch(function () { P.cropsWork = false; });
    },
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
    if (typeof createImageBitmap === 'function') SorvanePictures.checkCrops();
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
    if (SorvanePictures.cropsWork) {
      // Each side column three times, one row up, one down, then in place: the corners repeat the
      // picture's corner pixels.
      [[b[1], x], [b[2], x + w + 1]].forEach(function (side) {
        put(side[0], side[1], y);
        put(side[0], side[1], y + 2);
        put(side[0], side[1], y + 1);
      });
      put(b[3], x + 1, y);
      put(b[4], x + 1, y + h + 1);
    } else {
      // The whole picture a pixel off each way, the corners first, then the sides: what is left of
      // each once the picture goes in its place is its border.
      [[0, 0], [2, 0], [0, 2], [2, 2], [0, 1], [2, 1], [1, 0], [1, 2]].forEach(function (off) {
        put(b[0], x + off[0], y + off[1]);
      });
    }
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
