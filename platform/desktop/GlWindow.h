#pragma once
// An SDL window with a GL context that serves the GLES2 subset: OpenGL ES 2 where the system
// gives one, else a desktop GL compatibility context.
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSize {
    int width, height;
};

// The 768 x 1024 portrait shape, as large as fits the usable screen (never larger than itself).
WindowSize defaultWindowSize(int usableWidth, int usableHeight);

class GlWindow {
public:
    enum class Kind { Es2, DesktopGl };
    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Needs SDL's video initialised. $SORVANE_GL ("es" or "gl") picks one kind of context only.
    bool open(const std::string& title, WindowSize size, bool hidden, std::string& error);
    SDL_Window* sdl() const { return _window; }
    Kind kind() const { return _kind; }
    // "OpenGL ES 3.2 Mesa ..." and the like, for the log.
    std::string describe() const;
    bool vsync() const { return _vsync; }
    WindowSize windowSize() const;
    WindowSize drawableSize() const;
    void swap();

private:
    bool tryOpen(Kind kind, const std::string& title, WindowSize size, bool hidden, std::string& error);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Kind _kind = Kind::Es2;
    bool _vsync = false;
};

// Looks GL entry points up in the current context (for GlRenderer::init).
void* glProc(const char* name);

}  // namespace platform
