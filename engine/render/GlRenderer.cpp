#include "render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/Log.h"
#include "render/GlFunctions.h"
#include "services/PictureLoader.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == 20, "vertices go to the GPU as they are");
// A point sprite goes through the same attribute slots as a vertex: its size and turn where a
// vertex has its texture coordinates.
static_assert(sizeof(PointSprite) == sizeof(Vertex) && offsetof(PointSprite, size) == offsetof(Vertex, u) &&
                  offsetof(PointSprite, color) == offsetof(Vertex, color),
              "point sprites go to the GPU as they are");

// Desktop GL leaves these off; OpenGL ES and WebGL have them always on (and refuse the names).
constexpr GLenum kProgramPointSize = 0x8642, kPointSprite = 0x8861;

constexpr Color4B kOpaqueWhite{255, 255, 255, 255};

// One index buffer serves every batch; longer runs are drawn in pieces of this many quads.
constexpr size_t kMaxQuads = 8192;

// Nodes ask in straight-alpha terms; our colours are already multiplied by their alpha, so
// SrcAlpha becomes One. A source factor of One stays One: the files that ask for it were made
// for premultiplied pictures, which ours are.
GLenum premultipliedSource(uint32_t src) { return src == blend::SrcAlpha ? GL_ONE : static_cast<GLenum>(src); }

}  // namespace

struct GlRenderer::Batch {
    GLuint texture = 0;
    int page = -1;  // which page `texture` is, if it is one
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    Source from;                   // the picture's rectangle, which point sprites find in the shader
    // One or the other: quads' corners, or point sprites. Capacity for kMaxQuads of either, kept
    // from frame to frame.
    std::vector<Vertex> vertices;
    std::vector<PointSprite> points;
    bool tinted = false;  // some vertex is not opaque white
    size_t quads() const { return vertices.size() / 4; }
    size_t pending() const { return quads() + points.size(); }
};

GlRenderer::GlRenderer()
    : _gl(std::make_unique<GlFunctions>()),
      _shaders(std::make_unique<GlShaders>()),
      _errors(std::make_unique<GlErrors>()),
      _residency(*_gl, *_errors, static_cast<GlResidency::Drawing&>(*this)),
      _surfaces(*_gl, *_shaders, *_errors, _residency),
      _batch(std::make_unique<Batch>()) {
    Texture::addKeeper(this);
}

GlRenderer::~GlRenderer() {
    Texture::removeKeeper(this);
    if (!_ready) return;
    _gl->DeleteBuffers(kVertexBuffers, _vbos);
    _gl->DeleteBuffers(1, &_ibo);
    _gl->DeleteTextures(1, &_white);
    _shaders->destroy(*_gl);
}

bool GlRenderer::init(ProcLoader loader, std::string& error) {
    std::string missing;
    if (!_gl->load(loader, missing)) {
        error = "the GL context lacks " + missing;
        return false;
    }
    GlFunctions& gl = *_gl;
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    bool desktop = version && !std::strstr(version, "OpenGL ES");
    bool webgl = version && std::strstr(version, "WebGL");
    if (!_shaders->build(gl, desktop, error)) return false;
    if (desktop) {
        gl.Enable(kProgramPointSize);
        gl.Enable(kPointSprite);
    }
    GLfloat pointSizes[2] = {1, 1};
    gl.GetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizes);
    _largestPoint = pointSizes[1];

    std::vector<GLushort> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // Corners come bottom-left, bottom-right, top-left, top-right.
        GLushort b = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = b;
        i[1] = static_cast<GLushort>(b + 1);
        i[2] = static_cast<GLushort>(b + 2);
        i[3] = static_cast<GLushort>(b + 2);
        i[4] = static_cast<GLushort>(b + 1);
        i[5] = static_cast<GLushort>(b + 3);
    }
    gl.GenBuffers(1, &_ibo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                  GL_STATIC_DRAW);
    // Vertex buffers made once, taken in turn batch after batch: by the time one comes round
    // again the GPU has long finished with it, so writing it never waits.
    gl.GenBuffers(kVertexBuffers, _vbos);
    for (GLuint vbo : _vbos) {
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr,
                      GL_STREAM_DRAW);
    }
    _batch->vertices.reserve(kMaxQuads * 4);
    _batch->points.reserve(kMaxQuads);
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.EnableVertexAttribArray(2);

    // Solid colour quads sample one white texel, so every quad goes through the same shader.
    const unsigned char white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &_white);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, _white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);

    gl.Enable(GL_BLEND);
    gl.BlendFunc(_batch->src, _batch->dst);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    GLint maxSize = 0;
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    _residency.start(_pageSize, maxSize > 0 ? maxSize : 2048, webgl);
    // Some platforms draw the screen through a framebuffer of their own, not 0.
    GLint screen = 0;
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    _surfaces.start(static_cast<GLuint>(screen));
    _ready = true;
    _errors->on = true;
    setViewport(_viewportW, _viewportH);
    warmUp();
    checkErrors("setting up");
    return true;
}

