// The least any renderer can spend on this GL driver for render_bench's scene: every sprite and
// particle as a quad, uploaded in one buffer per blend state and drawn in one call each, nothing
// else done on the CPU. Printed with the plain shader pair (a texture times a colour) and with
// shaders that do nothing, so what the driver costs per triangle stands apart from what a shader
// adds; with the particles as point sprites; and the sprites alone.
#include <SDL.h>

#include <cstdlib>
#include <string>

// Keeps gl2.h from declaring the functions, so nothing links against a GLES library; the PFN types
// remain and the addresses are fetched at run time.
#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>

#include "PeerScene.h"

namespace {

// One entry per GL function: its pointer type and its name without the gl prefix. The list is
// expanded twice, into the fields of Gl and into the loads in main, so a newly used function needs
// just one entry here.
#define FLOOR_GL(X)                                                                                           \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                    \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation) X(PFNGLBINDBUFFERPROC, BindBuffer)                     \
    X(PFNGLBINDTEXTUREPROC, BindTexture) X(PFNGLBLENDFUNCPROC, BlendFunc) X(PFNGLBUFFERDATAPROC, BufferData) \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData) X(PFNGLCLEARPROC, Clear) X(PFNGLCOMPILESHADERPROC, CompileShader) \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram) X(PFNGLCREATESHADERPROC, CreateShader)                           \
    X(PFNGLDRAWARRAYSPROC, DrawArrays) X(PFNGLDRAWELEMENTSPROC, DrawElements) X(PFNGLENABLEPROC, Enable)     \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) X(PFNGLFINISHPROC, Finish)                   \
    X(PFNGLGENBUFFERSPROC, GenBuffers) X(PFNGLGENTEXTURESPROC, GenTextures)                                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv) X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                   \
    X(PFNGLLINKPROGRAMPROC, LinkProgram) X(PFNGLSHADERSOURCEPROC, ShaderSource)                               \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D) X(PFNGLTEXPARAMETERIPROC, TexParameteri)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f) X(PFNGLUSEPROGRAMPROC, UseProgram)                                       \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer) X(PFNGLVIEWPORTPROC, Viewport)

// Null until main has a current context and runs FLOOR_LOAD; program() and the drawing lambdas may
// be called only after that.
struct Gl {
#define FLOOR_FIELD(type, name) type name = nullptr;
    FLOOR_GL(FLOOR_FIELD)
#undef FLOOR_FIELD
} gl;

// u_xform holds the scale in xy and the offset in zw. The colour is multiplied by its alpha here,
// as the GL_ONE source factor in frame expects.
const char* kPlainVertex =
    "attribute vec2 a_pos; attribute vec2 a_uv; attribute vec4 a_color; uniform vec4 u_xform;"
    "varying vec2 v_uv; varying vec4 v_color;"
    "void main() { gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0); v_uv = a_uv;"
    " v_color = vec4(a_color.rgb * a_color.a, a_color.a); }";
const char* kPlainFragment =
    "precision mediump float; uniform sampler2D u_tex; varying vec2 v_uv; varying vec4 v_color;"
    "void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_color; }";
// Reads the position alone, though upload still sends the same 20-byte vertices, so the buffer
// traffic equals that of the plain pair.
const char* kEmptyVertex =
    "attribute vec2 a_pos; uniform vec4 u_xform;"
    "void main() { gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0); }";
const char* kEmptyFragment = "precision mediump float; void main() { gl_FragColor = vec4(0.1); }";
// a_uv carries the particle's size and turn; the point is the square around the turned particle.
const char* kPointVertex =
    "attribute vec2 a_pos; attribute vec2 a_uv; attribute vec4 a_color; uniform vec4 u_xform;"
    "varying vec4 v_turn; varying vec4 v_color;"
    "void main() { gl_Position = vec4(a_pos * u_xform.xy + u_xform.zw, 0.0, 1.0);"
    " float c = cos(a_uv.y), s = sin(a_uv.y), k = abs(c) + abs(s); gl_PointSize = a_uv.x * k;"
    " v_turn = vec4(c, s, -s, c) * k; v_color = vec4(a_color.rgb * a_color.a, a_color.a); }";
