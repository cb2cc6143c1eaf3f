#include "platform/host/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <glm/common.hpp>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "platform/host/system.h"

namespace Platform {
namespace {

constexpr int SMALLEST_RESIZE = 320;  // What a person can shrink a window to by its edges.
constexpr int USUAL_REFRESH_RATE = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to itself SDL would try every driver, noisily, and settle for a window that nobody can see. The user's
// own SDL_VIDEODRIVER still goes before this.
const char* DisplayDrivers() {
    if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
    return SDL_getenv("DISPLAY") ? "x11" : "x11,kmsdrm";
}

// Offscreen there is no display to fit.
glm::ivec2 FitToDisplay(glm::ivec2 asked) {
    SDL_Rect usable{};
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return asked;
    }
    const glm::ivec2 fitted = FitWindow(asked, {usable.w, usable.h});
    if (fitted != asked) {
        Base::LogInfo("The window is {}x{}, as {}x{} does not fit the display's usable {}x{}.", fitted.x,
                      fitted.y, asked.x, asked.y, usable.w, usable.h);
    }
    return fitted;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn into a target of the renderer's own.

    const glm::ivec2 size = FitToDisplay(options.size);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, std::min(SMALLEST_RESIZE, size.x), std::min(SMALLEST_RESIZE, size.y));
    return window;
}

// The window library draws the box under the locale that the environment names, and the box's text is UTF-8:
// under a locale that is not installed, the C locale, or any other codeset, it would drop every letter
// outside ASCII. C.UTF-8, which every Debian system has, draws it as any installed UTF-8 locale does. Only in
// a process of the box's own, since this changes the environment.
void DrawTheBoxInUtf8() {
    const bool namedLocaleSet = std::setlocale(LC_ALL, "") != nullptr;
    if (!namedLocaleSet || std::string_view(::nl_langinfo(CODESET)) != "UTF-8")
        ::setenv("LC_ALL", "C.UTF-8", 1);
}

}  // namespace

// A window larger than the display's usable area would be painted in vain and keep its edges out of reach.
glm::ivec2 FitWindow(glm::ivec2 asked, glm::ivec2 usable) {
    const glm::vec2 room = glm::vec2(usable) / glm::vec2(asked);
    const float scale = std::min(room.x, room.y);
    if (scale >= 1) return asked;
    // Rounding keeps the limiting side at the limit and cannot take the other one past its own.
    const glm::ivec2 fitted(glm::round(glm::vec2(asked) * scale));
    return glm::max(fitted, glm::ivec2(SMALLEST_WINDOW_SIDE));
}

Window::VideoSystem::VideoSystem(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(),
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("the display does not offer OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::SetIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y,
                                                              32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetCursorLocked(bool lock) {
    if (std::exchange(cursorLocked, lock) == lock) return;
    if (lock) {
        SDL_GetMouseState(&cursorBeforeLock.x, &cursorBeforeLock.y);
    } else {
        SDL_WarpMouseInWindow(window.get(), cursorBeforeLock.x, cursorBeforeLock.y);
    }
    SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
}

glm::ivec2 Window::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

// The window library shows the box from a process of its own, which would stay on the screen after a kill of
// this one and would take no end signal while it inherits the handler that only asks for an end.
void ShowErrorBox(const std::string& title, const std::string& text) {
    RunInAChildProcess([&] {
        DrawTheBoxInUtf8();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    });
}

}  // namespace Platform
