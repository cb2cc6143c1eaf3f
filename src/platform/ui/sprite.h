// A picture for the interface. Most are recipes, run at the very size in pixels at which they are shown, so
// they are sharp on any screen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace Platform {

struct Sprite {
    std::string name;
    glm::vec2 size{0};  // Its natural size, in canvas units.
    // Has the duties of a texture's recipe.
    std::function<Bitmap(glm::ivec2 pixels)> paint;
    // Above 0 the sprite is sliced: this much of each edge keeps its size while the rest stretches.
    float border = 0;
    bool hollow = false;  // There is nothing to draw inside the border.
    TextureRef texture;   // Shown in place of a recipe, for a picture that has one resolution only.
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Named after the file's stem. Throws AssetError for a file that is missing or no SVG.
SpriteRef LoadSvgSprite(const std::filesystem::path& file, glm::vec2 size);
// A PNG or JPEG, decoded when it is first drawn; it has no natural size. Throws AssetError for any other
// file.
SpriteRef LoadPictureSprite(const std::filesystem::path& file);

}  // namespace Platform
