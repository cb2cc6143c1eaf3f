// The one window, with its OpenGL ES 3.0 context current for as long as it lives.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/texture.h"

struct SDL_Window;

namespace Platform {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};  // Made smaller, keeping its shape, where the display has no room for it.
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

// Shows `text` in a box of the window system's own and waits until it is closed, for a failure that leaves
// no window to tell it in. Where no window system can be reached, does nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace Platform