// A driver builds its drawing code for each state the first time it is used, which on a software
// GPU costs milliseconds: draw an invisible quad and point in each state the game uses (blends,
// solid colour and filtered pictures, clipped or not), on the screen and into a picture, before the
// first frame rather than in the middle of a scene's first one.
void GlRenderer::warmUp() {
    auto* target = new Texture(Texture::Source::RenderTarget, "warm-up", 4, 4);
    auto* picture = new Texture(Texture::Source::RenderTarget, "warm-up picture", 4, 4);  // filtered as pages are
    Quad q{};          // all corners at the origin, transparent
    Quad white{};      // all corners at the origin, untinted
    for (Vertex* v : {&white.bl, &white.br, &white.tl, &white.tr}) v->color = kOpaqueWhite;
    PointSprite p{};  // at the origin, transparent
    // Plain, additive, and a render texture's mask.
    const BlendFunc blends[] = {BlendFunc::alpha(), BlendFunc::additive(), BlendFunc{blend::Zero, blend::SrcAlpha}};
    beginFrame(_window);
    for (bool intoTarget : {false, true}) {
        if (intoTarget) beginTarget(target, true, {});
        for (bool clipped : {false, true}) {
            if (clipped) pushClip(Rect(0, 0, 1, 1));
            for (Texture* source : {static_cast<Texture*>(nullptr), picture})
                for (BlendFunc b : blends) {
                    drawQuads(source, &q, 1, b);
                    flush();
                    drawQuads(source, &white, 1, b);
                    flush();
                    drawPoints(source, &p, 1, b);
                    flush();
                }
            if (clipped) popClip();
        }
        if (intoTarget) endTarget();
    }
    endFrame();
    target->release();
    picture->release();
    _gl->Finish();
    _last = {};
}

void GlRenderer::setViewport(int width, int height) {
    _viewportW = std::max(1, width);
    _viewportH = std::max(1, height);
    if (_ready) _surfaces.setScreen(_viewportW, _viewportH, _window);
}

void GlRenderer::beginFrame(Size window) {
    if (!_ready) return;
    flush();
    ++_frame;
    _errors->frame = _frame;
    _residency.frameStarting(_frame, _sceneSwitches);
    _sceneSwitches = 0;
    // A target left open by a game fault must not swallow the frame.
    _window = window;
    _surfaces.beginFrame(window);
    _gl->ClearColor(0, 0, 0, 1);
    _gl->Clear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    if (!_ready) return;
    flush();
    checkErrors("drawing a frame");
    _last = _current;
    _current = {};
    memoryChanged();
}

bool GlRenderer::source(Texture* texture, Source& out) {
    out = Source{_white, -1, 0, 0, 1, 1};
    if (texture) {
        if (_surfaces.drawingInto(texture)) return false;  // a picture cannot be drawn into itself
        const GlResidency::Placement* p = _residency.prepare(texture);
        if (!p) return false;
        out.texture = p->texture;
        out.page = p->page;
        out.u0 = p->u0;
        out.du = p->u1 - p->u0;
        out.v0 = p->v0;
        out.dv = p->v1 - p->v0;
        // Render targets keep GL's bottom-up rows; file pictures were uploaded top row first.
        if (texture->getSource() == Texture::Source::RenderTarget) {
            out.v0 = 1;
            out.dv = -1;
        }
        return true;
    }
    // Solid colour: the white corner of the page being drawn from, else of the last one drawn if it
    // is the scene's, else of the scene's newest page (its first frame draws from that).
    const Batch& b = *_batch;
    const TexturePages& pages = _residency.pages();
    const std::vector<size_t>& scene = pages.scenePages();
    int page = _lastPage;
    if (b.pending() && b.page >= 0)
        page = b.page;
    else if (!scene.empty() && !(page >= 0 && pages.isScenePage(static_cast<size_t>(page))))
        page = static_cast<int>(scene.back());
    if (page >= 0 && pages.held(static_cast<size_t>(page))) {
        auto p = static_cast<size_t>(page);
        out.texture = _residency.pageTexture(p);
        out.page = page;
        out.u0 = TexturePages::whiteCentre() / static_cast<float>(pages.pageWidth(p));
        out.v0 = TexturePages::whiteCentre() / static_cast<float>(pages.pageHeight(p));
        out.du = out.dv = 0;
    }
    return true;
}

