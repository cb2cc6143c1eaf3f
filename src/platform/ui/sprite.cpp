/*
 * Turns picture files into sprites. Both loaders read the whole file and test its kind at once, so
 * a wrong file fails on loading; the pixels are made later, by a closure that owns the bytes. An
 * SVG is rasterized for each size asked of it, while a PNG or JPEG becomes a texture of one
 * resolution.
 */
#include "platform/ui/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "platform/storage/assets.h"

namespace Platform {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads the string's own memory, so the string must outlive it.
Stream StreamOf(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// A bitmap of that size with the surface, if there is one, in its middle.
Bitmap Centered(const Surface& surface, glm::ivec2 size) {
    Bitmap bitmap(size);
    if (!surface) return bitmap;
    // A surface 10 wide in a bitmap 16 wide starts at column 3; a larger one loses its right and
    // bottom edges.
    const glm::ivec2 drawn = glm::min(size, {surface->w, surface->h});
    const glm::ivec2 corner = (size - drawn) / 2;
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    // Rows may be padded, so the step is the pitch in bytes, not the width.
    for (int y = 0; y < drawn.y; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.At(corner.x, corner.y + y), row, drawn.x * sizeof(Bitmap::Pixel));
    }
    return bitmap;
}

Bitmap RasterizeSvg(const std::string& svg, glm::ivec2 size) {
    // SDL_image keeps the drawing's proportions, so the surface can be smaller than asked along
    // one side.
    return Centered({IMG_LoadSizedSVG_RW(StreamOf(svg).get(), size.x, size.y), SDL_FreeSurface}, size);
}

Bitmap Decode(const std::filesystem::path& file, const std::string& bytes) {
    // The 0 leaves closing to the Stream, which would otherwise close it a second time.
    const Surface stored(IMG_Load_RW(StreamOf(bytes).get(), 0), SDL_FreeSurface);
    if (!stored) throw AssetError(file, SDL_GetError());
    return Centered({SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface},
                    {stored->w, stored->h});
}

}  // namespace

SpriteRef LoadSvgSprite(const std::filesystem::path& file, glm::vec2 size) {
    std::string svg = ReadAsset(file);
    if (svg.find("<svg") == svg.npos || svg.find("</svg>") == svg.npos) {
        throw AssetError(file, "is not an SVG drawing");
    }
    return std::make_shared<Sprite>(Sprite{
        file.stem(), size, [svg = std::move(svg)](glm::ivec2 pixels) { return RasterizeSvg(svg, pixels); }});
}

SpriteRef LoadPictureSprite(const std::filesystem::path& file) {
    std::string bytes = ReadAsset(file);
    if (!IMG_isPNG(StreamOf(bytes).get()) && !IMG_isJPG(StreamOf(bytes).get())) {
        throw AssetError(file, "is neither a PNG nor a JPEG picture");
    }
    Texture texture{file.stem(), [file, bytes = std::move(bytes)] { return Decode(file, bytes); }};
    return std::make_shared<Sprite>(
        Sprite{.name = file.stem(), .texture = std::make_shared<Texture>(std::move(texture))});
}

}  // namespace Platform
