/*
 * Turns rectangles, fans and sliced sprites into vertices, indices and batches. Quad and Sliced
 * both end in Fan, which applies the tint and moves the corners to the screen. All of them work
 * through `placement`, which the caller has to set for each rectangle before painting it.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <array>

namespace Platform {

void Painter::Quad(const Base::Rect& area, const Region& region, Base::Color color) {
    const std::array corners{area.min, glm::vec2(area.max.x, area.min.y), area.max,
                             glm::vec2(area.min.x, area.max.y)};
    Fan(corners, area, region, color);
}

void Painter::Fan(std::span<const glm::vec2> corners, const Base::Rect& area, const Region& region,
                  Base::Color color) {
    color *= placement.tint;
    // Besides saving work, this keeps the division by the area's size below from dividing by zero.
    if (color.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

    // Only the last batch can be joined, since adding to an earlier one would change what covers
    // what. Textures A, A, B, A make three batches.
    if (list.batches.empty() || list.batches.back().texture != region.texture ||
        list.batches.back().clip != placement.clip) {
        list.batches.push_back(
            {region.texture, placement.clip, static_cast<std::uint32_t>(list.indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const glm::vec2 corner : corners) {
        // A corner's place within `area` picks its place in the region, so a fan over part of the
        // area shows that part of the picture, not all of it squeezed.
        const glm::vec2 uv = glm::mix(region.uv.min, region.uv.max, (corner - area.min) / area.Size());
        list.vertices.push_back({placement.ToScreen(corner), uv, color});
    }
    // Four corners starting at vertex 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
        list.batches.back().indexCount += 3;
    }
}

void Painter::Sliced(const Base::Rect& area, const SpriteRef& sprite, Base::Color color) {
    // The region is asked for at the sprite's natural size, not the area's, so that only the
    // middle slices stretch. At least one pixel is kept because `natural` is a divisor below. The
    // sprite must not be null.
    const glm::vec2 natural = glm::max(glm::round(sprite->size * placement.pixelsPerUnit), 1.0f);
    const Region whole = RegionOf(sprite, {glm::vec2(0), natural});
    const float border = std::round(sprite->border * placement.pixelsPerUnit);
    const glm::vec2 uvBorder = whole.uv.Size() * border / natural;
    // Corners shrink, and stay round, where the area is too small for them.
    const float shown = std::min({border, area.Size().x / 2, area.Size().y / 2});

    // The cuts use the shrunken border and the texture coordinates the full one, which scales the
    // corners down whole. A border of 20 in an area 30 wide shows as 15, and the middle column,
    // with no width left, is dropped by Fan.
    const std::array cuts{area.min, area.min + shown, area.max - shown, area.max};
    const std::array uvs{whole.uv.min, whole.uv.min + uvBorder, whole.uv.max - uvBorder, whole.uv.max};
    const auto slice = [](const auto& lines, int x, int y) {
        return Base::Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (sprite->hollow && x == 1 && y == 1) continue;
            Quad(slice(cuts, x, y), {whole.texture, slice(uvs, x, y)}, color);
        }
    }
}

Region Painter::RegionOf(const SpriteRef& sprite, const Base::Rect& area) {
    if (!sprite) return {};
    // A sprite without `paint` is shown straight from its texture. Others come from the atlas at
    // the size in whole pixels that they will cover.
    if (!sprite->paint) return {sprite->texture};
    return atlas.Find(sprite, glm::max(glm::round(area.Size()), 1.0f));
}

void Painter::BlurScene(float amount) {
    // The strongest blur asked for wins, rather than the sum, and it fades with the tint of the
    // rectangle that asks.
    list.sceneBlur = std::max(list.sceneBlur, amount * placement.tint.a);
}

}  // namespace Platform
