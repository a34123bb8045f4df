#include "render/GlFunctions.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"

namespace engine {

bool GlFunctions::load(void* (*loader)(const char*), std::string& missing) {
#define SORVANE_GL_LOAD(type, name)                       \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) missing += std::string(missing.empty() ? "" : ", ") + "gl" #name;
    SORVANE_GL_FUNCTIONS(SORVANE_GL_LOAD)
#undef SORVANE_GL_LOAD
    return missing.empty();
}

namespace {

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

}  // namespace

bool GlShaders::link(GlFunctions& gl, const char* prefix, const char* vertexText, const char* fragmentText,
                     const char* secondAttribute, GlShader& out, std::string& error) {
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

bool GlShaders::build(GlFunctions& gl, bool desktop, std::string& error) {
    // Desktop GLSL has gl_PointCoord from 1.20 on; without a version line a shader is 1.10.
    const char* pointsVersion = desktop ? "#version 120\n" : "";
    if (!link(gl, "#define TINTED\n", kVertexShader, kFragmentShader, "a_uv", quad, error) ||
        !link(gl, "", kVertexShader, kFragmentShader, "a_uv", untinted, error) ||
        !link(gl, pointsVersion, kPointVertexShader, kPointFragmentShader, "a_shape", point, error))
        return false;
    gl.UseProgram(quad.program);
    _inUse = &quad;
    return true;
}

void GlShaders::destroy(GlFunctions& gl) {
    gl.DeleteProgram(quad.program);
    gl.DeleteProgram(point.program);
    gl.DeleteProgram(untinted.program);
}

void GlShaders::fitTo(GlFunctions& gl, int width, int height, Size units) {
    float uw = units.width > 0 ? units.width : 1, uh = units.height > 0 ? units.height : 1;
    for (GlShader* shader : {&point, &untinted, &quad}) {
        gl.UseProgram(shader->program);
        gl.Uniform4f(shader->xform, 2.0f / uw, 2.0f / uh, -1.0f, -1.0f);
        if (shader->pixels >= 0)
            gl.Uniform2f(shader->pixels, static_cast<float>(width) / uw, static_cast<float>(height) / uh);
    }
    _inUse = &quad;
}

void GlErrors::check(GlFunctions& gl, const char* where) {
    if (!on || frame % every != 0) return;
    // The flag holds a handful of codes at most; each new one is told once.
    for (int i = 0; i < 8; ++i) {
        GLenum e = gl.GetError();
        if (e == GL_NO_ERROR) return;
        char key[160];
        std::snprintf(key, sizeof key, "gl: error 0x%04x while %s", static_cast<unsigned>(e), where);
        if (std::find(_reported.begin(), _reported.end(), key) != _reported.end()) continue;
        _reported.emplace_back(key);
        logLine(key);
    }
}

}  // namespace engine
