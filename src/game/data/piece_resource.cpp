/*
 * Finds a piece's mesh by turning its colour and kind, or the lack of a kind, into a slot of
 * PieceMeshes.
 */
#include "game/data/piece_resource.h"

#include "rules/enum_utils.h"

namespace App::Data {

using namespace Sanqo::Core;

int PieceResource::FaceSlot(PieceColor color, std::optional<PieceKind> kind) {
    constexpr std::array<int, PIECE_KIND_COUNT> BLACK_SLOT_BY_KIND{6, 5, 3, 0, 4, 1, 7};
    // Red's faces repeat Black's order, so one offset, 10 - 2 = 8, serves them all: Black's slot 6
    // becomes Red's 14.
    constexpr int RED_OFFSET = DARK_RED_PIECE_INDEX - DARK_BLACK_PIECE_INDEX;

    const int slot = kind ? BLACK_SLOT_BY_KIND[static_cast<int>(*kind)] : DARK_BLACK_PIECE_INDEX;
    return color == PieceColor::Red ? slot + RED_OFFSET : slot;
}

Platform::MeshRef PieceResource::GetPieceMesh(PieceEnum pieceEnum) const {
    const std::optional<PieceKind> kind = EnumUtils::PieceKindFromPieceEnum(pieceEnum);
    return kind ? PieceMeshes[FaceSlot(EnumUtils::PieceColorFromPieceEnum(pieceEnum), kind)] : nullptr;
}

Platform::MeshRef PieceResource::GetDarkPieceMesh(PieceColor color) const {
    return PieceMeshes[FaceSlot(color, std::nullopt)];
}

}  // namespace App::Data
