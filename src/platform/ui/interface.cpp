/*
 * Turns the canvases into a flat list of placed rectangles, and answers drawing and pointer
 * queries from that list. LayOut walks the canvases in sorting order and records a parent before
 * its children, so `elements` runs from back to front. Draw paints it in that order, and Raycast
 * searches it backwards, so that what is painted last is hit first. Both see the state of the last
 * LayOut. Overlays are kept apart and painted last, until BeginFrame clears them.
 */
#include "platform/ui/interface.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/application.h"
#include "platform/scene/guard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"

namespace Platform {
namespace {

// The comparisons are strict, so a rectangle that just touches the clip's edge still counts as
// inside.
bool IsOutside(const Base::Rect& bounds, const Base::Rect& clip) {
    return glm::any(glm::greaterThan(bounds.min, clip.max)) || glm::any(glm::lessThan(bounds.max, clip.min));
}

}  // namespace

Interface::Interface(const Screen& screen, const Input& input)
    : screen(screen), input(input), atlas(std::make_unique<Atlas>()) {}

Interface::~Interface() = default;

RectTransform* Interface::Raycast(glm::vec2 screenPoint) const {
    // The handle is tested before it is followed, because an object may have gone since the
    // layout. The clip test keeps the part of an item that is scrolled out of its list from taking
    // the pointer.
    const auto hit = std::find_if(elements.rbegin(), elements.rend(), [screenPoint](const Element& element) {
        return element.stopsPointer && element.bounds.Contains(screenPoint) && element.rect &&
               element.rect->IsActiveAndEnabled() && element.rect->placement.clip.Contains(screenPoint);
    });
    return hit == elements.rend() ? nullptr : hit->rect.Get();
}

bool Interface::IsPointerOver() const {
    return Raycast(input.PointerPosition()) != nullptr;
}

void Interface::DrawOverlay(Base::Color color, TextureRef texture) {
    overlays.push_back({color, std::move(texture)});
}

void Interface::AddCanvas(Canvas& canvas) {
    canvases.emplace_back(&canvas);
}

Placement Interface::WholeScreen(float pixelsPerUnit) const {
    return {.size = screen.size / pixelsPerUnit,
            .pixelsPerUnit = pixelsPerUnit,
            .clip = {glm::vec2(0), screen.size}};
}

void Interface::LayOut() {
    elements.clear();
    // Dead handles must go before the sort, which follows each one that is left. The sort is
    // stable, so canvases of equal order keep their places.
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) { return canvas->sortingOrder; });
    // By index, because a widget may wake another canvas.
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        // Refers to the canvas itself and not to the handle in the vector, so it stays good when
        // AddCanvas makes the vector grow. A canvas added meanwhile is reached in this same pass,
        // and sorted in the next.
        const Canvas& canvas = *canvases[i];
        if (!canvas.IsActiveAndEnabled()) continue;
        const Placement placement = WholeScreen(canvas.PixelsPerUnit());
        RectTransform& rect = RectOf(canvas.Object());
        rect.frame = {glm::vec2(0), placement.size};
        Guarded([&] { Place(rect, placement); });
    }
}

// `placement` is a copy, so what the widgets adjust reaches this rectangle and its children, but
// not its siblings.
void Interface::Place(RectTransform& rect, Placement placement) {
    const Base::Rect bounds = placement.Bounds();
    // Only lists hide what is outside them: elsewhere a child may well reach in from a parent that is out.
    if (placement.clip.Size() != screen.size && IsOutside(bounds, placement.clip)) return;

    bool isTarget = false;
    rect.ForEachWidget([&](const Widget& widget) {
        widget.Adjust(placement);
        isTarget |= widget.raycastTarget;
    });
    // A wholly transparent rectangle ends its branch here: nothing in it is arranged, painted or
    // hit.
    if (placement.tint.a <= 0) return;

    rect.placement = placement;
    elements.push_back({&rect, bounds, isTarget && placement.blocksRaycasts});
    // Sets the children's frames, which PlaceChild reads below.
    rect.ArrangeChildren(placement.size);
    for (const auto& child : rect.Object().Children()) {
        if (child->IsActive() && !child->Find<Canvas>()) PlaceChild(RectOf(*child), placement);
    }
}

void Interface::PlaceChild(RectTransform& rect, Placement placement) {
    // Corners fall on whole pixels, which keeps text and edges crisp.
    placement.origin = placement.ToScreen(glm::round(rect.frame.min * placement.pixelsPerUnit));
    // The origin above is worked out with the parent's placement, so it has to come before the
    // child's own size, scale and rotation go in.
    placement.size = rect.frame.Size();
    placement.Transform(glm::mat2(rect.Object().local.Matrix()), rect.pivot);
    Place(rect, placement);
}

void Interface::Draw(DrawList2D& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.sceneBlur = 0;
    list.sceneHidden = false;

    atlas->BeginFrame();
    Painter painter(list, *atlas);
    for (const Element& element : elements) {
        if (!element.rect) continue;
        painter.placement = element.rect->placement;
        element.rect->ForEachWidget([&](Widget& widget) { Guarded([&] { widget.Paint(painter); }); });
    }
    // Replaces the placement of the last element, whose clip would otherwise cut the overlays. At
    // one pixel per unit, the area is the screen's size in pixels.
    painter.placement = WholeScreen(1);
    for (const Overlay& overlay : overlays) painter.Quad(painter.Area(), {overlay.texture}, overlay.color);
    atlas->EndFrame();
}

}  // namespace Platform
