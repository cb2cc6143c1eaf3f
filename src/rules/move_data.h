// One made move, kept so that it can be taken back. It is expired while empty and once it has been undone.
#pragma once

#include <utility>

#include "rules/board_pos.h"
#include "rules/piece.h"

namespace Sanqo::Core {

class MoveData {
public:
    void SetData(int fromCol, int fromRow, int toCol, int toRow, PiecePtr movePiece, PiecePtr capturedPiece) {
        from = {fromRow, fromCol};
        to = {toRow, toCol};
        moved = std::move(movePiece);
        captured = std::move(capturedPiece);
        isExpired = false;
    }
    void ClearData() { *this = {}; }

    BoardPos From() const { return from; }
    BoardPos To() const { return to; }
    int FromCol() const { return from.column; }
    int FromRow() const { return from.row; }
    int ToCol() const { return to.column; }
    int ToRow() const { return to.row; }

    // The piece as it was before the move: still face down, if the move turned it over.
    const PiecePtr& MovePiece() const { return moved; }
    const PiecePtr& CapturedPiece() const { return captured; }

    bool IsExpired() const { return isExpired; }
    void SetExpired(bool expired) { isExpired = expired; }

private:
    BoardPos from;
    BoardPos to;
    PiecePtr moved;
    PiecePtr captured;
    bool isExpired = true;
};

}  // namespace Sanqo::Core
