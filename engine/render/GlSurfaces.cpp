/*
 * Every change to the surface stack or its clips ends by setting GL from the entry on top, so
 * drawing code never has to restore state itself. Beginning a target pushes an entry and ending it
 * pops one, after which the surface beneath is bound again with its own clips. A target that
 * cannot be drawn into still takes an entry, which keeps begin and end calls paired. Clips arrive
 * in window units and are kept as pixel boxes.
 */
#include "render/GlSurfaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/GlFunctions.h"
#include "render/GlResidency.h"

namespace engine {

void GlSurfaces::start(GLuint framebuffer) {
    _stack.assign(1, Surface{});
    _stack[0].framebuffer = framebuffer;
}

void GlSurfaces::setScreen(int width, int height, Size units) {
    Surface& s = _stack[0];
    s.width = width;
    s.height = height;
    s.units = units;
    // While a target is open the new size is only stored; endTarget() applies it once the screen
    // is on top again.
    if (_stack.size() == 1) apply();
}

void GlSurfaces::beginFrame(Size window) {
    _stack.resize(1);
    Surface& s = _stack[0];
    s.units = window;
    s.clips.clear();
    apply();
}

void GlSurfaces::apply() {
    const Surface& s = _stack.back();
    _gl.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    _gl.Viewport(0, 0, s.width, s.height);
    _shaders.fitTo(_gl, s.width, s.height, s.units);
    applyScissor();
}

void GlSurfaces::applyScissor() {
    const Surface& s = _stack.back();
    if (s.clips.empty()) {
        _gl.Disable(GL_SCISSOR_TEST);
        return;
    }
    const Box& c = s.clips.back();
    _gl.Enable(GL_SCISSOR_TEST);
    _gl.Scissor(c.x, c.y, c.w, c.h);
}

void GlSurfaces::beginTarget(Texture* target, bool clear, Color4F clearColor) {
    Surface s;
    s.target = target;
    s.dead = !target || !_residency.prepareTarget(target);
    if (!s.dead) {
        s.framebuffer = _residency.where(target).framebuffer;
        s.width = target->getWidth();
        s.height = target->getHeight();
        s.units = target->getContentSize();
    }
    // Pushed even when dead, so that endTarget() pops this entry and not the surface beneath.
    _stack.push_back(s);
    if (s.dead) return;
    apply();
    if (clear) {
        float a = clearColor.a;
        // The colour is multiplied by its alpha: red 1 at alpha 0.5 clears to 0.5.
        _gl.ClearColor(clearColor.r * a, clearColor.g * a, clearColor.b * a, a);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
    }
}

void GlSurfaces::endTarget() {
    bool dead = _stack.back().dead;
    _stack.pop_back();
    if (!dead) _errors.check(_gl, "drawing into a render texture");
    apply();
}

void GlSurfaces::pushClip(const Rect& r) {
    Surface& s = _stack.back();
    float sx = s.units.width > 0 ? static_cast<float>(s.width) / s.units.width : 1;
    // At 2 pixels a unit, 10.2 to 20.3 becomes 20.4 to 40.6, rounded to 20 and 41: pixels 20 to
    // 40.
    float sy = s.units.height > 0 ? static_cast<float>(s.height) / s.units.height : 1;
    // A pixel is inside when its centre is.
    int x0 = static_cast<int>(std::lround(r.minX() * sx)), x1 = static_cast<int>(std::lround(r.maxX() * sx));
    int y0 = static_cast<int>(std::lround(r.minY() * sy)), y1 = static_cast<int>(std::lround(r.maxY() * sy));
    if (!s.clips.empty()) {
        // The box on top already lies within those below it, so meeting it alone is enough.
        const Box& o = s.clips.back();
        x0 = std::max(x0, o.x);
        y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + o.w);
        y1 = std::min(y1, o.y + o.h);
    }
    // Boxes that don't meet give size 0, since GL refuses a negative one; nothing is drawn until
    // popClip().
    s.clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyScissor();
}

void GlSurfaces::popClip() {
    _stack.back().clips.pop_back();
    applyScissor();
}

void GlSurfaces::targetGone(const Texture* texture) {
    // The whole stack is searched, as the target may lie under another; its entry stays for
    // endTarget() to pop.
    for (Surface& s : _stack)
        if (s.target == texture) {
            s.dead = true;
            s.target = nullptr;
        }
}

void GlSurfaces::read(GLuint framebuffer, int width, int height, std::vector<uint8_t>& top) {
    // `top` must hold width * height * 4 bytes, as ReadPixels writes that many into this equally
    // large buffer.
    std::vector<uint8_t> rows(top.size());
    _gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    apply();
    // GL hands rows bottom-up; pictures go top row first. What is read is shown opaque, whatever
    // its alpha channel holds.
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&top[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    for (size_t i = 3; i < top.size(); i += 4) top[i] = 255;
}

}  // namespace engine
