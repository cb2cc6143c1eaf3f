// The pixels of the characters and sprites that have been shown, packed into a few textures so that a whole
// screen takes a few draw calls.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "base/maths.h"
#include "platform/text/font.h"
#include "platform/ui/sprite.h"

namespace Platform {

// A part of a texture. `uv.min` belongs to the bottom left corner.
struct Region {
    TextureRef texture;
    Base::Rect uv{{0, 1}, {1, 0}};
};

class Atlas {
public:
    // Characters are placed to this fraction of a pixel.
    static constexpr int SUBPIXELS = 3;

    struct Character {
        Region region;
        Base::Rect ink;  // In pixels from the pen.
    };

    const Region& Find(const SpriteRef& sprite, glm::ivec2 size);
    const Character& Find(const Font& font, char32_t character, float size, float weight, int subpixel);

    // Around the lookups of one frame. When the atlas has grown too big, as it does while a window is being
    // resized, it starts afresh.
    void BeginFrame();
    void EndFrame();

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        Bitmap pixels;
        glm::ivec2 pen{0};
        int shelfHeight = 0;
        bool changed = false;
    };

    Region Add(const Bitmap& bitmap);
    Region AddAlone(Texture texture, glm::ivec2 size);
    Page& PageWithRoom(glm::ivec2 size);

    std::vector<Page> pages;
    std::map<std::tuple<SpriteRef, int, int>, Region> sprites;
    std::map<std::tuple<const Font*, char32_t, float, float, int>, Character> characters;
    std::int64_t pixelsHeld = 0;
};

}  // namespace Platform
