// Conversions to and from PieceEnum, which is a colour and a kind in one value.
#pragma once

#include <optional>

#include "rules/enums.h"

namespace Sanqo::Core {

class Piece;

struct EnumUtils {
    static constexpr PieceEnum PieceEnumOf(PieceColor color, PieceKind kind) {
        const PieceEnum rook = color == PieceColor::Black ? PieceEnum::BlackRook : PieceEnum::RedRook;
        return static_cast<PieceEnum>(static_cast<int>(rook) + static_cast<int>(kind));
    }

    // None counts as Red.
    static constexpr PieceColor PieceColorFromPieceEnum(PieceEnum pieceEnum) {
        return pieceEnum >= PieceEnum::BlackRook ? PieceColor::Black : PieceColor::Red;
    }

    static constexpr std::optional<PieceKind> PieceKindFromPieceEnum(PieceEnum pieceEnum) {
        if (pieceEnum < PieceEnum::RedRook || pieceEnum > PieceEnum::BlackSoldier) return std::nullopt;
        return static_cast<PieceKind>((static_cast<int>(pieceEnum) - 1) % PIECE_KIND_COUNT);
    }

    // None for anything but a FEN piece letter.
    static PieceEnum PieceEnumFromChar(char pieceChar);
    // None for no piece, and for one that lies face down.
    static PieceEnum PieceEnumFromPiece(const Piece* piece);
};

}  // namespace Sanqo::Core
