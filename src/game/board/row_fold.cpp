/*
 * Shifts its object each frame by how far the parent piece's place lies past the row's limit.
 */
#include "game/board/row_fold.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"

namespace App::Components {

void RowFold::Update() {
    const Platform::Transform& piece = Object().Parent()->local;
    const float beyond = std::max(std::abs(piece.position.z) - halfLength, 0.0f);
    // With halfLength 4, a piece at z = 5 is 1 beyond and moves back 2, to 3. Dividing by the
    // scale gives the piece's own units.
    const float back = std::copysign(2 * beyond, piece.position.z);
    Object().local.position = {0, pieceHeight * Base::Clamp01(beyond / step), -back / piece.scale.z};
}

}  // namespace App::Components
