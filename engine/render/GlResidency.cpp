#include "render/GlResidency.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "render/GlFunctions.h"
#include "services/PictureLoader.h"

namespace engine {
namespace {

constexpr int kBorder = TexturePages::kBorder;
static_assert(kBorder == DecodedPicture::kBorder, "pictures come decoded with the border the pages leave them");

size_t pixelBytes(const Texture& t) { return static_cast<size_t>(t.getWidth()) * static_cast<size_t>(t.getHeight()) * 4; }

}  // namespace

GlResidency::~GlResidency() {
    if (!_pages) return;
    // Given-up pages hold 0, which GL skips.
    if (!_pageTextures.empty()) _gl.DeleteTextures(static_cast<GLsizei>(_pageTextures.size()), _pageTextures.data());
    if (_copyFramebuffer) _gl.DeleteFramebuffers(1, &_copyFramebuffer);
}

void GlResidency::start(int largestPage, int maxTexture, bool targetsComplete) {
    _maxTextureSize = maxTexture;
    _targetsComplete = targetsComplete;
    // Pages are made as scenes need them, sized for their pictures.
    _pages = std::make_unique<TexturePages>(std::min(largestPage, maxTexture));
}

void GlResidency::sceneAskedFor(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later) {
    _sceneHeld.clear();
    // Those on the GPU already are held for the scene; the rest are to decode.
    auto toDecode = [this](const std::vector<Texture*>& list, bool held) {
        std::vector<Texture*> out;
        for (Texture* t : list) {
            const Placement& p = where(t);
            if (p.failed || t->getSource() == Texture::Source::RenderTarget) continue;
            if (!p.texture)
                out.push_back(t);
            else if (held)
                _sceneHeld.emplace_back(t);
        }
        return out;
    };
    std::vector<Texture*> now = toDecode(pictures, true);
    decodeAgainFromThinPages(now);
    PictureLoader::instance().request(now, toDecode(later, false));
}

// A page the scene shows pictures from is kept while the scene's own pages are made, so those
// pictures move over on the GPU. For a few small pictures on a large page that would hold both
// scenes' pages at once: they are decoded again instead, and the page goes first.
void GlResidency::decodeAgainFromThinPages(std::vector<Texture*>& decode) {
    std::vector<size_t> shown(_pages ? _pages->pageCount() : 0, 0);  // pixels each page shows of the scene
    auto pageOf = [this](const RefPtr<Texture>& t) { return where(t.get()).page; };
    for (const RefPtr<Texture>& t : _sceneHeld)
        if (pageOf(t) >= 0)
            shown[static_cast<size_t>(pageOf(t))] += static_cast<size_t>(t->getWidth() + 2 * kBorder) *
                                                     static_cast<size_t>(t->getHeight() + 2 * kBorder);
    std::erase_if(_sceneHeld, [&](const RefPtr<Texture>& t) {
        if (pageOf(t) < 0) return false;
        auto page = static_cast<size_t>(pageOf(t));
        size_t area = static_cast<size_t>(_pages->pageWidth(page)) * static_cast<size_t>(_pages->pageHeight(page));
        if (shown[page] * kKeptPageShare >= area) return false;
        decode.push_back(t.get());
        return true;
    });
}

void GlResidency::sceneStarting() { reserve(PictureLoader::instance().takeGroup(), true); }

bool GlResidency::prepareScene(size_t budget) {
    PictureLoader& loader = PictureLoader::instance();
    std::vector<RefPtr<Texture>> group = loader.takeGroup();
    bool idle = group.empty();
    reserve(group, true);
    // Copied: an upload takes its entry out.
    std::vector<Reserved> waiting = _reserved;
    size_t sent = 0;
    for (const Reserved& r : waiting) {
        if (!loader.ready(r.texture)) continue;
        size_t bytes = pixelBytes(*r.texture);
        if (sent && sent + bytes > budget) return false;
        upload(r.texture, loader.take(r.texture));
        sent += bytes;
        idle = false;
    }
    return idle && _reserved.empty();
}

bool GlResidency::uploadTexture(Texture* texture) {
    if (where(texture).failed) return false;
    if (texture->getSource() == Texture::Source::RenderTarget) return prepareTarget(texture);
    // The header's size is known: a picture the GPU cannot take is refused before it is decoded.
    if (tooBig(texture, texture->getWidth(), texture->getHeight())) return false;
    PictureLoader& loader = PictureLoader::instance();
    reserve(loader.takeGroup(texture), false);
    return upload(texture, loader.take(texture));
}

// The first of a scene's pictures to be drawn lays them all out, tallest first, so they go
// together; each is uploaded when it is first drawn, so the first frame pays only for what it shows.
void GlResidency::reserve(const std::vector<RefPtr<Texture>>& group, bool sceneGone) {
    if (group.empty()) return;
    // The scene before is not drawn again: what it alone showed goes before new pages are made.
    if (sceneGone) {
        std::vector<size_t> holding;  // pages with pictures the scene shows
        for (auto& t : _sceneHeld)
            if (where(t.get()).page >= 0) holding.push_back(static_cast<size_t>(where(t.get()).page));
        releasePagesBut(holding);
    }
    // The scene's pictures: the new ones, and those it shows from earlier pages, which join its
    // page right away. Tallest first, as the page was sized for them.
    std::vector<Texture*> pictures;
    auto add = [&](Texture* t) {
        if (std::find(pictures.begin(), pictures.end(), t) == pictures.end()) pictures.push_back(t);
    };
    for (auto& t : group)
        if (!where(t.get()).texture && !where(t.get()).failed) add(t.get());
    for (auto& t : _sceneHeld)
        if (where(t.get()).page >= 0) add(t.get());
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Texture* a, const Texture* b) { return a->getHeight() > b->getHeight(); });
    std::vector<TexturePages::Planned> plan;
    for (Texture* t : pictures) plan.push_back({t->getWidth(), t->getHeight(), where(t).page});
    _pages->beginScene(plan);
    // Places reserved for an earlier scene and never used stay taken until their page goes.
    _reserved.clear();
    for (Texture* t : pictures) {
        if (where(t).texture) {
            if (!_pages->isScenePage(static_cast<size_t>(where(t).page))) bringToScenePages(t, true);
            continue;
        }
        TexturePages::Place at{};
        if (takePlace(t, t->getWidth(), t->getHeight(), at)) _reserved.push_back({t, at});
    }
    if (sceneGone) releasePagesBut(_pages->scenePages());
}

