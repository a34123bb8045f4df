#include "render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>

#include "base/Log.h"
#include "services/Texture.h"
#include "render/TexturePages.h"
#include "services/PictureLoader.h"

namespace engine {

// Only the GLES2 subset, looked up at run time: no link-time tie to libGL or libGLESv2.
#define SORVANE_GL_FUNCTIONS(X)                                  \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)           \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLCLEARPROC, Clear)                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                           \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLCOPYTEXSUBIMAGE2DPROC, CopyTexSubImage2D)             \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
    X(PFNGLDISABLEPROC, Disable)                                 \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                           \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
    X(PFNGLENABLEPROC, Enable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLFINISHPROC, Finish)                                   \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                         \
    X(PFNGLGETERRORPROC, GetError)                               \
    X(PFNGLGETFLOATVPROC, GetFloatv)                             \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSTRINGPROC, GetString)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                           \
    X(PFNGLSCISSORPROC, Scissor)                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                     \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVIEWPORTPROC, Viewport)

struct GlFunctions {
#define SORVANE_GL_FIELD(type, name) type name = nullptr;
    SORVANE_GL_FUNCTIONS(SORVANE_GL_FIELD)
#undef SORVANE_GL_FIELD
};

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

// No #version line: the same text compiles as GLSL ES 1.00 and as desktop GLSL 1.10. Built with
// TINTED defined for quads that carry a colour; without it for quads all in opaque white, as most
// sprites are, so the driver has no colour to carry to each pixel.
const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
uniform vec4 u_xform;
varying vec2 v_uv;
#ifdef TINTED
attribute vec4 a_color;
varying vec4 v_color;
#endif
void main() {
    gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0);
    v_uv = a_uv;
#ifdef TINTED
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
#endif
}
)";

const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
varying vec2 v_uv;
#ifdef TINTED
varying vec4 v_color;
#endif
void main() {
#ifdef TINTED
    gl_FragColor = texture2D(u_tex, v_uv) * v_color;
#else
    gl_FragColor = texture2D(u_tex, v_uv);
#endif
}
)";

// A particle as one point: the point is the pixel square around the turned particle, and each
// fragment finds where it falls on the particle's picture (outside it: nothing). u_pixels is the
// surface's pixels per window unit; v_turn maps the point's own coordinates onto the picture's.
const char* kPointVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_shape;
attribute vec4 a_color;
uniform vec4 u_xform;
uniform vec2 u_pixels;
varying vec4 v_turn;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0);
    float c = cos(a_shape.y), s = sin(a_shape.y);
    vec2 box = a_shape.x * (abs(c) + abs(s)) * u_pixels;
    float side = max(box.x, box.y) + 1.0;
    gl_PointSize = side;
    vec2 k = side / (u_pixels * max(a_shape.x, 1e-4));
    v_turn = vec4(c * k.x, -s * k.x, s * k.y, c * k.y);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

// Texture coordinates on a whole page want more than mediump's 11 bits where the GPU has them.
const char* kPointFragmentShader = R"(
#ifdef GL_ES
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
uniform sampler2D u_tex;
uniform vec4 u_rect;
varying vec4 v_turn;
varying vec4 v_color;
void main() {
    vec2 p = mat2(v_turn.xy, v_turn.zw) * (gl_PointCoord - 0.5) + 0.5;
    // Left and top edges in, right and bottom out, as a quad's are.
    vec2 inside = step(0.0, p) - step(1.0, p);
    gl_FragColor = texture2D(u_tex, u_rect.xy + p * u_rect.zw) * (v_color * (inside.x * inside.y));
}
)";

// Nodes ask in straight-alpha terms; our colours are already multiplied by their alpha, so
// SrcAlpha becomes One. A source factor of One stays One: the files that ask for it were made
// for premultiplied pictures, which ours are.
GLenum premultipliedSource(uint32_t src) { return src == blend::SrcAlpha ? GL_ONE : static_cast<GLenum>(src); }

constexpr int kBorder = TexturePages::kBorder;

