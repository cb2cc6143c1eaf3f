#include "platform/ui/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "platform/storage/assets.h"

namespace Platform {
namespace {

// The drawing keeps its shape and is centred.
Bitmap RasterizeSvg(const std::string& svg, glm::ivec2 size) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y), SDL_FreeSurface);

    Bitmap bitmap(size);
    if (!surface) return bitmap;
    const glm::ivec2 drawn = glm::min(size, {surface->w, surface->h});
    const glm::ivec2 corner = (size - drawn) / 2;
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < drawn.y; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.At(corner.x, corner.y + y), row, drawn.x * sizeof(Bitmap::Pixel));
    }
    return bitmap;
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

}  // namespace Platform
