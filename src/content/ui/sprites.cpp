/*
 * Makes white sprites from drawn shapes and SVG files, and shares them by name through one shelf
 * kept by the Runtime. The makers go through SharedSprite, which runs a recipe when the name has
 * no sprite yet. A name therefore has to spell out whatever parameters change the picture.
 */
#include "content/ui/sprites.h"

#include <fmt/core.h>

#include <map>

#include "content/modelling/painting.h"
#include "content/ui/artwork.h"
#include "platform/scene/runtime.h"

namespace Content::Ui {

using namespace Platform;

namespace {

struct SpriteShelf {
    std::map<std::string, SpriteRef> byName;
};

Sprite Svg(const std::string& name, float size) {
    return *LoadSvgSprite(Runtime::Current().application.assetFolder / "icons" / (name + ".svg"),
                          glm::vec2(size));
}

// `draw` gets the side of the square that it is to fill, of which only a sliver in the middle stretches.
SpriteRef Sliced(const std::string& name, float border, bool hollow,
                 const std::function<void(Artwork&, float side)>& draw) {
    return SharedSprite(name, [&] {
        // Radius 14 gives a side of 32: two borders of 14, and 4 in between to stretch.
        const float side = 2 * border + 4;
        Sprite sprite = Drawing(name, glm::vec2(side), [draw, side](Artwork& art) { draw(art, side); });
        sprite.border = border;
        sprite.hollow = hollow;
        return sprite;
    });
}

}  // namespace

SpriteRef SharedSprite(const std::string& name, const std::function<Sprite()>& make) {
    // A map keeps its references valid when it grows, so `make` may itself ask for another name.
    // If `make` throws, the entry stays empty and the next call tries again.
    SpriteRef& sprite = Runtime::Current().Shared<SpriteShelf>().byName[name];
    if (!sprite) sprite = std::make_shared<Sprite>(make());
    return sprite;
}

SpriteRef IconSprite(const std::string& name, float size) {
    return SharedSprite(fmt::format("{} {}", name, size), [&] { return Svg(name, size); });
}

SpriteRef BoxSprite(float radius) {
    return Sliced(fmt::format("box {}", radius), radius, false, [=](Artwork& art, float side) {
        art.Fill(RoundedBox(glm::vec2(side), radius), Base::WHITE);
    });
}

SpriteRef OutlineSprite(float radius, float width) {
    return Sliced(fmt::format("outline {} {}", radius, width), radius, true, [=](Artwork& art, float side) {
        // Half the width is taken off all round, so the outer edge of the line meets the sprite's:
        // radius 14 and width 1.5 give a box of 30.5 with radius 13.25.
        art.Stroke(RoundedBox(glm::vec2(side - width), radius - width / 2), width, Base::WHITE);
    });
}

SpriteRef ShadowSprite(float radius, float blur) {
    return Sliced(fmt::format("shadow {} {}", radius, blur), radius + blur, false,
                  [=](Artwork& art, float side) {
                      art.Wash([blur, side, box = RoundedBox(glm::vec2(side), radius + blur)](glm::vec2 at) {
                          // The fade may go no deeper than the middle, or it would not reach full
                          // strength: radius 14 and blur 32 give a side of 96, so 48 is used
                          // rather than 64.
                          const float depth = Ramp(0, -std::min(2 * blur, side / 2), box(at));
                          return Faded(Base::WHITE, depth * depth);
                      });
                  });
}

SpriteRef FrameSprite() {
    return SharedSprite("frame", [] {
        Sprite frame = Svg("frame", 96);
        frame.border = 32;
        frame.hollow = true;
        return frame;
    });
}

SpriteRef GradientSprite(glm::vec2 side) {
    const std::string name = fmt::format("gradient {} {}", side.x, side.y);
    return SharedSprite(name, [&] {
        // Smooth enough to be stretched, so it need not be painted at the size of the screen.
        constexpr glm::ivec2 PIXELS(128);
        // Artwork has y down, hence the -2: TOP becomes (0, -1), and the dot product is 1 along
        // the top edge and -1 along the bottom.
        const glm::vec2 way = (side - CENTER) * glm::vec2(2, -2);
        const Sprite ramp = Drawing(name, glm::vec2(2), [way](Artwork& art) {
            art.Wash([way](glm::vec2 at) { return Faded(Base::WHITE, Ramp(-1, 1, glm::dot(at, way))); });
        });
        const Texture texture{name, [ramp, PIXELS] { return ramp.paint(PIXELS); }, false, false};
        return Sprite{.name = name, .size = PIXELS, .texture = std::make_shared<Texture>(texture)};
    });
}

}  // namespace Content::Ui