size_t pixelBytes(const Texture& t) { return static_cast<size_t>(t.getWidth()) * static_cast<size_t>(t.getHeight()) * 4; }
static_assert(kBorder == DecodedPicture::kBorder, "pictures come decoded with the border the pages leave them");

}  // namespace

// Where drawing goes: the screen, or a render target's picture.
struct GlRenderer::Surface {
    Texture* target = nullptr;  // null for the screen
    GLuint framebuffer = 0;
    int width = 0, height = 0;  // pixels
    Size units;                 // the window-coordinate extent stretched over those pixels
    bool dead = false;          // a target that could not be made: drawing into it is dropped
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> clips;
};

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

inline GlRenderer::Placement& GlRenderer::where(const Texture* texture) {
    unsigned slot = texture->getSlot();
    if (slot >= _placements.size()) _placements.resize(slot + 1);
    return _placements[slot];
}

GlRenderer::GlRenderer() : _gl(std::make_unique<GlFunctions>()), _batch(std::make_unique<Batch>()) {
    Texture::addKeeper(this);
}

GlRenderer::~GlRenderer() {
    Texture::removeKeeper(this);
    if (!_ready) return;
    // Given-up pages hold 0, which GL skips.
    if (!_pageTextures.empty()) _gl->DeleteTextures(static_cast<GLsizei>(_pageTextures.size()), _pageTextures.data());
    if (_copyFramebuffer) _gl->DeleteFramebuffers(1, &_copyFramebuffer);
    _gl->DeleteBuffers(kVertexBuffers, _vbos);
    _gl->DeleteBuffers(1, &_ibo);
    _gl->DeleteTextures(1, &_white);
    _gl->DeleteProgram(_quadShader.program);
    _gl->DeleteProgram(_pointShader.program);
    _gl->DeleteProgram(_untintedShader.program);
}

bool GlRenderer::link(const char* prefix, const char* vertexText, const char* fragmentText,
                      const char* secondAttribute, Shader& out, std::string& error) {
    GlFunctions& gl = *_gl;
    auto compile = [&](GLenum kind, const char* text) -> GLuint {
        GLuint s = gl.CreateShader(kind);
        const char* parts[] = {prefix, text};
        gl.ShaderSource(s, 2, parts, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char info[512] = {};
            gl.GetShaderInfoLog(s, sizeof info, nullptr, info);
            error = std::string("a shader does not compile: ") + info;
            gl.DeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertexText);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentText) : 0;
    if (!vs || !fs) {
        if (vs) gl.DeleteShader(vs);
        return false;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.BindAttribLocation(program, 0, "a_pos");
    gl.BindAttribLocation(program, 1, secondAttribute);
    gl.BindAttribLocation(program, 2, "a_color");
    gl.LinkProgram(program);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint linked = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char info[512] = {};
        gl.GetProgramInfoLog(program, sizeof info, nullptr, info);
        error = std::string("the shaders do not link: ") + info;
        gl.DeleteProgram(program);
        return false;
    }
    out.program = program;
    out.xform = gl.GetUniformLocation(program, "u_xform");
    out.pixels = gl.GetUniformLocation(program, "u_pixels");
    out.rect = gl.GetUniformLocation(program, "u_rect");
    gl.UseProgram(program);
    gl.Uniform1i(gl.GetUniformLocation(program, "u_tex"), 0);
    return true;
}

bool GlRenderer::init(ProcLoader loader, std::string& error) {
    std::string missing;
#define SORVANE_GL_LOAD(type, name)                         \
    _gl->name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!_gl->name) missing += std::string(missing.empty() ? "" : ", ") + "gl" #name;
    SORVANE_GL_FUNCTIONS(SORVANE_GL_LOAD)