bool GlRenderer::joinsBatch(const Source& from, BlendFunc blend) const {
    const Batch& b = *_batch;
    return b.pending() && b.texture == from.texture && b.src == premultipliedSource(blend.src) &&
           b.dst == static_cast<GLenum>(blend.dst);
}

void GlRenderer::countSwitch(const Source& from, BlendFunc blend) {
    const Batch& b = *_batch;
    if (b.pending() && b.page >= 0 && from.page >= 0 && b.page != from.page && b.src == premultipliedSource(blend.src) &&
        b.dst == static_cast<GLenum>(blend.dst) && _residency.pages().isScenePage(static_cast<size_t>(b.page)) &&
        _residency.pages().isScenePage(static_cast<size_t>(from.page)))
        ++_sceneSwitches;
}

void GlRenderer::startBatch(const Source& from, BlendFunc blend) {
    Batch& b = *_batch;
    b.texture = from.texture;
    b.page = from.page;
    if (from.page >= 0) _lastPage = from.page;
    b.src = premultipliedSource(blend.src);
    b.dst = static_cast<GLenum>(blend.dst);
    b.from = from;
}

void GlRenderer::drawQuads(Texture* texture, const Quad* quads, size_t count, BlendFunc blend) {
    if (!_ready || count == 0 || _surfaces.current().dead) return;
    Source from;
    if (!source(texture, from)) return;
    countSwitch(from, blend);
    if (!joinsBatch(from, blend)) flush();
    else if (!_batch->points.empty()) pointsToQuads();
    startBatch(from, blend);
    for (size_t i = 0; i < count; ++i) {
        if (_batch->quads() == kMaxQuads) flush();
        appendQuad(quads[i], from);
    }
}

void GlRenderer::drawPoints(Texture* texture, const PointSprite* points, size_t count, BlendFunc blend) {
    if (!_ready || count == 0 || _surfaces.current().dead) return;
    Source from;
    if (!source(texture, from)) return;
    Batch& b = *_batch;
    countSwitch(from, blend);
    bool joins = joinsBatch(from, blend);
    // Quads pending with the same picture and blend would have taken these in the same draw.
    if ((joins && (!b.vertices.empty() || !(b.from == from))) || !pointsFit(points, count)) {
        _pointQuads.resize(count);
        for (size_t i = 0; i < count; ++i) makeQuad(_pointQuads[i], points[i]);
        drawQuads(texture, _pointQuads.data(), count, blend);
        return;
    }
    if (!joins) flush();
    startBatch(from, blend);
    for (size_t i = 0; i < count; ++i) {
        if (b.points.size() == kMaxQuads) flush();
        b.points.push_back(points[i]);
    }
}

bool GlRenderer::pointsFit(const PointSprite* points, size_t count) const {
    const GlSurfaces::Surface& s = _surfaces.current();
    float w = s.units.width > 0 ? s.units.width : 1, h = s.units.height > 0 ? s.units.height : 1;
    float pixels = std::max(static_cast<float>(s.width) / w, static_cast<float>(s.height) / h);
    // The square around a turned particle is at most its diagonal wide (the shader's margin: 1).
    float largest = (_largestPoint - 1) / (pixels * std::sqrt(2.0f));
    for (size_t i = 0; i < count; ++i) {
        const PointSprite& p = points[i];
        if (!(p.size <= largest)) return false;
        // GL drops a point whose centre is off the surface, however much of it would show.
        float reach = p.size * 0.7072f;
        bool centreIn = p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h;
        bool shows = p.x > -reach && p.x < w + reach && p.y > -reach && p.y < h + reach;
        if (shows && !centreIn) return false;
    }
    return true;
}

void GlRenderer::pointsToQuads() {
    Batch& b = *_batch;
    Quad q;
    for (const PointSprite& p : b.points) {
        makeQuad(q, p);
        appendQuad(q, b.from);
    }
    b.points.clear();
}

