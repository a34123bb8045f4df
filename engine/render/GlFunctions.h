#pragma once
// The GL renderer's own parts only: the GL entry points it uses, looked up at run time (the GLES2
// subset, so no link-time tie to libGL or libGLESv2), the three shader programs every draw goes
// through, and the log of GL's error flag.
#include <string>
#include <vector>

#define GL_GLES_PROTOTYPES 0
#include <GLES2/gl2.h>

#include "base/Math.h"

namespace engine {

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
    // Looks every entry point up; false, with the names of those the context lacks, when any is missing.
    bool load(void* (*loader)(const char*), std::string& missing);
};

struct GlShader {
    GLuint program = 0;
    GLint xform = -1, pixels = -1, rect = -1;
};

// Quads that carry a colour, quads all in opaque white (as most sprites are: the driver has no
// colour to carry to each pixel), and particles as points. Attributes: 0 the position, 1 the
// texture coordinates (a point's size and turn), 2 the colour.
class GlShaders {
public:
    // `desktop`: a desktop GL context rather than OpenGL ES or WebGL. Leaves the tinted quads'
    // program in use.
    bool build(GlFunctions& gl, bool desktop, std::string& error);
    void destroy(GlFunctions& gl);
    void use(GlFunctions& gl, GlShader& shader) {
        if (_inUse == &shader) return;
        gl.UseProgram(shader.program);
        _inUse = &shader;
    }
    // Every program draws onto a surface of `width` x `height` pixels spanning `units` of window
    // coordinates; the tinted quads' program is left in use.
    void fitTo(GlFunctions& gl, int width, int height, Size units);

    GlShader quad, untinted, point;

private:
    // `prefix` goes first: a #version line, a #define, or nothing.
    static bool link(GlFunctions& gl, const char* prefix, const char* vertexText, const char* fragmentText,
                     const char* secondAttribute, GlShader& out, std::string& error);
    GlShader* _inUse = nullptr;
};

// GL's error flag, looked at in one frame of `every` only (and before the first): WebGL's flag
// waits for the GPU process to catch up, a stall each time it is looked at. A new error is logged
// once, with where it showed up.
class GlErrors {
public:
    void check(GlFunctions& gl, const char* where);
    bool on = false;  // the context is set up
    unsigned frame = 0, every = 1;

private:
    std::vector<std::string> _reported;
};

}  // namespace engine