#undef SORVANE_GL_LOAD
    if (!missing.empty()) {
        error = "the GL context lacks " + missing;
        return false;
    }
    GlFunctions& gl = *_gl;
    const char* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    bool desktop = version && !std::strstr(version, "OpenGL ES");
    // Desktop GLSL has gl_PointCoord from 1.20 on; without a version line a shader is 1.10.
    const char* pointsVersion = desktop ? "#version 120\n" : "";
    if (!link("#define TINTED\n", kVertexShader, kFragmentShader, "a_uv", _quadShader, error) ||
        !link("", kVertexShader, kFragmentShader, "a_uv", _untintedShader, error) ||
        !link(pointsVersion, kPointVertexShader, kPointFragmentShader, "a_shape", _pointShader, error))
        return false;
    gl.UseProgram(_quadShader.program);
    _shader = &_quadShader;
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
    _maxTextureSize = maxSize > 0 ? maxSize : 2048;
    // Pages are made as scenes need them, sized for their pictures.
    _pages = std::make_unique<TexturePages>(std::min(_pageSize, _maxTextureSize));
    // Some platforms draw the screen through a framebuffer of their own, not 0.
    GLint screen = 0;
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    _screenFramebuffer = static_cast<GLuint>(screen);
    _surfaces.assign(1, Surface{});
    _surfaces[0].framebuffer = _screenFramebuffer;
    _ready = true;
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
    if (!_ready) return;
    Surface& s = _surfaces[0];
    s.width = _viewportW;
    s.height = _viewportH;
    s.units = _window;
    if (_surfaces.size() == 1) applySurface();
}

void GlRenderer::beginFrame(Size window) {
    if (!_ready) return;
    flush();
    ++_frame;
    releaseIdlePages();
    // Gathered onto one page when its pages cost the last frame draws of their own.
    if (_sceneSwitches >= kSwitchesToGather && _pages->scenePages().size() > 1 &&
        _gatherRefused != _pages->sceneChanges())
        restartScene(nullptr);
    _sceneSwitches = 0;
    // A target left open by a game fault must not swallow the frame.
    _surfaces.resize(1);
    _window = window;
    Surface& s = _surfaces[0];
    s.units = window;
    s.clips.clear();
    applySurface();
    _gl->ClearColor(0, 0, 0, 1);
    _gl->Clear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    if (!_ready) return;
    flush();
    checkErrors("drawing a frame");
    _last = _current;
    _current = {};
    noteTextureMemory();
}

