/*
 * Draws the board and pieces and judges the result by its pixels. Most checks look straight down
 * and measure what share of a small square is red or dark, so a picture must be in the frame
 * before it is measured. The same spots are tried on the rendered board and on the painted one.
 * Another test compares a partly redrawn frame with a full one, and the last compares the painted
 * faces with each other.
 */
#include "content/set/chess_set.h"

#include <set>

#include "content/set/board_picture.h"
#include "content/set/dimensions.h"
#include "content/set/piece_pictures.h"
#include "platform/render/capture.h"
#include "platform/render/highlight.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Content;
using Platform::Bitmap;

bool IsRed(glm::ivec3 color) {
    return color.r > 110 && color.g < 60;
}

// Red below 110 here and above 110 in IsRed means that no pixel counts as both.
bool IsDark(glm::ivec3 color) {
    return color.r < 110 && color.g < 75;
}

// Looks straight down on the board with Red at the bottom, a hundred pixels to the square.
class ChessSetTest : public RenderTest {
protected:
    static constexpr int PIXELS_PER_SQUARE = 100;

    // At a hundred pixels to the square this shows 9.8 by 10.8 squares. The points reach 4 across
    // and 4.5 along from the centre, which leaves 0.9 of a square around them.
    ChessSetTest() : RenderTest({980, 1080}) {
        camera.orthographic = true;
        camera.orthographicSize = BOARD_HALF_LENGTH;
        camera.Object().local = {.position = {0, 1, 0}, .rotation = Base::FromEuler({90, 0, 0})};
        AddBoardVisuals(Root());
    }

    // The share of the pixels in a square of that side that pass the test. All lengths are in squares.
    float Share(bool (*test)(glm::ivec3), glm::vec2 center, float side) const {
        const glm::ivec2 middle = camera.WorldToScreenPoint(glm::vec3(center.x, 0, center.y) * SQUARE);
        // Half the side in pixels: a side of 0.04 gives 2, so the loops run from -2 to 1 and visit
        // 4 x 4 = 16 pixels, the 4 * reach * reach of the divisor.
        const int reach = Base::RoundToEven(side * PIXELS_PER_SQUARE / 2);
        float passed = 0;
        for (int y = -reach; y < reach; ++y) {
            for (int x = -reach; x < reach; ++x) passed += test(Pixel(middle + glm::ivec2(x, y))) ? 1 : 0;
        }
        return passed / static_cast<float>(4 * reach * reach);
    }
};

TEST_F(ChessSetTest, TheBoardAndItsFlatPictureAreRuledAsTheGameDemands) {
    struct Spot {
        const char* what;
        // Measured in squares from the middle of the river, with Red's side negative. Files fall
        // on whole numbers and ranks on halves, so the cannon's mark at (3.18, -2.425) lies just
        // beside the point (3, -2.5).
        glm::vec2 at;
        bool inked;
    };
    const std::vector<Spot> spots{
        {"a file", {1, 1}, true},
        {"an inner file in the river", {0, 0}, false},
        {"an outer file in the river", {-4, 0}, true},
        {"the river's bank", {0.5f, -0.5f}, true},
        {"Red's palace", {0.5f, -4}, true},
        {"Black's palace", {-0.5f, 3}, true},
        {"beside a palace", {1.5f, 3}, false},
        {"a cannon's mark", {3.18f, -2.425f}, true},
        {"a soldier's mark", {3.82f, 1.575f}, true},
        {"the outer half of that mark", {4.22f, 1.575f}, false},
        {"a plain point", {1.18f, 1.575f}, false},
    };
    Draw();
    // The list holds a copy of the rendered frame, since the loop overwrites the frame itself.
    for (const Bitmap& picture : {Bitmap(frame), PaintBoard(PIXELS_PER_SQUARE)}) {
        // Spots are turned into pixels through the camera, which fits the painted picture only if
        // its size is the same.
        ASSERT_EQ(picture.size, frame.size);
        frame = picture;
        for (const Spot& spot : spots) EXPECT_EQ(Share(IsDark, spot.at, 0.04f) > 0, spot.inked) << spot.what;
        for (const float x : {-2.5f, -1.5f, 1.5f, 2.5f})
            EXPECT_GT(Share(IsDark, {x, 0}, 0.8f), 0.1f) << "the river's words";
    }
}

TEST_F(ChessSetTest, PiecesShowTheirCharactersInTheirSidesColour) {
    AddOpeningPieces(Root());
    Draw();
    for (int file = -4; file <= 4; ++file) {
        EXPECT_GT(Share(IsRed, {file, -4.5f}, 0.5f), 0.15f) << file;
        EXPECT_GT(Share(IsDark, {file, 4.5f}, 0.5f), 0.15f) << file;
        // The red test must find nothing on Black's pieces, so a set painted in one colour fails.
        EXPECT_EQ(Share(IsRed, {file, 4.5f}, 0.5f), 0) << file;
    }
}

TEST_F(ChessSetTest, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAll) {
    camera.orthographic = false;
    camera.Object().local = {.position = {0, 0.8f, -0.7f}, .rotation = Base::FromEuler({50, 0, 0})};
    AddOpeningPieces(Root());
    const auto& pieces = Root().FindNamed("RedPieces")->Children();
    auto& highlight = pieces[4]->Add<Platform::Highlight>();
    highlight.highlighted = true;
    // The first drawing has no earlier picture to build on, so its count is the measure for the
    // later ones.
    const std::size_t allTriangles = Draw().triangles;

    const std::vector<std::function<void()>> changes{
        [&] { pieces[4]->local.position += glm::vec3(0.02f, 0.08f, 0.1f); },
        [&] { highlight.overlay = 0.5f; },
        [&] { pieces[3]->local.scale *= 1.4f; },
        [&] { pieces[8]->SetActive(false); },
    };
    // The changes pile up: each is made on top of those before it.
    for (const auto& change : changes) {
        change();
        // Proves that part of the picture was reused. Without this, drawing everything each time
        // would pass the comparison below.
        EXPECT_LT(Draw().triangles, allTriangles * 2 / 3);
        // Copied because the second Draw replaces the frame.
        const Bitmap patched = frame;
        Platform::Cubemap other{.size = 1};
        ASSERT_TRUE(RenderToCubemap(camera, other));  // Displaces the kept picture.
        Draw();
        EXPECT_TRUE(patched.pixels == frame.pixels) << "change " << &change - changes.data();
    }
}

TEST(PiecePictures, NoTwoFacesAreAlike) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int face = 0; face < FACE_COUNT; ++face) {
        std::vector<std::uint8_t> reds;
        // Red values alone are compared, so two faces that differ just in green or blue count as
        // alike.
        for (const Bitmap::Pixel& pixel : PaintPiece(face, 32).pixels) reds.push_back(pixel.r);
        EXPECT_TRUE(seen.insert(reds).second) << face;
    }
}

}  // namespace
}  // namespace Testing
