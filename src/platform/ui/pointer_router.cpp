/*
 * Turns the state of the mouse and touches into events for controls and movement for scroll lists.
 * Step either follows the press that is under way or looks for a new one. A press runs from Begin
 * through Follow and Move to End. One that starts on a control inside a list belongs to both until
 * it has moved far enough; then the list takes it, and the control is told that the pointer is up
 * but gets no click. What lies under a point comes from Interface::Raycast, and so from the last
 * layout.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/guard.h"
#include "platform/ui/controls.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_list.h"

namespace Platform {

// Only the topmost rectangle is asked. When it is not interactable, or has no T on or above it,
// nothing that lies behind it is tried.
template <class T>
T* PointerRouter::Under(glm::vec2 point) const {
    const RectTransform* hit = ui.Raycast(point);
    return hit && hit->placement.interactable ? hit->Object().FindInParents<T>() : nullptr;
}

SceneObject* PointerRouter::ControlUnder(glm::vec2 point) const {
    const auto* handler = Under<PointerHandler>(point);
    return handler ? &handler->Object() : nullptr;
}

void PointerRouter::Step(const Input& input) {
    const auto touches = input.Touches();
    const glm::vec2 position = input.PointerPosition();
    if (press) {
        Follow(input);
    } else if (const auto touch = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
               touch != touches.end()) {
        Begin(touch->position, touch->fingerId);
    } else if (input.WasPressed(Key::MouseLeft)) {
        Begin(position, {});
    }

    // On a touch screen the mouse rests wherever it was left, and hovers over nothing until it moves.
    usesMouse = touches.empty() && (std::exchange(lastMousePosition, position) != position || usesMouse);
    // Comes after the press was handled, so a drag that ended in this step no longer holds back
    // the hover.
    hovered = usesMouse && !(press && press->drags) ? ControlUnder(position) : nullptr;

    if (auto* list = input.Wheel() != 0 ? Under<ScrollList>(position) : nullptr) list->Turn(input.Wheel());
}

void PointerRouter::Begin(glm::vec2 position, std::optional<int> finger) {
    // The control and the list are kept as handles, since either may be destroyed while the press
    // lasts.
    press = {finger, position, ControlUnder(position), Under<ScrollList>(position)};
    Tell(press->control, &PointerHandler::OnPointerDown);
}

void PointerRouter::Follow(const Input& input) {
    glm::vec2 position = input.PointerPosition();
    bool lifted = !input.IsHeld(Key::MouseLeft);
    if (press->finger) {
        const auto touches = input.Touches();
        const auto touch = std::ranges::find(touches, *press->finger, &Touch::fingerId);
        // A finger that was cancelled, or is no longer listed, ends the press without a click.
        if (touch == touches.end() || touch->phase == TouchPhase::Canceled) return End(false);
        position = touch->position;
        lifted = touch->phase == TouchPhase::Ended;
    }
    // Must come before End, because this last movement may turn the press into a drag and so take
    // the click from the control.
    Move(position);
    // Letting go over another control gives an up event but no click. After a drag the control is
    // null, so even if nothing lies under the pointer and the two match, Tell has no one to call.
    if (lifted) End(ControlUnder(position) == press->control.Get());
}

void PointerRouter::Move(glm::vec2 position) {
    constexpr float DRAG_THRESHOLD = 12;  // In canvas units: a thumb is never quite still.
    if (!press->list) return;
    // Until the drag starts, `press->position` is where the press began, so slow movement adds up.
    // At 3 pixels per unit, 30 pixels are 10 units and still a press, while 36 reach the
    // threshold.
    const glm::vec2 distance = (position - press->position) / press->list->Rect().placement.pixelsPerUnit;
    if (!press->drags && glm::length(distance) < DRAG_THRESHOLD) return;

    if (!std::exchange(press->drags, true)) {
        Tell(std::exchange(press->control, nullptr), &PointerHandler::OnPointerUp);
        press->list->Grab();
    }
    press->list->Drag(distance);
    press->position = position;
}

void PointerRouter::End(bool clicks) {
    // The press is cleared before any handler runs, and the rest works on the copy.
    const Press ended = *std::exchange(press, std::nullopt);
    if (ended.drags && ended.list) ended.list->Release();
    Tell(ended.control, &PointerHandler::OnPointerUp);
    if (clicks) Tell(ended.control, &PointerHandler::OnPointerClick);
}

void PointerRouter::Tell(const Handle<SceneObject>& control, void (PointerHandler::*event)()) const {
    // By index, because a handler may add components.
    for (std::size_t i = 0; control && i < control->Components().size(); ++i) {
        // The loop tests `control` and the size again each time round, because a handler may also
        // destroy the object that it sits on.
        auto* handler = dynamic_cast<PointerHandler*>(control->Components()[i].get());
        if (handler && handler->IsEnabled()) Guarded([&] { (handler->*event)(); });
    }
}

}  // namespace Platform
