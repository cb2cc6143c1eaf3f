// Turns SDL's events into the runtime's input. A frame ends at the first press or release, and later events
// wait for the next one: however slow the frames, every click is seen, and seen where it was made.
#pragma once

#include <SDL_events.h>

#include <deque>

#include "platform/input/input.h"

namespace Platform {

// On a high-density screen the window's points, in which the mouse moves, are larger than its pixels.
struct WindowSize {
    glm::vec2 points;
    glm::vec2 pixels;
};

class InputQueue {
public:
    void Push(const SDL_Event& event) { events.push_back(event); }
    InputFrame NextFrame(const WindowSize& size, bool cursorLocked);

private:
    // These tell whether something was pressed or released.
    bool Apply(const SDL_Event& event, const WindowSize& size, bool cursorLocked);
    bool SetHeld(Key key, bool held);
    bool ApplyFinger(const SDL_TouchFingerEvent& event, const WindowSize& size);
    bool LetGo();

    std::deque<SDL_Event> events;
    InputFrame frame;
};

}  // namespace Platform
