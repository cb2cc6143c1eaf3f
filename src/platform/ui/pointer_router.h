// Follows one press at a time, by the mouse or a finger, and tells the controls and lists under it. A second
// finger is ignored, so two controls never answer in the same frame.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/scene/handle.h"

namespace Platform {

class Input;
class Interface;
class PointerHandler;
class RectTransform;
class SceneObject;
class ScrollList;

class PointerRouter {
public:
    explicit PointerRouter(const Interface& ui) : ui(ui) {}

    void Step(const Input& input);
    const SceneObject* Hovered() const { return hovered.Get(); }

private:
    struct Press {
        std::optional<int> finger;  // None for the mouse.
        glm::vec2 position{0};      // Where it began, and while it drags, where it was last.
        Handle<SceneObject> control;
        Handle<ScrollList> list;
        bool drags = false;
    };

    void Begin(glm::vec2 position, std::optional<int> finger);
    void Follow(const Input& input);
    void Move(glm::vec2 position);
    void End(bool clicks);
    void Tell(const Handle<SceneObject>& control, void (PointerHandler::*event)()) const;

    // The nearest T on or above what lies under the point, unless that takes no input.
    template <class T>
    T* Under(glm::vec2 point) const;
    SceneObject* ControlUnder(glm::vec2 point) const;

    const Interface& ui;
    std::optional<Press> press;
    Handle<SceneObject> hovered;
    glm::vec2 lastMousePosition{0};
    bool usesMouse = false;
};

}  // namespace Platform
