// A description of one interface object with all under it, put together in a single expression:
//
//     Card({Title("paused").Into(screen.txtPauseTitle),
//           IconButton("play", "resume").OnClick(screen, &GameUIManager::OnBtnResumeClicked)})
//         .TogglesOn("Fade", screen.PausePopupAnimator)
//
// Nothing exists until the node is added to an object or used as a template, so what a node refers to must
// live until then. A node fills its parent unless it is pinned or stands in a row, column or grid.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/theme.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls.h"

namespace Content::Ui {

// How a panel comes in, besides fading; it leaves the same way back.
struct Entrance {
    glm::vec2 from{0};  // Its offset while it is out.
    float scale = 1;    // Its scale while it is out.
    float seconds = PANEL_SECONDS;
};

inline constexpr Entrance FADE_IN{};
inline constexpr Entrance ZOOM_IN{.scale = 0.92f};
inline constexpr Entrance RISE_IN{.from = {0, -3 * SPACE}};

// Gives the object a canvas group, and returns what poses it at 0 (out) to 1 (in).
std::function<void(float)> PanelPose(Platform::SceneObject& object, Entrance entrance);

class Node {
public:
    // Each of these gives a copy with one more step. Steps run in the order in which they are written.

    Node With(Platform::Template step) const;
    // Authors the object's T, which is added when there is none.
    template <class T>
    Node With(std::function<void(T&)> author = [](T&) {}) const {
        return With([author](Platform::SceneObject& object) {
            T* component = object.Find<T>();
            author(component ? *component : object.Add<T>());
        });
    }
    Node Holding(std::vector<Node> children) const;
    Node Named(std::string name) const;
    Node Inactive() const;
    // Dresses the object of that name under this one, such as a button's "Icon" or "Label", with `more`.
    Node Part(std::string name, Node more) const;

    // A length of 0 follows the content. Outside a layout, a size goes with Pin.
    Node Size(float width, float height) const;
    Node Width(float width) const;
    Node Height(float height) const;
    Node MaxSize(float width, float height = Platform::UNLIMITED) const;
    Node Flex(float share = 1) const;
    // Inside a layout, these three take the node out of it.
    Node Pin(glm::vec2 point, glm::vec2 offset = glm::vec2(0)) const;
    Node Inset(float sides, float topAndBottom) const;
    Node Span(glm::vec2 anchorMin, glm::vec2 anchorMax) const;

    // For rows, columns and cards.
    Node Padding(float sides, float topAndBottom) const;
    Node Spacing(float spacing) const;
    // Of a text's lines, or of a layout's children, which are then no longer stretched.
    Node Align(glm::vec2 point) const;

    // Of the object's text or image.
    Node Tint(Base::Color color) const;
    Node TextSize(float size) const;
    Node OneLine() const;  // Shrinks rather than wrap.

    // Keeps the object, or the first T on it or under it, in a component's field.
    Node Into(Platform::Handle<Platform::SceneObject>& field) const;
    template <class T>
    Node Into(Platform::Handle<T>& field) const {
        return With([&field](Platform::SceneObject& object) {
            T* found = object.FindInChildren<T>();
            field = found ? found : &object.Get<T>();
        });
    }

    Node OnClick(const Platform::Owner& owner, Platform::Action action) const;
    template <class T, class Class>
    Node OnClick(T& owner, void (Class::*method)()) const {
        return OnClick(owner, [&owner, method] { (owner.*method)(); });
    }

    // A panel that starts out and changes sides on every `trigger`, on unscaled time. It takes input only
    // while it is in or well on its way in, and shields what lies behind for as long as it can be seen. Pin
    // it first: it comes in to where it stands at this step.
    Node TogglesOn(Platform::TriggerId trigger, Entrance entrance = ZOOM_IN) const;
    Node TogglesOn(Platform::TriggerId trigger, Platform::Handle<Platform::Animator>& field,
                   Entrance entrance = ZOOM_IN) const {
        return TogglesOn(trigger, entrance).With([&field](Platform::SceneObject& object) {
            field = &object.Get<Platform::Animator>();
        });
    }

    // Makes it real, as a new child. A node also serves as a Platform::Template.
    Platform::SceneObject& AddTo(Platform::SceneObject& parent) const;
    void operator()(Platform::SceneObject& object) const;

private:
    std::vector<std::shared_ptr<const Platform::Template>> steps;
};

}  // namespace Content::Ui
