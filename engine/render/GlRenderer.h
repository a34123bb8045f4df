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

#include "base/Ref.h"
#include "render/Renderer.h"
#include "render/TexturePages.h"
#include "services/Texture.h"

namespace engine {

struct GlFunctions;
struct DecodedPicture;

class GlRenderer : public Renderer, private TextureKeeper {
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
    // them decoded already. True when that found nothing left to do, so the scene's first frame
    // only draws. A picture not uploaded yet is when first drawn.
    bool prepareScene();
    // Has the pictures it has not got decoded.
    void sceneAskedFor(const std::vector<Texture*>& pictures) override;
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
    uint32_t glTextureOf(const Texture* picture) const;

    // The largest point this GPU draws, in pixels.
    float largestPoint() const { return _largestPoint; }

    // Waits until the GPU has done everything asked so far (benchmarks and tests).
    void finish();

    // Checks the GL error flag; a new error is logged once with `where` it showed up.
    void checkErrors(const char* where);
    // Only in one frame of `frames` (and before the first): WebGL's flag waits for the GPU process
    // to catch up, a stall each time it is looked at.
    void checkErrorsEvery(unsigned frames) { _errorChecks = frames ? frames : 1; }

private:
    struct Surface;
    struct Batch;
    // What this renderer made of a picture, filed by the texture's slot.
    struct Placement {
        uint32_t texture = 0;      // a page, a texture of its own, or a render target's
        uint32_t framebuffer = 0;  // a render target's
        // Where on `texture` the picture lies: all of it, or a corner of a page.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int page = -1;
        unsigned frame = 0;   // the frame it was last drawn in
        bool failed = false;  // it cannot be drawn (told once, when that was found)
    };
    Placement& where(const Texture* texture);
    // The texture goes: so does what this renderer made of it.
    void textureGone(Texture* texture) override;
    void releaseTexture(Texture* texture);
    struct Shader {
        uint32_t program = 0;
        int xform = -1, pixels = -1, rect = -1;
    };
    // Where a picture is drawn from: u' = u0 + u du, v' = v0 + v dv on `texture`.
    struct Source {
        uint32_t texture = 0;
        int page = -1;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        bool operator==(const Source&) const = default;
    };

    // `prefix` goes first: a #version line, a #define, or nothing.
    bool link(const char* prefix, const char* vertexText, const char* fragmentText, const char* secondAttribute,
              Shader& out, std::string& error);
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
    void use(Shader& shader);
    // Whether `count` points show as they should: each no larger than this GPU's points, and none
    // partly on the surface with its centre off it.
    bool pointsFit(const PointSprite* points, size_t count) const;

    bool prepareTexture(Texture* texture);
    bool uploadTexture(Texture* texture);
    // Refuses (once, with a log line) a picture larger than this GPU takes.
    bool tooBig(Texture* texture, int w, int h);
    bool upload(Texture* texture, const DecodedPicture& picture);
    bool placeOnPage(Texture* texture, const DecodedPicture& picture);
    // Lays out a scene's pictures. `sceneGone`: the scene before it is drawn no more, so the pages
    // only it used go.
    void reserve(const std::vector<RefPtr<Texture>>& group, bool sceneGone);
    bool takePlace(Texture* texture, int w, int h, TexturePages::Place& at);
    void makePageTexture(size_t page);
    void keepWithScene(Texture* texture);
    // Onto the scene's pages, or onto a new one for the scene if `mayMakePage`; false when there is
    // no room.
    bool bringToScenePages(Texture* texture, bool mayMakePage = false);
    // The scene onto a new page of its own, with `incoming` (may be null); false when that is over
    // the budget.
    bool restartScene(Texture* incoming);
    // A place laid out for the picture and not used is free again.
    void unreserve(Texture* texture);
    // Pages neither the scene nor the last frames drew go, their pictures uploaded again when drawn.
    void releaseIdlePages();
    // Every page but these goes.
    void releasePagesBut(const std::vector<size_t>& keep);
    // The pictures of the pages given up are uploaded again when next drawn; the textures go.
    void forgetReleased();
    // Keeps the frame's most texture memory up to date after a texture was made or given up.
    void noteTextureMemory();
    void settle(Texture* texture, const TexturePages::Place& at);
    void warmUp();
    uint32_t newTexture();
    bool prepareTarget(Texture* target);
    void flush();
    void applySurface();
    void applyScissor();
    // `framebuffer`'s pixels into `top` (already sized), top row first and opaque.
    void readFramebuffer(uint32_t framebuffer, int width, int height, std::vector<uint8_t>& top);

    std::unique_ptr<GlFunctions> _gl;
    std::vector<Placement> _placements;       // by texture slot
    std::vector<RefPtr<Texture>> _sceneHeld;  // what the scene asked for last shows that is here already
    std::vector<Surface> _surfaces;  // the screen, then the render targets being drawn into
    std::unique_ptr<Batch> _batch;
    std::unique_ptr<TexturePages> _pages;
    std::vector<uint32_t> _pageTextures;  // by page
    std::vector<Texture*> _evicted;       // kept to save an allocation a frame
    std::vector<size_t> _released;        // the same
    struct Reserved {
        Texture* texture;
        TexturePages::Place at;
    };
    std::vector<Reserved> _reserved;  // places laid out for a scene's pictures not drawn yet
    std::vector<Texture*> _stuck;     // pictures off the scene's pages that found no room on them
    unsigned _stuckWith = 0;          // while the scene's pages were these (TexturePages::sceneChanges)
    int _lastPage = -1;                   // the page last drawn from
    unsigned _sceneSwitches = 0;          // this frame's draws between the scene's pages
    static constexpr unsigned kSwitchesToGather = 2;
    unsigned _gatherRefused = 0;  // gathering the scene's pages was over budget while they were these
    // What a scene's pages may take while its pictures move from page to page (a low-end phone's
    // share for a game): over it, late pictures stay on pages of their own.
    static constexpr size_t kTextureBudget = size_t{48} << 20;
    unsigned _frame = 0;
    unsigned _errorChecks = 1;
    int _pageSize = 4096;
    size_t _ownBytes = 0;  // GPU memory of the textures that are not pages: large pictures, render targets
    static constexpr int kVertexBuffers = 8;
    uint32_t _vbos[kVertexBuffers] = {};
    int _nextVbo = 0;
    Shader _quadShader, _untintedShader, _pointShader;
    Shader* _shader = nullptr;  // the one in use
    float _largestPoint = 1;    // pixels
    std::vector<Quad> _pointQuads;  // particles too big for points, kept to save an allocation
    uint32_t _ibo = 0, _white = 0;
    uint32_t _copyFramebuffer = 0;  // reads a page when a picture moves to another
    int _viewportW = 1, _viewportH = 1;
    int _maxTextureSize = 2048;
    Size _window{768, 1024};
    uint32_t _screenFramebuffer = 0;
    Stats _current, _last;
    std::vector<std::string> _reported;
    bool _ready = false;
};

}  // namespace engine
