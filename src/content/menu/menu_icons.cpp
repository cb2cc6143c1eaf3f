/*
 * Draws the menu's icons in code, nearly all of them as a round wooden piece with something on its
 * face. Medallion paints the wood and then calls the function it was given for the face, so the
 * makers of pieces, ranks and icons differ only in that function. A shape is a function from a
 * point to its distance from the outline, negative inside, which is why shapes can be joined with
 * min and cut with max. Points are measured from the middle of the picture, with y growing
 * downwards. MenuIcons gathers the results into the one table that the panels read.
 */
#include "content/menu/menu_icons.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/modelling/painting.h"
#include "content/set/piece_pictures.h"
#include "content/ui/artwork.h"
#include "content/ui/sprites.h"

namespace Content {

using namespace Platform;
using namespace Ui;

namespace {

// The shadow in DrawWood ends 3 beyond this radius around a centre 4 lower, so it reaches 47 + 3 +
// 4 = 54, exactly half of MEDALLION_SIZE. A larger radius would cut it off at the bottom.
constexpr float RADIUS = 47;
constexpr float RING_RADIUS = 38.5f;
constexpr float RING_WIDTH = 2.2f;
constexpr Base::Color UNLIT = Base::Rgb(0x7C6A58);

void DrawWood(Artwork& art) {
    static constexpr Base::Color EDGE = Base::Rgb(0xB98A4E), LIGHT = Base::Rgb(0xFBE9C4),
                                 SHADE = Base::Rgb(0xE6C48A);
    art.Wash([](glm::vec2 at) {
        return Faded(INK, 0.3f * Ramp(RADIUS + 3, RADIUS - 5, glm::distance(at, glm::vec2(0, 4))));
    });
    // The dark disc is 1 wider than the face and sits 2 lower. It shows as a rim 3 thick at the
    // bottom (49 against 46) and is hidden at the top (45 against 46), which gives the piece its
    // thickness.
    art.Fill(Circle(RADIUS, {0, 2}), EDGE);
    art.Fill(Circle(RADIUS - 1), SHADE);
    art.Wash([=](glm::vec2 at) {
        const float onFace = Ramp(RADIUS - 1, RADIUS - 4, glm::length(at));
        // The light is strongest at the upper left, where y + x / 3 is lowest, and `onFace` fades
        // it out between 43 and 46 from the centre so that it doesn't touch the rim.
        return Faded(LIGHT, onFace * Ramp(RADIUS, -RADIUS, at.y + at.x / 3));
    });
}

// The ink of a side's characters and rings, as on the pieces of the set.
Base::Color InkOf(char32_t character) {
    return IsRedCharacter(character) ? CINNABAR : INK;
}

void DrawCharacter(Artwork& art, char32_t character) {
    constexpr float EM = 54, WEIGHT = 0.028f;
    art.Write(character, Typeface::Brush, EM, InkOf(character), WEIGHT);
}

// The name is also the key under which the sprite is shared, so two different faces must not have
// the same one.
SpriteRef Medallion(const std::string& name, std::function<void(Artwork&)> drawFace) {
    return SharedSprite("medallion " + name, [&] {
        return Drawing(name, glm::vec2(MEDALLION_SIZE), [drawFace](Artwork& art) {
            DrawWood(art);
            drawFace(art);
        });
    });
}

SpriteRef Piece(const std::string& name, char32_t character) {
    return Medallion(name, [=](Artwork& art) {
        art.Stroke(Circle(RING_RADIUS), RING_WIDTH, InkOf(character));
        DrawCharacter(art, character);
    });
}

SpriteRef FaceDownPiece() {
    return Medallion("face down", [blossom = IconSprite("blossom")](Artwork& art) {
        art.Fill(Circle(RING_RADIUS + 1), INK);
        art.Stamp(*blossom, 64, GOLD);
    });
}

// The pieces by their worth, from the soldier up, with as many sixths of the ring lit.
SpriteRef Rank(int level) {
    constexpr std::u32string_view PIECES = U"兵相傌炮俥帥";
    constexpr float GAP = 2, WIDTH = 4.5f;
    return Medallion(fmt::format("rank {}", level), [=](Artwork& art) {
        // Six pieces make each part 60 degrees wide, so half of one is 30. The middles lie at 30,
        // 90, 150 degrees and so on, clockwise from the top. `level` must be from 0 to 5, as it
        // also picks the character: 0 lights one part, 5 lights them all.
        const float halfTurn = glm::pi<float>() / PIECES.size();
        for (int part = 0; part < std::ssize(PIECES); ++part) {
            const float angle = static_cast<float>(2 * part + 1) * halfTurn;
            const auto arc = [=, middle = glm::vec2(std::sin(angle), -std::cos(angle))](glm::vec2 at) {
                const float turn =
                    std::abs(std::atan2(at.x * middle.y - at.y * middle.x, glm::dot(at, middle)));
                // The first term is the distance from the band of the ring, the second the
                // distance along it past the end of the part. Adding GAP stops each part 2 short
                // of its end, which leaves 4 between neighbours.
                return std::max(std::abs(glm::length(at) - RING_RADIUS) - WIDTH / 2,
                                (turn - halfTurn) * RING_RADIUS + GAP);
            };
            art.Fill(arc, part <= level ? CINNABAR : Faded(UNLIT, 0.28f));
        }
        DrawCharacter(art, PIECES[level]);
    });
}

// Red and black chasing each other round, as yin and yang do.
SpriteRef TakingTurns() {
    return Medallion("taking turns", [](Artwork& art) {
        constexpr float HALF = (RING_RADIUS + 1) / 2;
        const auto whole = Circle(2 * HALF), upper = Circle(HALF, {0, -HALF}),
                   lower = Circle(HALF, {0, HALF});
        art.Fill(whole, INK);
        art.Fill(
            [&](glm::vec2 at) {
                // Red is the left half plus the upper circle, less the lower one. The point (5,
                // -19.75) is on the right but inside the upper circle, so it is red. The point
                // (-5, 19.75) is on the left but inside the lower circle, so it stays ink.
                return std::max({whole(at), std::min(at.x, upper(at)), -lower(at)});
            },
            CINNABAR);
        art.Fill(Circle(HALF / 3.5f, {0, -HALF}), PARCHMENT);
        art.Fill(Circle(HALF / 3.5f, {0, HALF}), PARCHMENT);
    });
}

}  // namespace

// `lit` is part of the name because the two states differ in colour and need a sprite each.
SpriteRef IconMedallion(const std::string& icon, bool lit) {
    return Medallion(fmt::format("{} {}", icon, lit), [lit, mask = IconSprite(icon)](Artwork& art) {
        art.Stroke(Circle(RING_RADIUS), RING_WIDTH, lit ? CINNABAR : UNLIT);
        art.Stamp(*mask, 52, lit ? CINNABAR : UNLIT);
    });
}

SpriteRef TickSprite() {
    return SharedSprite("tick", [] {
        // The paper disc leaves half a unit to the edge of the picture, and shows as a rim 2 wide
        // around the cinnabar.
        return Drawing("tick", glm::vec2(44), [check = IconSprite("check")](Artwork& art) {
            art.Fill(Circle(21.5f), PAPER);
            art.Fill(Circle(19.5f), CINNABAR);
            art.Stamp(*check, 28, PAPER);
        });
    });
}

App::Data::MenuIconResources MenuIcons() {
    return {.icGameModeClassic = Piece("classic", U'象'),
            .icGameModeDarkchess = FaceDownPiece(),
            .icOpponentComputer = IconMedallion("computer"),
            .icOpponentHuman = IconMedallion("people"),
            .icDifficulties = {Rank(0), Rank(1), Rank(2), Rank(3), Rank(4), Rank(5)},
            .icPieceColorRed = Piece("red general", U'帥'),
            .icPieceColorBlack = Piece("black general", U'將'),
            .icGoFirstAlternative = TakingTurns(),
            .icSoundOn = IconMedallion("sound"),
            .icSoundOff = IconMedallion("sound_off", false),
            .icMoveIdeaOn = IconMedallion("idea"),
            .icMoveIdeaOff = IconMedallion("idea_off", false),
            .icAbstractOn = IconMedallion("check"),
            .icAbstractOff = IconMedallion("close", false)};
}

}  // namespace Content
