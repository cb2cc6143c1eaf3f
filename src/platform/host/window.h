// The one window, with its OpenGL ES 3.0 context current for as long as it lives.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/texture.h"

struct SDL_Window;

namespace Platform {

// The smallest side a window opens with: the command line takes none smaller, and fitting it to a display
// makes none smaller.
inline constexpr int SMALLEST_WINDOW_SIDE = 64;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};  // Fitted to the display, by FitWindow.
    bool offscreen = false;      // Draws into memory, and needs no display.
};

class Window {
public:
    // Throws std::runtime_error when there is no display, or none that offers OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);

    void SetIcon(Bitmap icon);
    void SetCursorLocked(bool lock);

    glm::ivec2 SizeInPoints() const;
    glm::ivec2 SizeInPixels() const;
    bool IsMinimized() const;
    int RefreshRate() const;

    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool cursorLocked = false;
    glm::ivec2 cursorBeforeLock{0};
};

// The size of a window asked to be `asked` on a display whose usable area is `usable`: `asked` where it fits,
// and otherwise as large as fits, keeping its shape, except that no side is made smaller than
// SMALLEST_WINDOW_SIDE, though the shape changes then.
glm::ivec2 FitWindow(glm::ivec2 asked, glm::ivec2 usable);

// Shows `text` in a box of the window system's own and waits until it is closed, for a failure that leaves
// no window to tell it in. Where no window system can be reached, does nothing. An end signal ends the
// process and the box at once, and a kill of the process, or of the child process that shows the box, takes
// the box too. Only while the process has one thread.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace Platform