// The point is k times wider than the particle, so v_turn carries k to scale the coordinates back.
// At 45 degrees k is about 1.414: the middle of the point's right edge, (1, 0.5), lands on the
// picture's corner (1, 1), while the point's corner (1, 1) lands on (0.5, 1.5), outside, where in1
// makes the colour zero.
const char* kPointFragment =
    "precision mediump float; uniform sampler2D u_tex; varying vec4 v_turn; varying vec4 v_color;"
    "void main() { vec2 p = mat2(v_turn) * (gl_PointCoord - 0.5) + 0.5;"
    " vec2 in1 = step(0.0, p) * step(p, vec2(1.0)); gl_FragColor = texture2D(u_tex, p) * v_color * in1.x * in1.y; }";

// Compiles and links one shader pair and leaves the program in use with u_xform set. A shader that
// fails to compile ends the process.
GLuint program(const char* vertex, const char* fragment) {
    GLuint p = gl.CreateProgram();
    for (auto [kind, text] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        GLuint s = gl.CreateShader(kind);
        gl.ShaderSource(s, 1, &text, nullptr);
        gl.CompileShader(s);
        GLint ok = 0;
        gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::fprintf(stderr, "floor_peer: a shader does not compile\n");
            std::exit(1);
        }
        gl.AttachShader(p, s);
    }
    // Bound locations take effect at the next link, so these come before LinkProgram. Fixing them
    // at 0, 1 and 2 lets upload serve all three programs with the same pointers.
    gl.BindAttribLocation(p, 0, "a_pos");
    gl.BindAttribLocation(p, 1, "a_uv");
    gl.BindAttribLocation(p, 2, "a_color");
    gl.LinkProgram(p);
    gl.UseProgram(p);
    // Maps window coordinates to clip space: x = 384 gives 384 * 2 / 768 - 1 = 0, the middle.
    // Uniform4f writes to the program in use, hence UseProgram first; the value stays with the
    // program, so frames need not set it again.
    gl.Uniform4f(gl.GetUniformLocation(p, "u_xform"), 2.0f / peer::kWidth, 2.0f / peer::kHeight, -1, -1);
    return p;
}

// 20 bytes without padding: position at 0, u and v at 8, colour at 16. The offsets in upload
// repeat this layout and must change with it.
struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
};

