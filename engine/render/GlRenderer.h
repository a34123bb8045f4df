#pragma once
// The drawing backend on the GLES2 subset of OpenGL, so the same code serves a desktop GL
// context, an OpenGL ES one, and WebGL. Everything is premultiplied alpha on the GPU: pictures
// are premultiplied when they are uploaded, vertex colours in the shader, and render targets hold
// premultiplied pixels. That keeps soft edges free of dark fringes under linear filtering and
// when a render texture is drawn over the scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/GlResidency.h"
#include "render/GlSurfaces.h"
#include "render/Renderer.h"
#include "services/Texture.h"

namespace engine {

class GlErrors;
struct GlFunctions;
class GlShaders;

// Draws what the nodes ask, gathering their quads and points into as few draw calls as the
// pictures' pages allow (a batch is one texture and one blend), over three parts of its own:
// GlFunctions.h (the GL functions and shaders), GlSurfaces (render targets and clips) and
// GlResidency (what is on the GPU, on which texture page).
class GlRenderer : public Renderer, private TextureKeeper, private GlResidency::Drawing {
public:
    // Looks up a GL entry point by name (SDL_GL_GetProcAddress, eglGetProcAddress and the like).
    using ProcLoader = void* (*)(const char*);

    GlRenderer();
    ~GlRenderer() override;
    // Pictures share pages of at most `size` pixels on a side (the GPU's limit if smaller). Takes
    // effect at init.
    void setLargestPage(int size) { _pageSize = size; }
    // Needs the GL context current. False, with the reason in `error`, when the context cannot
    // serve us (missing entry points, a shader that does not compile).
    bool init(ProcLoader loader, std::string& error);
    // The screen's size in pixels; the window coordinates are stretched over it.
    void setViewport(int width, int height);
    int viewportWidth() const { return _viewportW; }
    int viewportHeight() const { return _viewportH; }

    // Lays out the pictures of the scene asked for last (making its pages) and uploads those of
    // them decoded already, as many as `budget` bytes of pictures take (at least one). True when
    // that found nothing left to do, so the scene's first frame only draws. A picture not
    // uploaded yet is when first drawn.
    bool prepareScene(size_t budget = SIZE_MAX);
    // The scene's pictures that are not on the GPU yet are decoded meanwhile.
    void sceneAskedFor(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later) override;
    // Lays out the new scene's pictures if that is still to do.
    void sceneStarting() override;

    void beginFrame(Size window) override;
    void endFrame() override;
    void drawQuads(Texture* texture, const Quad* quads, size_t count, BlendFunc blend) override;
    // Each as one point where points show them whole and the particles need a draw of their own
    // anyway; else as quads, so they never cost a draw call more than quads would.
    void drawPoints(Texture* texture, const PointSprite* points, size_t count, BlendFunc blend) override;
    void beginTarget(Texture* target, bool clear, Color4F clearColor) override;
    void endTarget() override;
    void pushClip(const Rect& windowRect) override;
    void popClip() override;
    bool needsPixels() const override { return true; }

    // The screen's pixels, RGBA, top row first (read after endFrame, before the buffers swap).
    std::vector<uint8_t> readScreen(int& width, int& height);
    bool readTarget(Texture* target, std::vector<uint8_t>& rgba) override;

    struct Stats {
        unsigned drawCalls = 0;
        unsigned quads = 0;   // point sprites too
        unsigned points = 0;  // of those, the ones drawn as points
        size_t textureBytes = 0;  // the most GPU texture memory held at any moment of the frame
    };
    // What the last finished frame cost (draws into render targets between frames count too).
    const Stats& lastFrame() const { return _last; }

    // The GPU texture memory held now: pages, pictures of their own and render targets, four bytes
    // a pixel.
    size_t textureBytes() const;

    // The GL texture `picture` is drawn from now (a page's, or its own); 0 before it is drawn.
    uint32_t glTextureOf(const Texture* picture) const { return _residency.glTextureOf(picture); }

    // The largest point this GPU draws, in pixels.
    float largestPoint() const { return _largestPoint; }

    // Waits until the GPU has done everything asked so far (benchmarks and tests).
    void finish();

    // Checks the GL error flag; a new error is logged once with `where` it showed up.
    void checkErrors(const char* where);
    // Only in one frame of `frames` (and before the first): WebGL's flag waits for the GPU process
    // to catch up, a stall each time it is looked at.
    void checkErrorsEvery(unsigned frames);

private:
    struct Batch;
    // Where a picture is drawn from: u' = u0 + u du, v' = v0 + v dv on `texture`.
    struct Source {
        uint32_t texture = 0;
        int page = -1;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        bool operator==(const Source&) const = default;
    };
    // What the residency asks of the drawing.
    void drawPending() override { flush(); }
    void rebindSurface() override;
    void pageGone(size_t page) override;
    void memoryChanged() override;
    // The texture goes: so does what this renderer made of it.
    void textureGone(Texture* texture) override;

    // False when there is nothing to draw (a broken picture, or a target drawn into itself).
    bool source(Texture* texture, Source& out);
    // Whether drawing with `from` and `blend` would join the pending batch.
    bool joinsBatch(const Source& from, BlendFunc blend) const;
    void startBatch(const Source& from, BlendFunc blend);
    // Counts a draw that ends the pending batch only because it is on another of the scene's pages.
    void countSwitch(const Source& from, BlendFunc blend);
    // The pending point sprites become quads, drawn with the quads that follow.
    void pointsToQuads();
    void appendQuad(const Quad& q, const Source& from);
    // Whether `count` points show as they should: each no larger than this GPU's points, and none
    // partly on the surface with its centre off it.
    bool pointsFit(const PointSprite* points, size_t count) const;
    void warmUp();
    void flush();

    // The parts: GL functions and shaders, where drawing goes, and what is on the GPU (declared in
    // this order, so each part goes before those it uses).
    std::unique_ptr<GlFunctions> _gl;
    std::unique_ptr<GlShaders> _shaders;
    std::unique_ptr<GlErrors> _errors;
    GlResidency _residency;
    GlSurfaces _surfaces;
    std::unique_ptr<Batch> _batch;
    int _lastPage = -1;            // the page last drawn from
    unsigned _sceneSwitches = 0;   // this frame's draws between the scene's pages
    unsigned _frame = 0;
    int _pageSize = 4096;
    static constexpr int kVertexBuffers = 8;
    uint32_t _vbos[kVertexBuffers] = {};
    int _nextVbo = 0;
    float _largestPoint = 1;        // pixels
    std::vector<Quad> _pointQuads;  // particles too big for points, kept to save an allocation
    uint32_t _ibo = 0, _white = 0;
    int _viewportW = 1, _viewportH = 1;
    Size _window{768, 1024};
    Stats _current, _last;
    bool _ready = false;
};

}  // namespace engine
