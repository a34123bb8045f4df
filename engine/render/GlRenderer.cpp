#include "render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>

#include "base/Log.h"
#include "services/FileUtils.h"
#include "services/PictureHeader.h"
#include "services/Texture.h"
#include "stb_image.h"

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
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLCLEARPROC, Clear)                                     \
    X(PFNGLCLEARCOLORPROC, ClearColor)                           \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
    X(PFNGLDISABLEPROC, Disable)                                 \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
    X(PFNGLENABLEPROC, Enable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLFINISHPROC, Finish)                                   \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                         \
    X(PFNGLGETERRORPROC, GetError)                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
    X(PFNGLREADPIXELSPROC, ReadPixels)                           \
    X(PFNGLSCISSORPROC, Scissor)                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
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

// One index buffer serves every batch; longer runs are drawn in pieces of this many quads.
constexpr size_t kMaxQuads = 8192;

// No #version line: the same text compiles as GLSL ES 1.00 and as desktop GLSL 1.10.
const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_xform;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_color;
}
)";

// Nodes ask in straight-alpha terms; our colours are already multiplied by their alpha, so
// SrcAlpha becomes One. A source factor of One stays One: the files that ask for it were made
// for premultiplied pictures, which ours are.
GLenum premultipliedSource(uint32_t src) { return src == blend::SrcAlpha ? GL_ONE : static_cast<GLenum>(src); }

void premultiply(unsigned char* px, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, px += 4) {
        unsigned a = px[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned char>((px[c] * a + 127) / 255);
    }
}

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
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    std::vector<Vertex> vertices;
    size_t quads() const { return vertices.size() / 4; }
};

GlRenderer::GlRenderer() : _gl(std::make_unique<GlFunctions>()), _batch(std::make_unique<Batch>()) {}

GlRenderer::~GlRenderer() {
    if (!_ready) return;
    _gl->DeleteBuffers(1, &_vbo);
    _gl->DeleteBuffers(1, &_ibo);
    _gl->DeleteTextures(1, &_white);
    _gl->DeleteProgram(_program);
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
    auto compile = [&](GLenum kind, const char* text) -> GLuint {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &text, nullptr);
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
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    if (!vs || !fs) {
        if (vs) gl.DeleteShader(vs);
        return false;
    }
    _program = gl.CreateProgram();
    gl.AttachShader(_program, vs);
    gl.AttachShader(_program, fs);
    gl.BindAttribLocation(_program, 0, "a_pos");
    gl.BindAttribLocation(_program, 1, "a_uv");
    gl.BindAttribLocation(_program, 2, "a_color");
    gl.LinkProgram(_program);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint linked = 0;
    gl.GetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char info[512] = {};
        gl.GetProgramInfoLog(_program, sizeof info, nullptr, info);
        error = std::string("the shaders do not link: ") + info;
        gl.DeleteProgram(_program);
        _program = 0;
        return false;
    }
    _locXform = gl.GetUniformLocation(_program, "u_xform");
    _locTex = gl.GetUniformLocation(_program, "u_tex");
    gl.UseProgram(_program);
    gl.Uniform1i(_locTex, 0);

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
    gl.GenBuffers(1, &_vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                           reinterpret_cast<void*>(offsetof(Vertex, color)));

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
    // Some platforms draw the screen through a framebuffer of their own, not 0.
    GLint screen = 0;
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    _screenFramebuffer = static_cast<GLuint>(screen);
    _surfaces.assign(1, Surface{});
    _surfaces[0].framebuffer = _screenFramebuffer;
    _ready = true;
    setViewport(_viewportW, _viewportH);
    checkErrors("setting up");
    return true;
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
}

void GlRenderer::drawQuads(Texture* texture, const Quad* quads, size_t count, BlendFunc blend) {
    if (!_ready || count == 0 || _surfaces.back().dead) return;
    GLuint tex = _white;
    bool flipV = false;
    if (texture) {
        for (const Surface& s : _surfaces)
            if (s.target == texture) return;  // a picture cannot be drawn into itself
        if (!prepareTexture(texture)) return;
        tex = texture->backendId;
        // Render targets keep GL's bottom-up rows; file pictures were uploaded top row first.
        flipV = texture->getSource() == Texture::Source::RenderTarget;
    }
    GLenum src = premultipliedSource(blend.src), dst = static_cast<GLenum>(blend.dst);
    Batch& b = *_batch;
    if (b.quads() && (b.texture != tex || b.src != src || b.dst != dst)) flush();
    b.texture = tex;
    b.src = src;
    b.dst = dst;
    for (size_t i = 0; i < count; ++i) {
        if (b.quads() == kMaxQuads) flush();
        const Quad& q = quads[i];
        for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            b.vertices.push_back(*v);
            if (flipV) b.vertices.back().v = 1.0f - v->v;
        }
    }
}

