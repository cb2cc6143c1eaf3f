/*
 * Drives the run. Each turn moves SDL's waiting events into an InputQueue, steps the runtime with
 * one InputFrame from it, then draws and presents. The pacer's wait gives the seconds for the next
 * step.
 */
#include "platform/host/host.h"

#include <SDL.h>

#include "base/log.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/input_queue.h"
#include "platform/host/speaker.h"
#include "platform/host/system.h"
#include "platform/scene/runtime.h"

namespace Platform {
namespace {

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Base::LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

// False once the window is closed.
bool PumpEvents(InputQueue& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        input.Push(event);
    }
    return true;
}

}  // namespace

Host::Host(Runtime& runtime, const WindowOptions& options)
    : window(options), renderer(runtime), runtime(runtime) {
    runtime.screen.size = window.SizeInPixels();
}

void Host::Run() {
    Application& application = runtime.application;
    const Speaker speaker(runtime.audio);
    const Owner running;
    application.OnOpenUrl.AddListener(running, OpenUrl);

    InputQueue input;
    FramePacer pacer;
    // Nothing has been waited for yet, so the first step covers no time.
    float seconds = 0;
    while (PumpEvents(input) && !application.quitRequested && !IsAskedToEnd()) {
        runtime.screen.size = window.SizeInPixels();
        runtime.Step(seconds, input.NextFrame({window.SizeInPoints(), runtime.screen.size},
                                              runtime.input.cursorLocked));
        // Follows the step, so that a lock asked for during it takes hold before the next events
        // are pumped.
        window.SetCursorLocked(runtime.input.cursorLocked);
        // A minimized window still steps and paces; only the drawing is left out.
        if (!window.IsMinimized()) {
            Draw();
            window.Present();
        }
        seconds =
            pacer.Wait(application.targetFrameRate > 0 ? application.targetFrameRate : window.RefreshRate());
    }
}

FrameStats Host::Draw() {
    runtime.ui.Draw(overlay);
    return renderer.Draw(overlay);
}

}  // namespace Platform
