#pragma once
// The GL renderer's own part that owns what is on the GPU of every picture: where each lies (its
// placement, filed by the texture's slot), the texture pages with their layout (TexturePages, kept
// free of GL so it is tested without a GPU), pictures too large for a page on textures of their
// own, and render targets' textures and framebuffers. It lays a scene's pictures out when the
// scene starts, uploads each when first drawn (decoded ahead by the picture loader), moves them
// between pages on the GPU, gathers a scene spread over pages onto one, and gives pages up once
// neither the scene nor the screen uses them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "render/TexturePages.h"
#include "services/Texture.h"

namespace engine {

struct DecodedPicture;
class GlErrors;
struct GlFunctions;

class GlResidency {
public:
    // What the residency needs of the renderer that draws from it.
    class Drawing {
    public:
        // Draws what is pending, before a texture it may draw from goes.
        virtual void drawPending() = 0;
        // Binds the surface drawing goes to again, after the residency bound a framebuffer of its own.
        virtual void rebindSurface() = 0;
        // A page was given up (its number may come again for a new page).
        virtual void pageGone(size_t page) = 0;
        // A texture was made: the frame's most texture memory may have grown.
        virtual void memoryChanged() = 0;

    protected:
        ~Drawing() = default;
    };

    // What this renderer made of a picture.
    struct Placement {
        uint32_t texture = 0;      // a page, a texture of its own, or a render target's
        uint32_t framebuffer = 0;  // a render target's
        // Where on `texture` the picture lies: all of it, or a corner of a page.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int page = -1;
        unsigned frame = 0;   // the frame it was last drawn in
        bool failed = false;  // it cannot be drawn (told once, when that was found)
    };

    GlResidency(GlFunctions& gl, GlErrors& errors, Drawing& drawing) : _gl(gl), _errors(errors), _drawing(drawing) {}
    ~GlResidency();
    // Pages of at most `largestPage` pixels on a side, on a GPU that takes textures of `maxTexture`.
    // `targetsComplete`: the context promises that a framebuffer of one RGBA texture is complete
    // (WebGL does), so a render target's is not asked about: asking waits for the GPU.
    void start(int largestPage, int maxTexture, bool targetsComplete = false);

    Placement& where(const Texture* texture) {
        unsigned slot = texture->getSlot();
        if (slot >= _placements.size()) _placements.resize(slot + 1);
        return _placements[slot];
    }
    // The GL texture `picture` is drawn from now; 0 before it is drawn.
    uint32_t glTextureOf(const Texture* picture) const {
        unsigned slot = picture->getSlot();
        return slot < _placements.size() ? _placements[slot].texture : 0;
    }
    // The picture ready to be drawn from: uploaded if this is its first draw, joined to the scene's
    // pages if it lies on another. Null when it cannot be drawn.
    const Placement* prepare(Texture* texture);
    // A render target's texture and framebuffer, made at its first use; false when they cannot be.
    bool prepareTarget(Texture* target);
    // Frees what the GPU holds of `texture`; its placement goes too.
    void forget(Texture* texture);

    // A scene is asked for: those of its pictures not here yet are decoded meanwhile.
    void sceneAskedFor(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later);
    // The new scene's pictures are laid out, if that is still to do; the pages only the scene
    // before used go.
    void sceneStarting();
    // Lays out the pictures of the scene asked for last and uploads those decoded already, as many
    // as `budget` bytes of pictures take (at least one); true when that found nothing left to do.
    bool prepareScene(size_t budget = SIZE_MAX);
    // A new frame, after one in which the scene's draws went from one of its pages to another
    // `switches` times: pages idle for long go; a scene spread over pages is gathered onto one.
    void frameStarting(unsigned frame, unsigned switches);

    const TexturePages& pages() const { return *_pages; }
    uint32_t pageTexture(size_t page) const { return _pageTextures[page]; }
    // Pages, pictures of their own and render targets, four bytes a pixel.
    size_t textureBytes() const;

private:
    // Pictures the scene shows from a page they fill less than a quarter of are decoded again
    // (taken off `_sceneHeld`, onto `decode`).
    static constexpr size_t kKeptPageShare = 4;  // the quarter
    void decodeAgainFromThinPages(std::vector<Texture*>& decode);
    // The first draw of a picture: laid out with the rest of its scene if it is the first of them, decoded, uploaded.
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
    // A picture drawn from a page that is not the scene's.
    void keepWithScene(Texture* texture);
    // Onto the scene's pages, or onto a new one for the scene if `mayMakePage`; false when there is
    // no room.
    bool bringToScenePages(Texture* texture, bool mayMakePage = false);
    // The scene onto a new page of its own, with `incoming` (may be null); false when that is over
    // the budget.
    bool restartScene(Texture* incoming);
    // A place laid out for the picture and not used is free again.
    void unreserve(Texture* texture);
    // Every page but these goes.
    void releasePagesBut(const std::vector<size_t>& keep);
    // The pictures of the pages given up are uploaded again when next drawn; the textures go.
    void forgetReleased();
    void settle(Texture* texture, const TexturePages::Place& at);
    // A new texture, bound, filtered and clamped as every picture is.
    uint32_t newTexture();

    GlFunctions& _gl;
    GlErrors& _errors;
    Drawing& _drawing;
    std::vector<Placement> _placements;       // by texture slot
    std::vector<RefPtr<Texture>> _sceneHeld;  // what the scene asked for last shows that is here already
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
    static constexpr unsigned kSwitchesToGather = 2;
    unsigned _gatherRefused = 0;  // gathering the scene's pages was over budget while they were these
    // What a scene's pages may take while its pictures move from page to page (a low-end phone's
    // share for a game): over it, late pictures stay on pages of their own.
    static constexpr size_t kTextureBudget = size_t{48} << 20;
    unsigned _frame = 0;
    int _maxTextureSize = 2048;
    bool _targetsComplete = false;
    size_t _ownBytes = 0;  // GPU memory of the textures that are not pages: large pictures, render targets
    uint32_t _copyFramebuffer = 0;  // reads a page when a picture moves to another
};

// Inline: every draw of a picture asks.
inline const GlResidency::Placement* GlResidency::prepare(Texture* texture) {
    Placement* p = &where(texture);
    if (!p->texture) {
        if (!uploadTexture(texture)) return nullptr;
        p = &where(texture);
    }
    if (p->page < 0) return p;
    if (!_pages->isScenePage(static_cast<size_t>(p->page))) {
        keepWithScene(texture);
        p = &where(texture);
    }
    p->frame = _frame;
    _pages->drawn(static_cast<size_t>(p->page), _frame);
    return p;
}

}  // namespace engine
