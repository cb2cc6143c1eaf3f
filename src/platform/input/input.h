// Mouse, keys and fingers. The host reports what is held in each frame; presses, releases and touch phases
// are the differences between two frames. Positions are pixels from the bottom left corner.
#pragma once

#include <bitset>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

enum class Key {
    MouseLeft,
    MouseRight,
    MouseMiddle,
    Escape,
    LeftShift,
    W,
    A,
    S,
    D,
    Q,
    E,
    Up,
    Down,
    Left,
    Right,
    Count,
};

struct InputFrame {
    struct Finger {
        int id = 0;
        glm::vec2 position{0};
        bool canceled = false;  // Taken away by the system; it is gone from the next frame.
    };

    glm::vec2 mousePosition{0};
    glm::vec2 mouseDelta{0};  // Reported apart from the position, which stands still under a locked cursor.
    float wheel = 0;          // Notches; positive away from the user.
    std::bitset<static_cast<std::size_t>(Key::Count)> keys;
    std::vector<Finger> fingers;

    bool IsHeld(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    void SetHeld(Key key, bool held) { keys[static_cast<std::size_t>(key)] = held; }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    glm::vec2 delta{0};
};

class Input {
public:
    static constexpr float AXIS_SCALE = 0.1f;  // What one pixel or notch comes to on a mouse axis.

    bool cursorLocked = false;  // Asks the host to hide the cursor and hold it in place.

    void Advance(const InputFrame& frame);

    bool IsHeld(Key key) const { return now.IsHeld(key); }
    bool WasPressed(Key key) const { return now.IsHeld(key) && !before.IsHeld(key); }
    bool WasReleased(Key key) const { return !now.IsHeld(key) && before.IsHeld(key); }

    // The pointer is the mouse or the fingers: button 0 is the left mouse button or a first finger, button
    // 1 the right mouse button or a second finger.
    bool IsPointerHeld(int button = 0) const { return Holds(now, button); }
    bool WasPointerPressed(int button = 0) const { return Holds(now, button) && !Holds(before, button); }
    bool WasPointerReleased(int button = 0) const { return !Holds(now, button) && Holds(before, button); }
    // The first finger's place, also in the frame it lifts, and otherwise the mouse's.
    glm::vec2 PointerPosition() const {
        return touches.empty() ? now.mousePosition : touches.front().position;
    }

    // Oldest first. A finger that has lifted is listed once more, as Ended.
    std::span<const Touch> Touches() const { return touches; }
    float Wheel() const { return now.wheel; }

    // "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are a tenth of this frame's pixels or notches;
    // "Horizontal" and "Vertical" are -1, 0 or 1 from the arrows and WASD. Throws for any other name.
    float Axis(std::string_view name) const;

private:
    static bool Holds(const InputFrame& frame, int button);
    void AdvanceTouches();

    InputFrame now;
    InputFrame before;
    std::vector<Touch> touches;
};

}  // namespace Platform
