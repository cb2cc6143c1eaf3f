// Joins a runtime to the outside: a window to draw in and, while it runs, the user's input and a speaker.
#pragma once

#include "platform/host/window.h"
#include "platform/render/draw_list_2d.h"
#include "platform/render/renderer.h"

namespace Platform {

class Host {
public:
    // Sets the runtime's screen to the window's size. Throws as Window and Renderer do.
    Host(Runtime& runtime, const WindowOptions& options);

    // Steps and draws until the window is closed, the process is asked to end, or the app quits.
    void Run();

    // Draws the scene and the interface as they stand.
    FrameStats Draw();

    Window window;
    Renderer renderer;

private:
    Runtime& runtime;
    DrawList2D overlay;  // Kept for the sake of its memory.
};

}  // namespace Platform
