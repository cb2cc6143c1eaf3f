// Turns what widgets paint into a draw list, joining all that shares a texture and a clip into one batch.
// Positions are pixels from the bottom left corner of the rectangle being painted.
#pragma once

#include <span>

#include "platform/render/draw_list_2d.h"
#include "platform/ui/atlas.h"
#include "platform/ui/widget.h"

namespace Platform {

class Painter {
public:
    Painter(DrawList2D& list, Atlas& atlas) : atlas(atlas), list(list) {}

    Atlas& atlas;
    Placement placement;

    // The whole rectangle, in whole pixels.
    Base::Rect Area() const { return {glm::vec2(0), glm::round(placement.size * placement.pixelsPerUnit)}; }

    // Stretches the region over `area`.
    void Quad(const Base::Rect& area, const Region& region, Base::Color color);
    // The same, cut to a fan of triangles about its first corner.
    void Fan(std::span<const glm::vec2> corners, const Base::Rect& area, const Region& region,
             Base::Color color);
    void Sliced(const Base::Rect& area, const SpriteRef& sprite, Base::Color color);
    // The sprite as it is to be shown over `area`; plain white for none.
    Region RegionOf(const SpriteRef& sprite, const Base::Rect& area);

    void BlurScene(float amount);
    void CoverScene() { list.sceneHidden |= placement.tint.a >= 1; }

private:
    DrawList2D& list;
};

}  // namespace Platform
