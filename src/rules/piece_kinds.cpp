/*
 * Creates the piece class that belongs to a kind, for callers that know the kind just at run time.
 */
#include "rules/piece_kinds.h"

#include <stdexcept>

namespace Sanqo::Core {

PiecePtr MakePiece(PieceKind kind, PieceColor color) {
    switch (kind) {
        case PieceKind::Rook: return std::make_shared<Rook>(color);
        case PieceKind::Horse: return std::make_shared<Horse>(color);
        case PieceKind::Elephant: return std::make_shared<Elephant>(color);
        case PieceKind::Advisor: return std::make_shared<Advisor>(color);
        case PieceKind::General: return std::make_shared<General>(color);
        case PieceKind::Cannon: return std::make_shared<Cannon>(color);
        case PieceKind::Soldier: return std::make_shared<Soldier>(color);
    }
    // The switch covers the declared kinds, so this catches a number cast from elsewhere instead
    // of returning a null piece.
    throw std::out_of_range("No such kind of piece");
}

}  // namespace Sanqo::Core
