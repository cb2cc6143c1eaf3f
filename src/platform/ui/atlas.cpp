/*
 * Keeps the painted pixels of sprites and characters and hands out the region of a texture where
 * each lies. A lookup that misses paints the bitmap and packs it into the last page, or gives it a
 * texture of its own if it is large. Packing changes only the page's pixels; EndFrame passes them
 * on to the texture, so it must follow the frame's lookups. References from Find hold until
 * BeginFrame clears the atlas.
 */
#include "platform/ui/atlas.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int LARGEST_PACKED = 256;
constexpr std::int64_t PIXEL_BUDGET = 8 * PAGE_SIDE * PAGE_SIDE;
constexpr Bitmap::Pixel CLEAR(255, 255, 255, 0);

bool IsPacked(glm::ivec2 size) {
    return size.x <= LARGEST_PACKED && size.y <= LARGEST_PACKED;
}

// White ink, with a clear pixel all round that lets the edges fade when the character is magnified.
Bitmap WithMargin(const Glyph& glyph) {
    // Only alpha is written below, so the colour stays white throughout and filtering at the edges
    // does not darken the ink. A glyph without ink still gives 2 by 2 clear pixels.
    Bitmap bitmap(glyph.size + 2, CLEAR);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) bitmap.At(x + 1, y + 1).a = glyph.At(x, y);
    }
    return bitmap;
}

}  // namespace

const Region& Atlas::Find(const SpriteRef& sprite, glm::ivec2 size) {
    const std::tuple key(sprite, size.x, size.y);
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;

    const auto paint = [sprite, size] { return sprite->paint(size); };
    // A small sprite is painted now; a large one hands its recipe to the texture. The recipe holds
    // its own reference to the sprite.
    return sprites[key] = IsPacked(size) ? Add(paint()) : AddAlone({sprite->name, paint}, size);
}

const Atlas::Character& Atlas::Find(const Font& font, char32_t character, float size, float weight,
                                    int subpixel) {
    const std::tuple key(&font, character, size, weight, subpixel);
    if (const auto known = characters.find(key); known != characters.end()) return known->second;

    const Glyph glyph = font.Rasterize(character, size, weight, static_cast<float>(subpixel) / SUBPIXELS);
    Bitmap bitmap = WithMargin(glyph);
    // The bottom left corner, with y upwards and the margin included. Ink of 10 by 12 with its top
    // 12 above the baseline makes a bitmap 14 high, whose bottom is at 12 + 1 - 14 = -1.
    const glm::ivec2 corner(glyph.bearing.x - 1, glyph.bearing.y + 1 - bitmap.size.y);
    return characters[key] = {IsPacked(bitmap.size)
                                  ? Add(bitmap)
                                  : AddAlone({"character", [bitmap] { return bitmap; }}, bitmap.size),
                              {corner, corner + bitmap.size}};
}

Region Atlas::Add(const Bitmap& bitmap) {
    // The edge pixels are repeated all round, so that filtering never reaches a neighbour.
    const glm::ivec2 cell = bitmap.size + 2;
    Page& page = PageWithRoom(cell);
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            // Needs a bitmap of at least one pixel each way, or the upper bound falls below 0.
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - 1, glm::ivec2(0), bitmap.size - 1);
            page.pixels.At(page.pen.x + x, page.pen.y + y) = bitmap.At(from.x, from.y);
        }
    }

    const glm::vec2 topLeft = glm::vec2(page.pen + 1) / float{PAGE_SIDE};
    const glm::vec2 bottomRight = topLeft + glm::vec2(bitmap.size) / float{PAGE_SIDE};
    page.pen.x += cell.x;
    page.shelfHeight = std::max(page.shelfHeight, cell.y);
    page.changed = true;
    return {page.texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

Region Atlas::AddAlone(Texture texture, glm::ivec2 size) {
    texture.mipmaps = false;
    pixelsHeld += std::int64_t{size.x} * size.y;
    return {std::make_shared<Texture>(std::move(texture))};
}

Atlas::Page& Atlas::PageWithRoom(glm::ivec2 size) {
    if (!pages.empty()) {
        Page& page = pages.back();
        // Starts a new shelf under the tallest cell of the last. With the pen at (1000, 0) and a
        // shelf 30 high, a cell 40 wide goes to (0, 30). Packed cells are at most 258 a side, so a
        // fresh page has room.
        if (page.pen.x + size.x > PAGE_SIDE) page.pen = {0, page.pen.y + std::exchange(page.shelfHeight, 0)};
        if (page.pen.y + size.y <= PAGE_SIDE) return page;
    }
    pages.push_back({std::make_shared<Texture>(Texture{.name = "interface atlas", .mipmaps = false}),
                     Bitmap(glm::ivec2(PAGE_SIDE), CLEAR)});
    pixelsHeld += PAGE_SIDE * PAGE_SIDE;
    return pages.back();
}

void Atlas::BeginFrame() {
    // Pages and both maps go together, since the stored regions point into the pages. The budget
    // may be passed during a frame, but is acted on only here.
    if (pixelsHeld > PIXEL_BUDGET) *this = {};
}

void Atlas::EndFrame() {
    for (Page& page : pages) {
        // However many bitmaps a page took in this frame, it is copied once.
        if (!std::exchange(page.changed, false)) continue;
        // A copy, because a recipe owns what it reads.
        page.texture->paint = [pixels = std::make_shared<const Bitmap>(page.pixels)] { return *pixels; };
        ++page.texture->revision;
    }
}

}  // namespace Platform
