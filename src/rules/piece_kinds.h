// The seven kinds of piece.
#pragma once

#include "rules/movement_rules.h"
#include "rules/piece.h"

namespace Sanqo::Core {

// Any distance along a row or a column.
class Rook : public Piece {
public:
    explicit Rook(PieceColor color) : Piece(color, PieceKind::Rook) {}
};

// One step straight, then one diagonally outwards.
class Horse : public Piece {
public:
    explicit Horse(PieceColor color) : Piece(color, PieceKind::Horse) {}
};

// Two steps along a diagonal, on its own side of the river.
class Elephant : public Piece {
public:
    explicit Elephant(PieceColor color) : Piece(color, PieceKind::Elephant) {}
    bool IsValidArea(int /*column*/, int row) const override { return InOwnHalf(Color(), row); }
};

// One diagonal step, within the palace.
class Advisor : public Piece {
public:
    explicit Advisor(PieceColor color) : Piece(color, PieceKind::Advisor) {}
    bool IsValidArea(int column, int row) const override { return InPalace(Color(), column, row); }
};

// One straight step, within the palace.
class General : public Piece {
public:
    explicit General(PieceColor color) : Piece(color, PieceKind::General) {}
    bool IsValidArea(int column, int row) const override { return InPalace(Color(), column, row); }
};

// As the rook; the screen that it needs for a capture is the board's business.
class Cannon : public Piece {
public:
    explicit Cannon(PieceColor color) : Piece(color, PieceKind::Cannon) {}
};

// One step forward and, once across the river, one step sideways.
class Soldier : public Piece {
public:
    explicit Soldier(PieceColor color) : Piece(color, PieceKind::Soldier) {}
};

PiecePtr MakePiece(PieceKind kind, PieceColor color);

}  // namespace Sanqo::Core
