// A small easel for sprites' recipes: shapes, characters and other sprites, laid over each other with smooth
// edges. It is measured in the sprite's own units, from its middle with y down, whatever its pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "platform/text/font.h"
#include "platform/ui/sprite.h"

namespace Content::Ui {

class Artwork {
public:
    // How far a point lies outside a shape; negative inside.
    using Outline = std::function<float(glm::vec2)>;

    Artwork(glm::vec2 size, glm::ivec2 pixels);

    void Fill(const Outline& shape, Base::Color color);
    void Stroke(const Outline& shape, float width, Base::Color color);
    void Wash(const std::function<Base::Color(glm::vec2)>& colorAt);
    // These two are centred on `at`; a character as it would be in a line of text.
    void Write(char32_t character, Platform::Typeface typeface, float em, Base::Color color, float weight = 0,
               glm::vec2 at = glm::vec2(0));
    void Stamp(const Platform::Sprite& mask, float side, Base::Color color, glm::vec2 at = glm::vec2(0));

    Platform::Bitmap Finish() const;

private:
    void Print(glm::ivec2 size, glm::vec2 fromMiddle, Base::Color color,
               const std::function<int(int, int)>& coverage);
    void Blend(glm::ivec2 pixel, Base::Color color);

    glm::ivec2 pixels;
    glm::vec2 pixelsPerUnit;
    std::vector<Base::Color> colors;
};

Artwork::Outline Circle(float radius, glm::vec2 center = glm::vec2(0));
Artwork::Outline RoundedBox(glm::vec2 size, float radius);

// `draw` has the duties of a texture's recipe.
Platform::Sprite Drawing(std::string name, glm::vec2 size, std::function<void(Artwork&)> draw);

}  // namespace Content::Ui