// An earlier scene left the picture on its page, or the scene moved on: it joins the scene's page
// where there is room, so the scene draws from one page instead of switching between two.
void GlResidency::keepWithScene(Texture* texture) {
    if (_stuckWith != _pages->sceneChanges()) {
        _stuck.clear();
        _stuckWith = _pages->sceneChanges();
    }
    if (std::find(_stuck.begin(), _stuck.end(), texture) != _stuck.end()) return;
    if (!bringToScenePages(texture)) _stuck.push_back(texture);
}

// Copied on the GPU from page to page, border and all: nothing is decoded again. What is pending
// may go on drawing it from where it was: that page is left as it is.
bool GlResidency::bringToScenePages(Texture* texture, bool mayMakePage) {
    TexturePages::Place at{};
    if (mayMakePage ? !takePlace(texture, texture->getWidth(), texture->getHeight(), at)
                    : !_pages->placeOnScene(texture, texture->getWidth(), texture->getHeight(), at))
        return false;
    GlFunctions& gl = _gl;
    auto from = static_cast<size_t>(where(texture).page);
    int x = static_cast<int>(std::lround(where(texture).u0 * static_cast<float>(_pages->pageWidth(from)))) - kBorder;
    int y = static_cast<int>(std::lround(where(texture).v0 * static_cast<float>(_pages->pageHeight(from)))) - kBorder;
    if (!_copyFramebuffer) gl.GenFramebuffers(1, &_copyFramebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, _copyFramebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pageTextures[from], 0);
    gl.Disable(GL_SCISSOR_TEST);
    gl.BindTexture(GL_TEXTURE_2D, _pageTextures[at.page]);
    gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, x, y, texture->getWidth() + 2 * kBorder,
                         texture->getHeight() + 2 * kBorder);
    _drawing.rebindSurface();
    _pages->remove(texture, from);
    settle(texture, at);
    _errors.check(_gl, "moving a picture to another page");
    return true;
}

// A picture the scene draws late finds no room on the scene's page, which it shares with an earlier
// scene's pictures: the scene starts again on a page of its own, sized for the newcomer and what it
// takes along: what it drew in this frame or the last and what is laid out for it but not drawn
// yet, tallest first; its other pictures follow when they are next drawn. Or the scene's draws
// keep switching between its pages (late pictures went onto a page of their own): all of its
// pictures are gathered onto one new page and the old ones go.
bool GlResidency::restartScene(Texture* incoming) {
    std::vector<size_t> old = _pages->scenePages();
    std::vector<Texture*> moving;
    for (size_t p : old)
        for (Texture* t : _pages->residents(p))
            if (!incoming || !where(t).texture || (where(t).frame && where(t).frame + 1 >= _frame)) moving.push_back(t);
    std::stable_sort(moving.begin(), moving.end(),
                     [](const Texture* a, const Texture* b) { return a->getHeight() > b->getHeight(); });
    std::vector<TexturePages::Planned> plan;
    if (incoming) plan.push_back({incoming->getWidth(), incoming->getHeight()});
    for (Texture* t : moving) plan.push_back({t->getWidth(), t->getHeight()});
    // Both pages are held while the pictures move: not when that would take more than the budget.
    TexturePages::Extent size = TexturePages::sizeFor(plan, _pages->largest());
    if (textureBytes() + static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4 > kTextureBudget) {
        _gatherRefused = _pages->sceneChanges();
        return false;
    }
    makePageTexture(_pages->restartScene(size));
    for (Texture* t : moving) {
        if (where(t).texture) {
            bringToScenePages(t);
            continue;
        }
        auto r = std::find_if(_reserved.begin(), _reserved.end(), [&](const Reserved& e) { return e.texture == t; });
        TexturePages::Place at{};
        if (r == _reserved.end() || !_pages->placeOnScene(t, t->getWidth(), t->getHeight(), at)) continue;
        _pages->remove(t, r->at.page);
        r->at = at;
    }
    if (!incoming) {
        _evicted.clear();
        _released.clear();
        for (size_t p : old) _pages->release(p, _evicted, _released);
        forgetReleased();
    }
    return true;
}

