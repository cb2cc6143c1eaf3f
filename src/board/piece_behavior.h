// One piece on a flat board: a sprite that knows its colour and its square.
#pragma once

#include "platform/audio/sound_player.h"
#include "platform/render/sprite_renderer.h"
#include "rules/board_pos.h"
#include "rules/enums.h"

namespace Sanqo::Components {

class PieceBehavior : public Platform::Component {
public:
    static constexpr int SORTING_ORDER_PIECE_DEFAULT = 4;
    static constexpr int SORTING_ORDER_TOP = 5;  // A moving piece passes over the others.

    // Sets the piece down: it is drawn among the resting pieces again.
    void SetBoardPos(Core::BoardPos boardPos);
    void TopSortingOrder() { SetSortingOrder(SORTING_ORDER_TOP); }
    void SetSortingOrder(int order) { SpriteView->sortingOrder = order; }

    Core::BoardPos BoardPos() const { return mBoardPos; }
    Core::PieceColor Color() const { return color; }

    void PlayMoveSound();
    void SelfDestroy();

    Core::PieceColor color = Core::PieceColor::Red;
    // Both are found on the piece's own object. It may be without a sound.
    Platform::Handle<Platform::SpriteRenderer> SpriteView;
    Platform::Handle<Platform::SoundPlayer> SoundPlayer;

protected:
    void Awake() override;

private:
    Core::BoardPos mBoardPos;
};

}  // namespace Sanqo::Components
