// Keeps a long row of captured pieces beside the board, where the camera has room for it: a piece whose place
// lies beyond the board's end is shown as far back from that end, on top of the piece that lies there.
//
// It sits on an object between a piece and its body, and shifts that by the piece's place alone, so a piece
// in flight passes smoothly into and out of the fold.
#pragma once

#include "platform/scene/component.h"

namespace App::Components {

class RowFold : public Platform::Component {
public:
    float halfLength = 0;   // In the board's frame: the row's last place on the table, at either end.
    float step = 1;         // From one place to the next.
    float pieceHeight = 0;  // In the piece's own units.

private:
    void Update() override;
};

}  // namespace App::Components