void GlRenderer::flush() {
    Batch& b = *_batch;
    if (!_ready || b.vertices.empty()) return;
    GlFunctions& gl = *_gl;
    gl.BindTexture(GL_TEXTURE_2D, b.texture);
    gl.BlendFunc(b.src, b.dst);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)), b.vertices.data(),
                  GL_STREAM_DRAW);
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads() * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_current.drawCalls;
    _current.quads += static_cast<unsigned>(b.quads());
    b.vertices.clear();
}

void GlRenderer::applySurface() {
    const Surface& s = _surfaces.back();
    GlFunctions& gl = *_gl;
    gl.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    gl.Viewport(0, 0, s.width, s.height);
    float uw = s.units.width > 0 ? s.units.width : 1, uh = s.units.height > 0 ? s.units.height : 1;
    gl.Uniform4f(_locXform, 2.0f / uw, 2.0f / uh, -1.0f, -1.0f);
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
        s.framebuffer = target->backendAux;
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
    if (texture->backendId) return true;
    if (texture->decodeFailed) return false;
    if (texture->getSource() == Texture::Source::RenderTarget) return prepareTarget(texture);
    // The header's size is known: a picture the GPU cannot take is refused before it is decoded.
    if (texture->getWidth() > _maxTextureSize || texture->getHeight() > _maxTextureSize) {
        texture->decodeFailed = true;
        log("engine: picture \"%s\" is %dx%d, more than this GPU's %d", texture->getName().c_str(),
            texture->getWidth(), texture->getHeight(), _maxTextureSize);
        return false;
    }
    int w = 0, h = 0, comp = 0;
    unsigned char* px = nullptr;
    // Whole in memory first, so no chunk that claims more than the file reaches the decoder.
    std::optional<std::vector<uint8_t>> file;
    if (texture->getSource() == Texture::Source::File) file = FileUtils::readFile(texture->getName());
    const std::vector<uint8_t>* bytes = file ? &*file : &texture->getEncoded();
    std::string why;
    if (checkPictureChunks(bytes->data(), bytes->size(), why))
        px = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &comp, 4);
    // A file changed since its header was read would not fit the sprites sized by it either.
    if (!px || w != texture->getWidth() || h != texture->getHeight()) {
        if (px) stbi_image_free(px);
        texture->decodeFailed = true;
        log("engine: cannot decode picture \"%s\"", texture->getName().c_str());
        return false;
    }
    premultiply(px, static_cast<size_t>(w) * static_cast<size_t>(h));
    GlFunctions& gl = *_gl;
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    stbi_image_free(px);
    texture->backendId = id;
    checkErrors("uploading a picture");
    return true;
}

bool GlRenderer::prepareTarget(Texture* target) {
    if (target->backendAux) return true;
    if (target->decodeFailed) return false;
    if (target->getWidth() > _maxTextureSize || target->getHeight() > _maxTextureSize) {
        target->decodeFailed = true;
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
        target->backendId = tex;
        target->backendAux = fbo;
    } else {
        log("gl: cannot make a %dx%d render texture (framebuffer status 0x%04x)", target->getWidth(),
            target->getHeight(), static_cast<unsigned>(status));
        target->decodeFailed = true;
        gl.DeleteFramebuffers(1, &fbo);
        gl.DeleteTextures(1, &tex);
    }
    applySurface();
    checkErrors("making a render texture");
    return ok;
}

void GlRenderer::releaseTexture(Texture* texture) {
    if (!_ready || !texture || (!texture->backendId && !texture->backendAux)) return;
    GLuint tex = texture->backendId, fbo = texture->backendAux;
    if (_batch->texture == tex) flush();
    for (Surface& s : _surfaces)
        if (s.target == texture) {
            s.dead = true;
            s.target = nullptr;
        }
    if (fbo) _gl->DeleteFramebuffers(1, &fbo);
    if (tex) _gl->DeleteTextures(1, &tex);
    texture->backendId = texture->backendAux = 0;
    if (fbo) applySurface();
}

std::vector<uint8_t> GlRenderer::readScreen(int& width, int& height) {
    width = _viewportW;
    height = _viewportH;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (!_ready) return rows;
    flush();
    _gl->BindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    _gl->ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    applySurface();
    checkErrors("reading the screen");
    // GL hands rows bottom-up; pictures go top row first. The screen is opaque whatever its
    // alpha channel holds.
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> top(rows.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&top[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    for (size_t i = 3; i < top.size(); i += 4) top[i] = 255;
    return top;
}

void GlRenderer::finish() {
    if (!_ready) return;
    flush();
    _gl->Finish();
}

void GlRenderer::checkErrors(const char* where) {
    if (!_ready) return;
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
