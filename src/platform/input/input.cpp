/*
 * Turns snapshots of what is held into changes. Advance keeps the last two frames, whose
 * comparison gives presses and releases, then updates the touch list from the newer one. It must
 * run once for each frame, as a second call with the same one would wipe out the presses.
 */
#include "platform/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Platform {

void Input::Advance(const InputFrame& frame) {
    before = std::exchange(now, frame);
    AdvanceTouches();
}

void Input::AdvanceTouches() {
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Each touch is presumed lifted, with no delta; the loop below corrects those whose finger is
    // still there.
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Ended, touch.position};

    for (const InputFrame::Finger& finger : now.fingers) {
        const auto touch = std::ranges::find(touches, finger.id, &Touch::fingerId);
        if (touch == touches.end()) {
            if (!finger.canceled) touches.push_back({finger.id, TouchPhase::Began, finger.position});
            continue;
        }
        // Taken before the position is overwritten: from (100, 50) to (110, 50) gives (10, 0), so
        // Moved.
        touch->delta = finger.position - touch->position;
        touch->position = finger.position;
        touch->phase = finger.canceled                ? TouchPhase::Canceled
                       : touch->delta == glm::vec2(0) ? TouchPhase::Stationary
                                                      : TouchPhase::Moved;
    }
}

bool Input::Holds(const InputFrame& frame, int button) {
    return frame.IsHeld(button == 0 ? Key::MouseLeft : Key::MouseRight) || std::ssize(frame.fingers) > button;
}

float Input::Axis(std::string_view name) const {
    const auto either = [this](Key one, Key other) { return IsHeld(one) || IsHeld(other) ? 1.0f : 0.0f; };

    if (name == "Mouse X") return now.mouseDelta.x * AXIS_SCALE;
    if (name == "Mouse Y") return now.mouseDelta.y * AXIS_SCALE;
    if (name == "Mouse ScrollWheel") return now.wheel * AXIS_SCALE;
    // Opposite keys cancel: Right with A gives 1 - 1 = 0, while Right with D still gives 1.
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    throw std::out_of_range(fmt::format("no input axis \"{}\"", name));
}

}  // namespace Platform
