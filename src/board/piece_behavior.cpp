/*
 * Draws and sounds one piece through components that Awake looks up on its object, so Awake has to
 * run before SetBoardPos, which writes to the sprite.
 */
#include "board/piece_behavior.h"

#include "platform/scene/scene_object.h"

namespace Sanqo::Components {

void PieceBehavior::Awake() {
    SpriteView = Object().Find<Platform::SpriteRenderer>();
    SoundPlayer = Object().Find<Platform::SoundPlayer>();
}

void PieceBehavior::SetBoardPos(Core::BoardPos boardPos) {
    mBoardPos = boardPos;
    SetSortingOrder(SORTING_ORDER_PIECE_DEFAULT);
}

void PieceBehavior::PlayMoveSound() {
    if (SoundPlayer) SoundPlayer->Play();
}

void PieceBehavior::SelfDestroy() {
    Object().Destroy();
}

}  // namespace Sanqo::Components
