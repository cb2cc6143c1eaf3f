/*
 * Paints sprites as whole, sliced or partly filled rectangles, and their shadows, leaving the
 * drawing to the painter.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/ui/painter.h"

namespace Platform {
namespace {

// The centre of `area`, and its edge from the top clockwise for that part of a turn.
std::vector<glm::vec2> Wedge(const Base::Rect& area, float turns) {
    const auto edgeAt = [&area](float turn) {
        const glm::vec2 way(std::sin(turn * glm::two_pi<float>()), std::cos(turn * glm::two_pi<float>()));
        // Dividing by the larger component puts the point on the edge of a square, which is then
        // stretched to the area, so an eighth of a turn meets the corner whatever the proportions.
        return area.Center() + way / std::max(std::abs(way.x), std::abs(way.y)) * area.Size() * 0.5f;
    };
    std::vector corners{area.Center(), edgeAt(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // A quarter turn passes one corner, giving the centre, the top, the top right corner and
        // the middle of the right side.
        if (corner < turns) corners.push_back(edgeAt(corner));
    }
    corners.push_back(edgeAt(turns));
    return corners;
}

}  // namespace

void Image::SetNativeSize() {
    if (!ShownSprite()) return;
    // Both anchors meet at the pivot's place between them, so that sizeDelta alone is the size.
    Rect().anchorMax = Rect().anchorMin = glm::mix(Rect().anchorMin, Rect().anchorMax, Rect().pivot);
    Rect().sizeDelta = ShownSprite()->size;
}

void Image::Paint(Painter& painter) {
    if (color.a <= 0 || fillAmount <= 0) return;
    const SpriteRef& shown = ShownSprite();
    const float amount = std::min(fillAmount, 1.0f);
    const Base::Rect area = painter.Area();
    const Base::Rect leftPart{area.min, {area.max.x * amount, area.max.y}};
    if (shown && shown->border > 0) return painter.Sliced(leftPart, shown, color);

    Region region = painter.RegionOf(shown, area);
    if (fill == Fill::Radial && amount < 1) return painter.Fan(Wedge(area, amount), area, region, color);
    region.uv.max.x = glm::mix(region.uv.min.x, region.uv.max.x, amount);
    painter.Quad(leftPart, region, color);
}

void DropShadow::Paint(Painter& painter) {
    if (!sprite) return;
    const float scale = painter.placement.pixelsPerUnit;
    const Base::Rect area = painter.Area();
    // Offset and spread are in units and the area in pixels. An offset of (0, -4), a spread of 6
    // and a scale of 2 move the minimum by (-12, -20) and the maximum by (12, 4).
    painter.Sliced({area.min + (offset - spread) * scale, area.max + (offset + spread) * scale}, sprite,
                   color);
}

}  // namespace Platform
