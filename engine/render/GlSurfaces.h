#pragma once
// The GL renderer's own part that owns where drawing goes: the screen, or the picture of a render
// target being drawn into (a stack, as targets are begun within one another), each with its clips
// as a stack of scissor boxes; binding the one on top (framebuffer, viewport, the shaders' mapping
// of window coordinates onto its pixels, scissor), and reading a surface's pixels back. The
// targets' textures and framebuffers are the residency's; the renderer draws what is pending before
// a surface or a clip changes.
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "base/Types.h"

namespace engine {

class GlErrors;
struct GlFunctions;
class GlResidency;
class GlShaders;
class Texture;

class GlSurfaces {
public:
    struct Box {
        int x, y, w, h;
    };
    struct Surface {
        Texture* target = nullptr;  // null for the screen
        uint32_t framebuffer = 0;
        int width = 0, height = 0;  // pixels
        Size units;                 // the window-coordinate extent stretched over those pixels
        bool dead = false;          // a target that could not be made: drawing into it is dropped
        std::vector<Box> clips;
    };

    GlSurfaces(GlFunctions& gl, GlShaders& shaders, GlErrors& errors, GlResidency& residency)
        : _gl(gl), _shaders(shaders), _errors(errors), _residency(residency) {}
    // The screen is drawn through `framebuffer` (not always 0).
    void start(uint32_t framebuffer);
    // The screen's pixels and the window units stretched over them.
    void setScreen(int width, int height, Size units);
    // The screen alone, unclipped, spanning `window`: a target left open by a game fault must not
    // swallow the frame.
    void beginFrame(Size window);
    void beginTarget(Texture* target, bool clear, Color4F clearColor);
    bool inTarget() const { return _stack.size() > 1; }
    void endTarget();
    void pushClip(const Rect& windowRect);
    bool clipped() const { return !_stack.back().clips.empty(); }
    void popClip();
    const Surface& current() const { return _stack.back(); }
    // Whether `texture` is being drawn into (a picture cannot be drawn into itself). Inline: every
    // draw of a picture asks.
    bool drawingInto(const Texture* texture) const {
        for (const Surface& s : _stack)
            if (s.target == texture) return true;
        return false;
    }
    // A target that goes while it is drawn into: what is still drawn into it is dropped.
    void targetGone(const Texture* texture);
    // Binds the surface on top again.
    void apply();
    // `framebuffer`'s pixels into `top` (already sized), top row first and opaque.
    void read(uint32_t framebuffer, int width, int height, std::vector<uint8_t>& top);
    uint32_t screenFramebuffer() const { return _stack.front().framebuffer; }

private:
    void applyScissor();

    GlFunctions& _gl;
    GlShaders& _shaders;
    GlErrors& _errors;
    GlResidency& _residency;
    std::vector<Surface> _stack{1};  // the screen, then the render targets being drawn into
};

}  // namespace engine