bool GlRenderer::source(Texture* texture, Source& out) {
    out = Source{_white, -1, 0, 0, 1, 1};
    if (texture) {
        for (const Surface& s : _surfaces)
            if (s.target == texture) return false;  // a picture cannot be drawn into itself
        if (!prepareTexture(texture)) return false;
        const Placement& p = where(texture);
        out.texture = p.texture;
        out.page = p.page;
        if (out.page >= 0) _pages->drawn(static_cast<size_t>(out.page), _frame);
        out.u0 = p.u0;
        out.du = p.u1 - p.u0;
        out.v0 = p.v0;
        out.dv = p.v1 - p.v0;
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
    const std::vector<size_t>& scene = _pages->scenePages();
    int page = _lastPage;
    if (b.pending() && b.page >= 0)
        page = b.page;
    else if (!scene.empty() && !(page >= 0 && _pages->isScenePage(static_cast<size_t>(page))))
        page = static_cast<int>(scene.back());
    if (page >= 0 && _pages->held(static_cast<size_t>(page))) {
        auto p = static_cast<size_t>(page);
        out.texture = _pageTextures[p];
        out.page = page;
        out.u0 = TexturePages::whiteCentre() / static_cast<float>(_pages->pageWidth(p));
        out.v0 = TexturePages::whiteCentre() / static_cast<float>(_pages->pageHeight(p));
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
        b.dst == static_cast<GLenum>(blend.dst) && _pages->isScenePage(static_cast<size_t>(b.page)) &&
        _pages->isScenePage(static_cast<size_t>(from.page)))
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
    if (!_ready || count == 0 || _surfaces.back().dead) return;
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
    if (!_ready || count == 0 || _surfaces.back().dead) return;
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
    const Surface& s = _surfaces.back();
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

void GlRenderer::use(Shader& shader) {
    if (_shader == &shader) return;
    _gl->UseProgram(shader.program);
    _shader = &shader;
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
        use(_pointShader);
        gl.Uniform4f(_pointShader.rect, b.from.u0, b.from.v0, b.from.du, b.from.dv);
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.points.size() * sizeof(PointSprite)),
                         b.points.data());
        gl.DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(b.points.size()));
        _current.points += static_cast<unsigned>(b.points.size());
    } else {
        use(b.tinted ? _quadShader : _untintedShader);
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

void GlRenderer::applySurface() {
    const Surface& s = _surfaces.back();
    GlFunctions& gl = *_gl;
    gl.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    gl.Viewport(0, 0, s.width, s.height);
    float uw = s.units.width > 0 ? s.units.width : 1, uh = s.units.height > 0 ? s.units.height : 1;
    for (Shader* shader : {&_pointShader, &_untintedShader, &_quadShader}) {
        gl.UseProgram(shader->program);
        gl.Uniform4f(shader->xform, 2.0f / uw, 2.0f / uh, -1.0f, -1.0f);
        if (shader->pixels >= 0)
            gl.Uniform2f(shader->pixels, static_cast<float>(s.width) / uw, static_cast<float>(s.height) / uh);
    }
    _shader = &_quadShader;
    applyScissor();
}

void GlRenderer::applyScissor() {
    const Surface& s = _surfaces.back();
    if (s.clips.empty()) {
        _gl->Disable(GL_SCISSOR_TEST);
        return;
    }
    const Surface::Box& c = s.clips.back();
    _gl->Enable(GL_SCISSOR_TEST);
    _gl->Scissor(c.x, c.y, c.w, c.h);
}

void GlRenderer::beginTarget(Texture* target, bool clear, Color4F clearColor) {
    if (!_ready) return;
    flush();
    Surface s;
    s.target = target;
    s.dead = !target || !prepareTarget(target);
    if (!s.dead) {
        s.framebuffer = where(target).framebuffer;
        s.width = target->getWidth();
        s.height = target->getHeight();
        s.units = target->getContentSize();
    }
    _surfaces.push_back(s);
    if (s.dead) return;
    applySurface();
    if (clear) {
        float a = clearColor.a;
        _gl->ClearColor(clearColor.r * a, clearColor.g * a, clearColor.b * a, a);
        _gl->Clear(GL_COLOR_BUFFER_BIT);
    }
}

void GlRenderer::endTarget() {
    if (!_ready || _surfaces.size() < 2) return;
    flush();
    bool dead = _surfaces.back().dead;
    _surfaces.pop_back();
    if (!dead) checkErrors("drawing into a render texture");
    applySurface();
}

void GlRenderer::pushClip(const Rect& r) {
    if (!_ready) return;
    flush();
    Surface& s = _surfaces.back();
    float sx = s.units.width > 0 ? static_cast<float>(s.width) / s.units.width : 1;
    float sy = s.units.height > 0 ? static_cast<float>(s.height) / s.units.height : 1;
    // A pixel is inside when its centre is.
    int x0 = static_cast<int>(std::lround(r.minX() * sx)), x1 = static_cast<int>(std::lround(r.maxX() * sx));
    int y0 = static_cast<int>(std::lround(r.minY() * sy)), y1 = static_cast<int>(std::lround(r.maxY() * sy));
    if (!s.clips.empty()) {
        const Surface::Box& o = s.clips.back();
        x0 = std::max(x0, o.x);
        y0 = std::max(y0, o.y);
        x1 = std::min(x1, o.x + o.w);
        y1 = std::min(y1, o.y + o.h);
    }
    s.clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyScissor();
}

void GlRenderer::popClip() {
    if (!_ready || _surfaces.back().clips.empty()) return;
    flush();
    _surfaces.back().clips.pop_back();
    applyScissor();
}

bool GlRenderer::prepareTexture(Texture* texture) {
    if (!where(texture).texture && !uploadTexture(texture)) return false;
    if (where(texture).page >= 0) {
        keepWithScene(texture);
        where(texture).frame = _frame;
    }
    return true;
}

void GlRenderer::sceneAskedFor(const std::vector<Texture*>& pictures) {
    std::vector<Texture*> toDecode;
    _sceneHeld.clear();
    for (Texture* t : pictures) {
        const Placement& p = where(t);
        if (p.failed || t->getSource() == Texture::Source::RenderTarget) continue;
        if (p.texture)
            _sceneHeld.emplace_back(t);
        else
            toDecode.push_back(t);
    }
    PictureLoader::instance().request(toDecode);
}

void GlRenderer::sceneStarting() {
    if (_ready) reserve(PictureLoader::instance().takeGroup(), true);
}

bool GlRenderer::prepareScene() {
    if (!_ready) return true;
    PictureLoader& loader = PictureLoader::instance();
    std::vector<RefPtr<Texture>> group = loader.takeGroup();
    bool idle = group.empty();
    reserve(group, true);
    // Copied: an upload takes its entry out.
    std::vector<Reserved> waiting = _reserved;
    for (const Reserved& r : waiting)
        if (loader.ready(r.texture)) {
            upload(r.texture, loader.take(r.texture));
            idle = false;
        }
    return idle && _reserved.empty();
}

bool GlRenderer::uploadTexture(Texture* texture) {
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
void GlRenderer::reserve(const std::vector<RefPtr<Texture>>& group, bool sceneGone) {
    if (group.empty()) return;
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
    std::vector<size_t> holding;  // pages with pictures the scene shows
    for (Texture* t : pictures) {
        plan.push_back({t->getWidth(), t->getHeight(), where(t).page});
        if (where(t).page >= 0) holding.push_back(static_cast<size_t>(where(t).page));
    }
    // The scene before is not drawn again: what it alone showed goes before new pages are made.
    if (sceneGone) releasePagesBut(holding);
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

// A picture drawn from a page that is not the scene's (an earlier scene left it there, or the
// scene moved on) joins the scene's page where there is room, so the scene draws from one page
// instead of switching between two.
void GlRenderer::keepWithScene(Texture* texture) {
    if (_stuckWith != _pages->sceneChanges()) {
        _stuck.clear();
        _stuckWith = _pages->sceneChanges();
    }
    if (_pages->isScenePage(static_cast<size_t>(where(texture).page)) ||
        std::find(_stuck.begin(), _stuck.end(), texture) != _stuck.end())
        return;
    if (!bringToScenePages(texture)) _stuck.push_back(texture);
}

// Copied on the GPU from page to page, border and all: nothing is decoded again. What is pending
// may go on drawing it from where it was: that page is left as it is.
bool GlRenderer::bringToScenePages(Texture* texture, bool mayMakePage) {
    TexturePages::Place at{};
    if (mayMakePage ? !takePlace(texture, texture->getWidth(), texture->getHeight(), at)
                    : !_pages->placeOnScene(texture, texture->getWidth(), texture->getHeight(), at))
        return false;
    GlFunctions& gl = *_gl;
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
    applySurface();
    _pages->remove(texture, from);
    settle(texture, at);
    checkErrors("moving a picture to another page");
    return true;
}

// A picture the scene draws late finds no room on the scene's page, which it shares with an earlier
// scene's pictures: the scene starts again on a page of its own, sized for the newcomer and what it
// takes along: what it drew in this frame or the last and what is laid out for it but not drawn
// yet, tallest first; its other pictures follow when they are next drawn. Or the scene's draws
// keep switching between its pages (late pictures went onto a page of their own): all of its
// pictures are gathered onto one new page and the old ones go.
bool GlRenderer::restartScene(Texture* incoming) {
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

bool GlRenderer::takePlace(Texture* texture, int w, int h, TexturePages::Place& at) {
    if (!_pages->place(texture, w, h, at)) return false;
    if (at.fresh) makePageTexture(at.page);
    return true;
}

void GlRenderer::unreserve(Texture* texture) {
    auto reserved = std::find_if(_reserved.begin(), _reserved.end(), [&](const Reserved& r) { return r.texture == texture; });
    if (reserved == _reserved.end()) return;
    _pages->remove(texture, reserved->at.page);
    _reserved.erase(reserved);
}

void GlRenderer::releaseIdlePages() {
    _evicted.clear();
    _released.clear();
    _pages->releaseIdle(_frame, _evicted, _released);
    forgetReleased();
}

void GlRenderer::releasePagesBut(const std::vector<size_t>& keep) {
    _evicted.clear();
    _released.clear();
    _pages->releaseAllBut(keep, _evicted, _released);
    forgetReleased();
}

void GlRenderer::forgetReleased() {
    if (!_released.empty()) flush();
    for (Texture* t : _evicted) {
        where(t).texture = 0;
        where(t).page = -1;
        std::erase_if(_reserved, [&](const Reserved& r) { return r.texture == t; });
        std::erase(_stuck, t);
    }
    for (size_t page : _released) {
        _gl->DeleteTextures(1, &_pageTextures[page]);
        _pageTextures[page] = 0;
        if (_lastPage == static_cast<int>(page)) _lastPage = -1;
    }
}

size_t GlRenderer::textureBytes() const { return (_pages ? _pages->bytes() : 0) + _ownBytes; }

void GlRenderer::noteTextureMemory() { _current.textureBytes = std::max(_current.textureBytes, textureBytes()); }

bool GlRenderer::tooBig(Texture* texture, int w, int h) {
    if (w <= _maxTextureSize && h <= _maxTextureSize) return false;
    where(texture).failed = true;
    log("engine: picture \"%s\" is %dx%d, more than this GPU's %d", texture->getName().c_str(), w, h,
        _maxTextureSize);
    return true;
}

bool GlRenderer::upload(Texture* texture, const DecodedPicture& picture) {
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
    GlFunctions& gl = *_gl;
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
    noteTextureMemory();
    checkErrors("uploading a picture");
    return true;
}

// Binds it: the pending batch is not disturbed, as its draw binds its own texture.
GLuint GlRenderer::newTexture() {
    GlFunctions& gl = *_gl;
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

bool GlRenderer::placeOnPage(Texture* texture, const DecodedPicture& picture) {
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
    _gl->BindTexture(GL_TEXTURE_2D, pageTexture);
    if (picture.outside)
        picture.outside->place(at.x, at.y, true);
    else
        _gl->TexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.width + 2 * kBorder, picture.height + 2 * kBorder,
                           GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    settle(texture, at);
    checkErrors("uploading a picture");
    return true;
}

// The picture (its file's size) is drawn from its place `at` from now on.
void GlRenderer::settle(Texture* texture, const TexturePages::Place& at) {
    auto w = static_cast<float>(_pages->pageWidth(at.page)), h = static_cast<float>(_pages->pageHeight(at.page));
    Placement& p = where(texture);
    p.texture = _pageTextures[at.page];
    p.page = static_cast<int>(at.page);
    p.u0 = static_cast<float>(at.x + kBorder) / w;
    p.v0 = static_cast<float>(at.y + kBorder) / h;
    p.u1 = static_cast<float>(at.x + kBorder + texture->getWidth()) / w;
    p.v1 = static_cast<float>(at.y + kBorder + texture->getHeight()) / h;
}

void GlRenderer::makePageTexture(size_t page) {
    if (_pageTextures.size() <= page) _pageTextures.resize(page + 1, 0);
    GLuint id = newTexture();
    _pageTextures[page] = id;
    _gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pages->pageWidth(page), _pages->pageHeight(page), 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, nullptr);
    noteTextureMemory();
    constexpr int w = TexturePages::kWhiteSize;
    std::vector<uint8_t> white(w * w * 4, 255);
    _gl->TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, w, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    checkErrors("making a texture page");
}

bool GlRenderer::prepareTarget(Texture* target) {
    if (where(target).framebuffer) return true;
    if (where(target).failed) return false;
    if (target->getWidth() > _maxTextureSize || target->getHeight() > _maxTextureSize) {
        where(target).failed = true;
        log("gl: cannot make a %dx%d render texture, more than this GPU's %d", target->getWidth(), target->getHeight(),
            _maxTextureSize);
        return false;
    }
    GlFunctions& gl = *_gl;
    GLuint tex = 0, fbo = 0;
    gl.GenTextures(1, &tex);
    gl.BindTexture(GL_TEXTURE_2D, tex);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target->getWidth(), target->getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  nullptr);
    gl.GenFramebuffers(1, &fbo);
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    bool ok = status == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        // A new picture starts transparent, not with whatever the memory held.
        gl.Disable(GL_SCISSOR_TEST);
        gl.ClearColor(0, 0, 0, 0);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        where(target).texture = tex;
        where(target).framebuffer = fbo;
        _ownBytes += pixelBytes(*target);
        noteTextureMemory();
    } else {
        log("gl: cannot make a %dx%d render texture (framebuffer status 0x%04x)", target->getWidth(),
            target->getHeight(), static_cast<unsigned>(status));
        where(target).failed = true;
        gl.DeleteFramebuffers(1, &fbo);
        gl.DeleteTextures(1, &tex);
    }
    applySurface();
    checkErrors("making a render texture");
    return ok;
}

uint32_t GlRenderer::glTextureOf(const Texture* picture) const {
    unsigned slot = picture->getSlot();
    return slot < _placements.size() ? _placements[slot].texture : 0;
}

void GlRenderer::textureGone(Texture* texture) {
    if (texture->getSlot() >= _placements.size()) return;  // never seen here
    releaseTexture(texture);
    where(texture) = {};
}

void GlRenderer::releaseTexture(Texture* texture) {
    if (!_ready) return;
    unreserve(texture);
    std::erase(_stuck, texture);
    if (!where(texture).texture && !where(texture).framebuffer) return;
    GLuint tex = where(texture).texture, fbo = where(texture).framebuffer;
    // A page stays, so what is pending from it may wait; a texture of its own goes now.
    if (_batch->texture == tex && where(texture).page < 0) flush();
    for (Surface& s : _surfaces)
        if (s.target == texture) {
            s.dead = true;
            s.target = nullptr;
        }
    if (fbo) _gl->DeleteFramebuffers(1, &fbo);
    if (where(texture).page >= 0) {
        // The page stays; the place is free again once the page is empty.
        _pages->remove(texture, static_cast<size_t>(where(texture).page));
    } else if (tex) {
        _gl->DeleteTextures(1, &tex);
        _ownBytes -= std::min(_ownBytes, pixelBytes(*texture));
    }
    where(texture).texture = where(texture).framebuffer = 0;
    where(texture).page = -1;
    if (fbo) applySurface();
}

std::vector<uint8_t> GlRenderer::readScreen(int& width, int& height) {
    width = _viewportW;
    height = _viewportH;
    std::vector<uint8_t> top(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (!_ready) return top;
    readFramebuffer(_screenFramebuffer, width, height, top);
    checkErrors("reading the screen");
    return top;
}

bool GlRenderer::readTarget(Texture* target, std::vector<uint8_t>& rgba) {
    if (!_ready || !target || !where(target).framebuffer) return false;
    rgba.assign(static_cast<size_t>(target->getWidth()) * static_cast<size_t>(target->getHeight()) * 4, 0);
    readFramebuffer(where(target).framebuffer, target->getWidth(), target->getHeight(), rgba);
    checkErrors("reading a render texture");
    return true;
}

void GlRenderer::readFramebuffer(uint32_t framebuffer, int width, int height, std::vector<uint8_t>& top) {
    flush();
    std::vector<uint8_t> rows(top.size());
    _gl->BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _gl->ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    applySurface();
    // GL hands rows bottom-up; pictures go top row first. What is read is shown opaque, whatever
    // its alpha channel holds.
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&top[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    for (size_t i = 3; i < top.size(); i += 4) top[i] = 255;
}

void GlRenderer::finish() {
    if (!_ready) return;
    flush();
    _gl->Finish();
}

void GlRenderer::checkErrors(const char* where) {
    if (!_ready || _frame % _errorChecks != 0) return;
    // The flag holds a handful of codes at most; each new one is told once.
    for (int i = 0; i < 8; ++i) {
        GLenum e = _gl->GetError();
        if (e == GL_NO_ERROR) return;
        char key[160];
        std::snprintf(key, sizeof key, "gl: error 0x%04x while %s", static_cast<unsigned>(e), where);
        if (std::find(_reported.begin(), _reported.end(), key) != _reported.end()) continue;
        _reported.emplace_back(key);
        logLine(key);
    }
}

}  // namespace engine