bool GlResidency::takePlace(Texture* texture, int w, int h, TexturePages::Place& at) {
    if (!_pages->place(texture, w, h, at)) return false;
    if (at.fresh) makePageTexture(at.page);
    return true;
}

void GlResidency::unreserve(Texture* texture) {
    auto reserved = std::find_if(_reserved.begin(), _reserved.end(), [&](const Reserved& r) { return r.texture == texture; });
    if (reserved == _reserved.end()) return;
    _pages->remove(texture, reserved->at.page);
    _reserved.erase(reserved);
}

void GlResidency::frameStarting(unsigned frame, unsigned switches) {
    _frame = frame;
    _evicted.clear();
    _released.clear();
    _pages->releaseIdle(_frame, _evicted, _released);
    forgetReleased();
    // Gathered onto one page when its pages cost the last frame draws of their own.
    if (switches >= kSwitchesToGather && _pages->scenePages().size() > 1 && _gatherRefused != _pages->sceneChanges())
        restartScene(nullptr);
}

void GlResidency::releasePagesBut(const std::vector<size_t>& keep) {
    _evicted.clear();
    _released.clear();
    _pages->releaseAllBut(keep, _evicted, _released);
    forgetReleased();
}

void GlResidency::forgetReleased() {
    if (!_released.empty()) _drawing.drawPending();
    for (Texture* t : _evicted) {
        where(t).texture = 0;
        where(t).page = -1;
        std::erase_if(_reserved, [&](const Reserved& r) { return r.texture == t; });
        std::erase(_stuck, t);
    }
    for (size_t page : _released) {
        _gl.DeleteTextures(1, &_pageTextures[page]);
        _pageTextures[page] = 0;
        _drawing.pageGone(page);
    }
}

size_t GlResidency::textureBytes() const { return (_pages ? _pages->bytes() : 0) + _ownBytes; }

bool GlResidency::tooBig(Texture* texture, int w, int h) {
    if (w <= _maxTextureSize && h <= _maxTextureSize) return false;
    where(texture).failed = true;
    log("engine: picture \"%s\" is %dx%d, more than this GPU's %d", texture->getName().c_str(), w, h,
        _maxTextureSize);
    return true;
}

bool GlResidency::upload(Texture* texture, const DecodedPicture& picture) {
    int w = picture.width, h = picture.height;
    // A file changed since its header was read would not fit the sprites sized by it either.
    if (!picture.ok() || w != texture->getWidth() || h != texture->getHeight()) {
        where(texture).failed = true;
        unreserve(texture);
        log("engine: cannot decode picture \"%s\"", texture->getName().c_str());
        return false;
    }
    if (tooBig(texture, w, h)) return false;
    if (placeOnPage(texture, picture)) return true;
    // Too big for a page: a texture of its own.
    GlFunctions& gl = _gl;
    GLuint id = newTexture();
    if (picture.outside) {
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        picture.outside->place(0, 0, false);
    } else {
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.unframed().data());
    }
    Placement& p = where(texture);
    p.texture = id;
    p.page = -1;
    p.u0 = p.v0 = 0;
    p.u1 = p.v1 = 1;
    _ownBytes += pixelBytes(*texture);
    _drawing.memoryChanged();
    _errors.check(_gl, "uploading a picture");
    return true;
}

