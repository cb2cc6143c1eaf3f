/*
 * Folds queued SDL events, oldest first, into one InputFrame that outlives the call and is handed
 * out as a copy. Held keys, fingers and the mouse position therefore carry over, while movement
 * and wheel start again from zero. Apply takes one event, and its true result closes the frame and
 * leaves the rest of the queue for the next call.
 */
#include "platform/host/input_queue.h"

#include <algorithm>
#include <optional>

namespace Platform {
namespace {

std::optional<Key> KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

// By place on the keyboard, so that WASD is a cluster in every layout.
std::optional<Key> KeyOfScancode(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

// From points measured downwards to pixels measured upwards.
glm::vec2 ToPixelOffset(int x, int y, const WindowSize& size) {
    // With 800x600 points on 1600x1200 pixels, a move of 10 right and 5 down becomes (20, -10).
    return glm::vec2(x, -y) * size.pixels / size.points;
}

// In that window y = 0 gives 1200, the top, and y = 600 gives 1200 - 1200 = 0.
glm::vec2 ToPixelPosition(int x, int y, const WindowSize& size) {
    return glm::vec2(0, size.pixels.y) + ToPixelOffset(x, y, size);
}

}  // namespace

InputFrame InputQueue::NextFrame(const WindowSize& size, bool cursorLocked) {
    frame.mouseDelta = glm::vec2(0);
    frame.wheel = 0;
    // LetGo marked these in an earlier frame, which has shown them once.
    std::erase_if(frame.fingers, [](const InputFrame::Finger& finger) { return finger.canceled; });

    bool fingerMoved = false;
    // The event that ends the frame is still popped, as the loop's step runs before its test. The
    // break below skips that step, so the lift stays at the front, and the next call, with
    // fingerMoved false again, takes it.
    for (bool ended = false; !ended && !events.empty(); events.pop_front()) {
        const SDL_Event& event = events.front();
        // A lifted finger has no place, so one frame shows where it got to before the next shows it gone.
        if (event.type == SDL_FINGERUP && fingerMoved) break;
        fingerMoved |= event.type == SDL_FINGERMOTION;
        ended = Apply(event, size, cursorLocked);
    }
    return frame;
}

bool InputQueue::Apply(const SDL_Event& event, const WindowSize& size, bool cursorLocked) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            if (!cursorLocked) frame.mousePosition = ToPixelPosition(event.motion.x, event.motion.y, size);
            frame.mouseDelta += ToPixelOffset(event.motion.xrel, event.motion.yrel, size);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<Key> key = KeyOfButton(event.button.button);
            if (!key || event.button.which == SDL_TOUCH_MOUSEID) return false;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (!cursorLocked) frame.mousePosition = ToPixelPosition(event.button.x, event.button.y, size);
            if (down) frame.mouseDelta = glm::vec2(0);  // The way to the press is no part of a drag.
            return SetHeld(*key, down);
        }
        case SDL_MOUSEWHEEL: frame.wheel += event.wheel.preciseY; return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = KeyOfScancode(event.key.keysym.scancode);
            return key && SetHeld(*key, event.type == SDL_KEYDOWN);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ApplyFinger(event.tfinger, size);
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && LetGo();
        default: return false;
    }
}

bool InputQueue::SetHeld(Key key, bool held) {
    // A key held down repeats its press; the repeats change nothing and so do not end the frame.
    const bool changed = frame.IsHeld(key) != held;
    frame.SetHeld(key, held);
    return changed;
}

bool InputQueue::ApplyFinger(const SDL_TouchFingerEvent& event, const WindowSize& size) {
    const int id = static_cast<int>(event.fingerId);
    // SDL gives touches as fractions of the window from the top left: (0.25, 0.25) on 1600x1200
    // pixels lands at (400, 900).
    const glm::vec2 position = glm::vec2(event.x, 1 - event.y) * size.pixels;
    const auto finger = std::ranges::find(frame.fingers, id, &InputFrame::Finger::id);
    // Only a press adds a finger, so what still arrives for one dropped after LetGo is ignored
    // until it lands again.
    if (finger == frame.fingers.end()) {
        if (event.type == SDL_FINGERDOWN) frame.fingers.push_back({id, position});
        return event.type == SDL_FINGERDOWN;
    }
    if (event.type != SDL_FINGERUP) {
        finger->position = position;
        return false;
    }
    frame.fingers.erase(finger);
    return true;
}

// Another window now gets the releases.
bool InputQueue::LetGo() {
    frame.keys.reset();
    // Marked instead of erased, so that Input reports them as Canceled and not as Ended.
    for (InputFrame::Finger& finger : frame.fingers) finger.canceled = true;
    return true;
}

}  // namespace Platform
