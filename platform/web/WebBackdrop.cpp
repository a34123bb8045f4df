#include "WebBackdrop.h"

#include <emscripten.h>

namespace platform {
namespace {

// Frames after a scene's start when its edges are read.
constexpr unsigned kSoon = 30, kSettled = 180;

// The colours along the screen's four edges, just drawn (before the page shows the frame), for the
// page to carry on around the game: eight stretches an edge, top and bottom left to right, the
// sides top to bottom.
EM_JS(void, web_sample_edges, (), {
    const gl = GLctx;
    if (!gl || !Module.paintBackdrop) return;
    const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight, inset = 2;
    const read = function (x, y, across, along) {
        const pixels = new Uint8Array(along * 4);
        gl.readPixels(x, y, across ? along : 1, across ? 1 : along, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        const stretches = [];
        for (let k = 0; k < 8; k++) {
            const from = Math.floor(k * along / 8), to = Math.max(from + 1, Math.floor((k + 1) * along / 8));
            // The median of each channel: a thin thing at the edge does not tint its stretch.
            const colour = [0, 1, 2].map(function (c) {
                const values = [];
                for (let i = from; i < to; i++) values.push(pixels[i * 4 + c]);
                values.sort(function (a, b) { return a - b; });
                return values[values.length >> 1];
            });
            stretches.push(colour);
        }
        return stretches;
    };
    if (w <= 2 * inset || h <= 2 * inset) return;
    // GL counts rows from the bottom.
    const side = function (x) { return read(x, 0, false, h).reverse(); };
    Module.paintBackdrop({ top: read(0, h - 1 - inset, true, w), bottom: read(0, inset, true, w),
        left: side(inset), right: side(w - 1 - inset) });
});

}  // namespace

bool WebBackdrop::afterFrame(const engine::Scene* running) {
    bool fresh = running != _scene;
    if (fresh) {
        _scene = running;
        _frames = 0;
    }
    if (++_frames == kSoon || _frames == kSettled) web_sample_edges();
    return fresh;
}

}  // namespace platform