// Binds it: the pending batch is not disturbed, as its draw binds its own texture.
GLuint GlResidency::newTexture() {
    GlFunctions& gl = _gl;
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

bool GlResidency::placeOnPage(Texture* texture, const DecodedPicture& picture) {
    TexturePages::Place at{};
    auto reserved = std::find_if(_reserved.begin(), _reserved.end(), [&](const Reserved& r) { return r.texture == texture; });
    if (reserved != _reserved.end()) {
        at = reserved->at;
        _reserved.erase(reserved);
        // The file's header promised another size than it decoded to: the place does not fit.
        if (picture.width != texture->getWidth() || picture.height != texture->getHeight()) {
            _pages->remove(texture, at.page);
            if (!takePlace(texture, picture.width, picture.height, at)) return false;
        }
    } else if (!_pages->placeOnScene(texture, picture.width, picture.height, at) &&
               !(_pages->fitsAPage(picture.width, picture.height) && _pages->sceneJoinedOlderPage() &&
                 restartScene(texture) &&
                 _pages->placeOnScene(texture, picture.width, picture.height, at)) &&
               !takePlace(texture, picture.width, picture.height, at)) {
        return false;
    }
    // The pending batch may draw from this page: its places are untouched, so it need not go first.
    GLuint pageTexture = _pageTextures[at.page];
    _gl.BindTexture(GL_TEXTURE_2D, pageTexture);
    if (picture.outside)
        picture.outside->place(at.x, at.y, true);
    else
        _gl.TexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.width + 2 * kBorder, picture.height + 2 * kBorder,
                           GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    settle(texture, at);
    _errors.check(_gl, "uploading a picture");
    return true;
}

// The picture (its file's size) is drawn from its place `at` from now on.
void GlResidency::settle(Texture* texture, const TexturePages::Place& at) {
    auto w = static_cast<float>(_pages->pageWidth(at.page)), h = static_cast<float>(_pages->pageHeight(at.page));
    Placement& p = where(texture);
    p.texture = _pageTextures[at.page];
    p.page = static_cast<int>(at.page);
    p.u0 = static_cast<float>(at.x + kBorder) / w;
    p.v0 = static_cast<float>(at.y + kBorder) / h;
    p.u1 = static_cast<float>(at.x + kBorder + texture->getWidth()) / w;
    p.v1 = static_cast<float>(at.y + kBorder + texture->getHeight()) / h;
}

void GlResidency::makePageTexture(size_t page) {
    if (_pageTextures.size() <= page) _pageTextures.resize(page + 1, 0);
    GLuint id = newTexture();
    _pageTextures[page] = id;
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pages->pageWidth(page), _pages->pageHeight(page), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, nullptr);
    _drawing.memoryChanged();
    constexpr int w = TexturePages::kWhiteSize;
    std::vector<uint8_t> white(w * w * 4, 255);
    _gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, w, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    _errors.check(_gl, "making a texture page");
}

bool GlResidency::prepareTarget(Texture* target) {
    if (where(target).framebuffer) return true;
    if (where(target).failed) return false;
    if (target->getWidth() > _maxTextureSize || target->getHeight() > _maxTextureSize) {
        where(target).failed = true;
        log("gl: cannot make a %dx%d render texture, more than this GPU's %d", target->getWidth(), target->getHeight(),
            _maxTextureSize);
        return false;
    }
    GlFunctions& gl = _gl;
    GLuint tex = newTexture(), fbo = 0;
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target->getWidth(), target->getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  nullptr);
    gl.GenFramebuffers(1, &fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    GLenum status = _targetsComplete ? GL_FRAMEBUFFER_COMPLETE : gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    bool ok = status == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        // A new picture starts transparent, not with whatever the memory held.
        gl.Disable(GL_SCISSOR_TEST);
        gl.ClearColor(0, 0, 0, 0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        where(target).texture = tex;
        where(target).framebuffer = fbo;
        _ownBytes += pixelBytes(*target);
        _drawing.memoryChanged();
    } else {
        log("gl: cannot make a %dx%d render texture (framebuffer status 0x%04x)", target->getWidth(),
            target->getHeight(), static_cast<unsigned>(status));
        where(target).failed = true;
        gl.DeleteFramebuffers(1, &fbo);
        gl.DeleteTextures(1, &tex);
    }
    _drawing.rebindSurface();
    _errors.check(_gl, "making a render texture");
    return ok;
}

void GlResidency::forget(Texture* texture) {
    if (texture->getSlot() >= _placements.size()) return;  // never seen here
    if (_pages) {
        unreserve(texture);
        std::erase(_stuck, texture);
        Placement& p = where(texture);
        if (p.framebuffer) _gl.DeleteFramebuffers(1, &p.framebuffer);
        if (p.page >= 0) {
            // The page stays; the place is free again once the page is empty.
            _pages->remove(texture, static_cast<size_t>(p.page));
        } else if (p.texture) {
            _gl.DeleteTextures(1, &p.texture);
            _ownBytes -= std::min(_ownBytes, pixelBytes(*texture));
        }
        if (p.framebuffer) _drawing.rebindSurface();
    }
    where(texture) = {};
}

}  // namespace engine
