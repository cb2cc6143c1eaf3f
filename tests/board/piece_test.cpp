/*
 * Checks a board piece and its marker as scene objects: the fixture spawns the behaviour under
 * test beside a sprite renderer, and the tests call it, let simulated time run and read the result
 * off the renderer.
 */
#include <gmock/gmock.h>

#include "board/piece_behavior.h"
#include "board/piece_marker.h"
#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using namespace Sanqo::Components;

struct FlatPiece : Testing::RuntimeTest {
    template <class T>
    T& SpriteWith() {
        return Spawn([](SceneObject& object) {
                   object.Add<T>();
                   object.Add<SpriteRenderer>();
               })
            .template Get<T>();
    }
};

TEST_F(FlatPiece, IsOnTopUntilItIsSetDownAndMayBeSilent) {
    auto& piece = SpriteWith<PieceBehavior>();
    piece.TopSortingOrder();
    EXPECT_EQ(piece.SpriteView->sortingOrder, 5);
    piece.SetBoardPos({2, 7});
    piece.PlayMoveSound();
    EXPECT_EQ(piece.SpriteView->sortingOrder, 4);
    EXPECT_EQ(piece.BoardPos().Notation(), "h2");
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(FlatPiece, MarkerTwinklesToTheOppositeAndBack) {
    auto& marker = SpriteWith<PieceMarker>();
    for (const bool on : {false, true}) {
        marker.Toggle(on);
        marker.Twinkle();
        // A blink lasts half a second: with the marker on, the alpha goes from 1 to 0 and back to
        // exactly 1, while isOn keeps what Toggle set.
        Run(0.25f);
        EXPECT_NEAR(marker.SpriteView->color.a, on ? 0 : 1, 1e-4);
        Run(0.25f);
        EXPECT_EQ(marker.SpriteView->color.a, on ? 1 : 0);
        EXPECT_EQ(marker.isOn, on);
    }
}

TEST_F(FlatPiece, MarkerStaysHiddenWhenToggledOffInMidBlink) {
    auto& marker = SpriteWith<PieceMarker>();
    marker.Toggle(true);
    marker.Twinkle();
    Run(0.1f);
    // Neither this blink nor the one it interrupts may bring the alpha back after Toggle(false).
    marker.Twinkle();
    marker.Toggle(false);
    Run(1);
    EXPECT_EQ(marker.SpriteView->color.a, 0);
}

}  // namespace