void GlRenderer::appendQuad(const Quad& q, const Source& from) {
    Batch& b = *_batch;
    for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        b.vertices.push_back(*v);
        Vertex& out = b.vertices.back();
        out.u = from.u0 + v->u * from.du;
        out.v = from.v0 + v->v * from.dv;
        b.tinted |= !(v->color == kOpaqueWhite);
    }
}

void GlRenderer::flush() {
    Batch& b = *_batch;
    if (!_ready || !b.pending()) return;
    GlFunctions& gl = *_gl;
    gl.BindTexture(GL_TEXTURE_2D, b.texture);
    gl.BlendFunc(b.src, b.dst);
    gl.BindBuffer(GL_ARRAY_BUFFER, _vbos[_nextVbo]);
    _nextVbo = (_nextVbo + 1) % kVertexBuffers;
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                           reinterpret_cast<void*>(offsetof(Vertex, color)));
    if (!b.points.empty()) {
        _shaders->use(gl, _shaders->point);
        gl.Uniform4f(_shaders->point.rect, b.from.u0, b.from.v0, b.from.du, b.from.dv);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.points.size() * sizeof(PointSprite)),
                         b.points.data());
        gl.DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(b.points.size()));
        _current.points += static_cast<unsigned>(b.points.size());
    } else {
        _shaders->use(gl, b.tinted ? _shaders->quad : _shaders->untinted);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)),
                         b.vertices.data());
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads() * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    ++_current.drawCalls;
    _current.quads += static_cast<unsigned>(b.pending());
    b.vertices.clear();
    b.points.clear();
    b.tinted = false;
}

void GlRenderer::beginTarget(Texture* target, bool clear, Color4F clearColor) {
    if (!_ready) return;
    flush();
    _surfaces.beginTarget(target, clear, clearColor);
}

void GlRenderer::endTarget() {
    if (!_ready || !_surfaces.inTarget()) return;
    flush();
    _surfaces.endTarget();
}

void GlRenderer::pushClip(const Rect& r) {
    if (!_ready) return;
    flush();
    _surfaces.pushClip(r);
}

void GlRenderer::popClip() {
    if (!_ready || !_surfaces.clipped()) return;
    flush();
    _surfaces.popClip();
}

void GlRenderer::sceneAskedFor(const std::vector<Texture*>& pictures, const std::vector<Texture*>& later) {
    _residency.sceneAskedFor(pictures, later);
}

void GlRenderer::sceneStarting() {
    if (_ready) _residency.sceneStarting();
}

bool GlRenderer::prepareScene(size_t budget) { return !_ready || _residency.prepareScene(budget); }

void GlRenderer::textureGone(Texture* texture) {
    // A page stays, so what is pending from it may wait; a texture of its own goes now.
    if (_ready && glTextureOf(texture)) {
        const GlResidency::Placement& p = _residency.where(texture);
        if (_batch->texture == p.texture && p.page < 0) flush();
        _surfaces.targetGone(texture);
    }
    _residency.forget(texture);
}

void GlRenderer::rebindSurface() { _surfaces.apply(); }

void GlRenderer::pageGone(size_t page) {
    if (_lastPage == static_cast<int>(page)) _lastPage = -1;
}

size_t GlRenderer::textureBytes() const { return _residency.textureBytes(); }

void GlRenderer::memoryChanged() { _current.textureBytes = std::max(_current.textureBytes, textureBytes()); }

std::vector<uint8_t> GlRenderer::readScreen(int& width, int& height) {
    width = _viewportW;
    height = _viewportH;
    std::vector<uint8_t> top(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (!_ready) return top;
    flush();
    _surfaces.read(_surfaces.screenFramebuffer(), width, height, top);
    checkErrors("reading the screen");
    return top;
}

bool GlRenderer::readTarget(Texture* target, std::vector<uint8_t>& rgba) {
    if (!_ready || !target || !_residency.where(target).framebuffer) return false;
    rgba.assign(static_cast<size_t>(target->getWidth()) * static_cast<size_t>(target->getHeight()) * 4, 0);
    flush();
    _surfaces.read(_residency.where(target).framebuffer, target->getWidth(), target->getHeight(), rgba);
    checkErrors("reading a render texture");
    return true;
}

void GlRenderer::finish() {
    if (!_ready) return;
    flush();
    _gl->Finish();
}

void GlRenderer::checkErrors(const char* where) { _errors->check(*_gl, where); }

void GlRenderer::checkErrorsEvery(unsigned frames) { _errors->every = frames ? frames : 1; }

}  // namespace engine
