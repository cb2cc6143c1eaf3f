// How a board tells its owner what became of a move. Every move begins, and then either completes or fails.
#pragma once

#include <string_view>

#include "rules/enums.h"

namespace Sanqo::Components {

class IBoardListener {
public:
    // The board is busy from here until the move completes or fails.
    virtual void OnPieceMoveBegin() = 0;
    // Made on the model and shown to its end. A move that turned a piece over carries its letter.
    virtual void OnPieceMoveComplete(std::string_view move) = 0;
    // Refused by the rules; nothing has moved.
    virtual void OnPieceMoveFailed(std::string_view causeMsg) = 0;

    // These two come in the course of a move, and only from the three-dimensional board.
    virtual void OnPieceCaptured(Core::PieceColor capturedColor) = 0;
    virtual void OnChecked(Core::PieceColor checkedTeam) = 0;

protected:
    ~IBoardListener() = default;
};

}  // namespace Sanqo::Components