// Appends four corners around (cx, cy): bottom left, bottom right, top left, top right, the order
// the index pattern relies on. Positive degrees turn counterclockwise with y up: for a 24 x 24
// quad at 90 degrees the corner (-12, -12) goes to (12, -12).
void quad(std::vector<Vertex>& out, float cx, float cy, float w, float h, float degrees, const unsigned char* color) {
    float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const float lx[4] = {-w / 2, w / 2, -w / 2, w / 2}, ly[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const float u[4] = {0, 1, 0, 1}, v[4] = {1, 1, 0, 0};
    for (int k = 0; k < 4; ++k)
        out.push_back({cx + lx[k] * c - ly[k] * s, cy + lx[k] * s + ly[k] * c, u[k], v[k],
                       {color[0], color[1], color[2], color[3]}});
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // The context attributes are read when the window and context are made, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("floor peer", 0, 0, peer::kWidth, peer::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "floor_peer: %s\n", SDL_GetError());
        return 1;
    }
// Runs after SDL_GL_CreateContext, which also makes the context current; function addresses are
// only dependable then.
#define FLOOR_LOAD(type, name) gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));
    FLOOR_GL(FLOOR_LOAD)
#undef FLOOR_LOAD
    GLuint plain = program(kPlainVertex, kPlainFragment), empty = program(kEmptyVertex, kEmptyFragment),
           points = program(kPointVertex, kPointFragment);
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // One white picture serves every sprite, so no texture change ever splits the sprites' draw
    // call.
    std::vector<unsigned char> white(16 * 16 * 4, 255);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The default minifying filter wants mipmaps; with only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // The same particles in two forms: fan has four corners for each, dots a single vertex whose u
    // and v carry the size and the turn in radians for kPointVertex.
    std::vector<Vertex> fan, dots;
    const unsigned char opaque[4] = {255, 255, 255, 255};
    for (const peer::ParticleAt& q : peer::particles()) {
        const unsigned char color[4] = {q.r, q.g, q.b, q.a};
        quad(fan, q.x, q.y, q.size, q.size, q.rotation, color);
        dots.push_back({q.x, q.y, q.size, q.rotation * 3.14159265f / 180.0f, {q.r, q.g, q.b, q.a}});
    }
    std::vector<GLushort> indices;
    // Two triangles per quad; quad 1 becomes 4, 5, 6, 6, 5, 7. The highest index is 2047 * 4 + 3 =
    // 8191, well within a GLushort.
    for (size_t q = 0; q < 2048; ++q) {
        auto b = static_cast<GLushort>(q * 4);
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(b + k));
    }
    GLuint buffers[3] = {};
    gl.GenBuffers(3, buffers);
    // Stays bound from here on, so the null pointer in DrawElements means offset 0 of this buffer.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    for (int b = 0; b < 2; ++b) {
        gl.BindBuffer(GL_ARRAY_BUFFER, buffers[b]);
        // Storage is allocated once and upload only overwrites it, so a list may hold at most 8192
        // vertices. The sprites take 300 * 4 = 1200 and the fans 400 * 4 = 1600.
        gl.BufferData(GL_ARRAY_BUFFER, 2048 * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    }
    for (GLuint a = 0; a < 3; ++a) gl.EnableVertexAttribArray(a);
    gl.Enable(GL_BLEND);
    gl.Viewport(0, 0, peer::kWidth, peer::kHeight);
    auto upload = [](GLuint buffer, const std::vector<Vertex>& v) {
        // VertexAttribPointer records the buffer bound at the time of the call, so the bind comes
        // first and the pointers are set again at each switch.
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
        gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
        gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data());
    };
    auto quads = [](size_t vertices) {
        // Four vertices make six indices: 1200 vertices draw 1800.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    };
    for (bool grouped : {true, false}) {
        std::vector<Vertex> sprites;
        for (const peer::SpriteAt& s : peer::sprites(grouped)) {
            peer::Picture p = peer::picture(s.picture);
            // The sprites' rotation counts clockwise and quad turns counterclockwise, hence the
            // minus.
            quad(sprites, s.x, s.y, static_cast<float>(p.w) * s.scale, static_cast<float>(p.h) * s.scale, -s.rotation,
                 opaque);
        }
        enum class Particles { Quads, Points, None };
        // The shader given draws the sprites and the particle quads; point sprites always switch
        // to the points program. The vertex lists are ready beforehand, so the timing covers
        // uploads and GL calls, not geometry.
        auto frame = [&](GLuint shader, Particles particles) {
            gl.Clear(GL_COLOR_BUFFER_BIT);
            gl.UseProgram(shader);
            gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            upload(buffers[0], sprites);
            quads(sprites.size());
            if (particles == Particles::None) return;
            // Purely additive: the particles brighten what is there, and a fragment of zero leaves
            // it unchanged.
            gl.BlendFunc(GL_ONE, GL_ONE);
            if (particles == Particles::Points) {
                gl.UseProgram(points);
                upload(buffers[1], dots);
                gl.DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(dots.size()));
            } else {
                upload(buffers[1], fan);
                quads(fan.size());
            }
        };
        // Called outside the timed span; it drains the GPU so that one frame's backlog does not
        // slow the next.
        auto finish = [] { gl.Finish(); };
        peer::measure("floor", grouped, [&] { frame(plain, Particles::Quads); }, finish);
        peer::measure("floor-empty", grouped, [&] { frame(empty, Particles::Quads); }, finish);
        peer::measure("floor-points", grouped, [&] { frame(plain, Particles::Points); }, finish);
        // Without the particles, so the difference from "floor" is what the two fans cost.
        peer::measure("floor-sprites", grouped, [&] { frame(plain, Particles::None); }, finish);
    }
    return 0;
}
