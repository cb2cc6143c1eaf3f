// The run's user interface: lays out the canvases, routes the pointer to them and lists what is to be drawn.
// Nothing is rasterised until Draw is called.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/maths.h"
#include "platform/render/texture.h"
#include "platform/ui/pointer_router.h"

namespace Platform {

class Atlas;
class Canvas;
struct DrawList2D;
struct Placement;
struct Screen;

class Interface {
public:
    // A rectangle that the last frame showed.
    struct Element {
        Handle<RectTransform> rect;
        Base::Rect bounds;  // On the screen, without what its own widgets do to it, such as a press.
        bool stopsPointer = false;
    };

    Interface(const Screen& screen, const Input& input);
    ~Interface();

    // Back to front.
    std::span<const Element> Elements() const { return elements; }
    // The topmost rectangle that stops the pointer at that point of the screen, or null.
    RectTransform* Raycast(glm::vec2 screenPoint) const;
    bool IsPointerOver() const;
    bool IsHovered(const SceneObject& control) const { return router.Hovered() == &control; }

    // Tints the whole screen, above every canvas, in this frame only. Without a texture it is plain.
    void DrawOverlay(Base::Color color, TextureRef texture = nullptr);

    // For the host, after a step: replaces what `list` holds.
    void Draw(DrawList2D& list);

    // For the canvases and the runtime.
    void AddCanvas(Canvas& canvas);
    void BeginFrame() { overlays.clear(); }
    void RoutePointer() { router.Step(input); }
    void LayOut();

private:
    struct Overlay {
        Base::Color color;
        TextureRef texture;
    };

    Placement WholeScreen(float pixelsPerUnit) const;
    void Place(RectTransform& rect, Placement placement);
    void PlaceChild(RectTransform& rect, Placement placement);

    const Screen& screen;
    const Input& input;
    PointerRouter router{*this};
    std::vector<Handle<Canvas>> canvases;
    std::vector<Element> elements;
    std::vector<Overlay> overlays;
    std::unique_ptr<Atlas> atlas;
};

}  // namespace Platform
