/*
 * Opens an SDL window together with a GL context and answers questions about both. open() tries
 * the kinds of context in order, and each try starts by closing what the one before left, so the
 * object holds at most one window and one context. The size, swap and description calls work on
 * that pair and fall back to a harmless result when there is none. SDL's video must stay
 * initialised until the object is gone, since its destructor still calls SDL.
 */
#include "GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the leak checker, the libraries the GL context brought in stay loaded to the end: the
// driver's own lasting allocations, once it is unloaded, have frames with no library name, and the
// suppressions for system libraries (tests/lsan.supp) could not tell them from ours.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program is listed with an empty name and is skipped; returning 0 keeps the
            // walk going.
            if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD finds only what is already in memory, and RTLD_NODELETE marks it to stay there
    // even after the driver closes its own handle.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepLibrariesLoaded() {}
#endif

}  // namespace

// The tighter side decides the scale. A usable 1366 x 768 gives 1.69 by width and 0.675 by height,
// so the window is 518 x 691.
WindowSize defaultWindowSize(int usableWidth, int usableHeight) {
    // Leave room for the title bar and the desktop's panels.
    double scale = std::min({1.0, usableWidth * 0.95 / 768.0, usableHeight * 0.9 / 1024.0});
    // A usable area of zero or less would give no window at all; full size is used instead.
    if (scale <= 0) scale = 1;
    return {std::max(1, static_cast<int>(std::lround(768 * scale))),
            std::max(1, static_cast<int>(std::lround(1024 * scale)))};
}

GlWindow::~GlWindow() { close(); }

// The context goes before the window it was made for. The pointers are cleared so that a second
// call, such as the destructor's after a failed open(), does nothing.
void GlWindow::close() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
}

bool GlWindow::open(const std::string& title, WindowSize size, bool hidden, std::string& error) {
    // Any other value of the variable counts as unset, and both kinds are tried.
    const char* want = std::getenv("SORVANE_GL");
    bool onlyEs = want && std::strcmp(want, "es") == 0;
    bool onlyGl = want && std::strcmp(want, "gl") == 0;
    std::string esError, glError;
    if (!onlyGl && tryOpen(Kind::Es2, title, size, hidden, esError)) return true;
    if (!onlyEs && tryOpen(Kind::DesktopGl, title, size, hidden, glError)) return true;
    // Names only the kinds that were tried, each with SDL's own reason.
    error = "no GL context: ";
    if (!onlyGl) error += "OpenGL ES 2: " + esError;
    if (!onlyGl && !onlyEs) error += "; ";
    if (!onlyEs) error += "desktop GL: " + glError;
    return false;
}

bool GlWindow::tryOpen(Kind kind, const std::string& title, WindowSize size, bool hidden, std::string& error) {
    close();
    // Attributes last from one window to the next, so those of a failed ES try are dropped here.
    // They must be set before the window is created, because SDL picks its pixel format from them.
    SDL_GL_ResetAttributes();
    if (kind == Kind::Es2) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!_window) {
        error = SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before close(), whose SDL calls could replace the message.
        error = SDL_GetError();
        close();
        return false;
    }
    _kind = kind;
    // Acts on the context just created, which SDL has made current. Where the system refuses,
    // _vsync is false and the frame loop paces itself with sleeps.
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    keepLibrariesLoaded();
    return true;
}

std::string GlWindow::describe() const {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers for the current context, so without one there is nothing to ask.
    if (!get || !_context) return "no GL context";
    auto text = [&](unsigned what) {
        const unsigned char* s = get(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    // GL_VERSION and GL_RENDERER.
    return text(0x1F02) + " on " + text(0x1F01);
}

WindowSize GlWindow::windowSize() const {
    WindowSize s{1, 1};
    if (_window) SDL_GetWindowSize(_window, &s.width, &s.height);
    return s;
}

// In pixels, as the GL viewport needs, while windowSize() is in the units of mouse events; the two
// can differ on a scaled display.
WindowSize GlWindow::drawableSize() const {
    WindowSize s{1, 1};
    if (_window) SDL_GL_GetDrawableSize(_window, &s.width, &s.height);
    return s;
}

void GlWindow::swap() {
    if (_window) SDL_GL_SwapWindow(_window);
}

void* glProc(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace platform
