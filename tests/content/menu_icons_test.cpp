/*
 * Paints menu icons at their own size and counts the red and black pixels near the centre, so an
 * icon drawn in the wrong side's ink fails. A red icon needs more than 200 red pixels and not one
 * black, and the black ones the reverse.
 */
#include "content/menu/menu_icons.h"

#include "harness/runtime_test.h"

namespace Testing {
namespace {

using Platform::Bitmap;

struct Inks {
    int red = 0;
    int black = 0;
};

// Counts the inked pixels inside the ring, where the character is written.
Inks InksOfTheCharacter(const Platform::SpriteRef& sprite) {
    const Bitmap bitmap = sprite->paint(glm::ivec2(sprite->size));
    const glm::vec2 middle = glm::vec2(bitmap.size) / 2.0f;
    Inks inks;
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // The half pixel moves the sample to the pixel's centre; anything further than 30
            // pixels from the middle adds to neither count.
            if (glm::distance(glm::vec2(x, y) + 0.5f, middle) > 30) continue;
            const glm::ivec4 pixel = bitmap.At(x, y);
            if (pixel.a < 200) continue;
            // Red needs r above 140 and black r below 80, so a blend such as (110, 40, 40) counts
            // as neither. That gap lets the tests demand exactly zero of the other ink.
            if (pixel.r > 140 && pixel.g < 90) ++inks.red;
            if (pixel.r < 80 && pixel.g < 80) ++inks.black;
        }
    }
    return inks;
}

using MenuIconsTest = RuntimeTest;

TEST_F(MenuIconsTest, EachSidesCharactersWearTheirSidesInk) {
    const auto icons = Content::MenuIcons();
    std::vector<std::pair<std::string, Platform::SpriteRef>> red{{"red general", icons.icPieceColorRed}};
    for (std::size_t level = 0; level < icons.icDifficulties.size(); ++level)
        red.emplace_back("difficulty " + std::to_string(level), icons.icDifficulties[level]);
    for (const auto& [name, sprite] : red) {
        SCOPED_TRACE(name);
        const Inks inks = InksOfTheCharacter(sprite);
        EXPECT_GT(inks.red, 200);
        EXPECT_EQ(inks.black, 0);
    }
    for (const auto& sprite : {icons.icPieceColorBlack, icons.icGameModeClassic}) {
        SCOPED_TRACE(sprite->name);
        const Inks inks = InksOfTheCharacter(sprite);
        EXPECT_GT(inks.black, 200);
        EXPECT_EQ(inks.red, 0);
    }
}

}  // namespace
}  // namespace Testing
