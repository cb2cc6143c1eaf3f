#include "game/data/piece_resource.h"

#include "rules/enum_utils.h"

namespace App::Data {

using namespace Sanqo::Core;

Platform::MeshRef PieceResource::GetPieceMesh(PieceEnum pieceEnum) const {
    constexpr std::array<int, PIECE_KIND_COUNT> BLACK_SLOT_BY_KIND{6, 5, 3, 0, 4, 1, 7};
    constexpr int RED_OFFSET = DARK_RED_PIECE_INDEX - DARK_BLACK_PIECE_INDEX;

    const std::optional<PieceKind> kind = EnumUtils::PieceKindFromPieceEnum(pieceEnum);
    if (!kind) return nullptr;
    const bool red = EnumUtils::PieceColorFromPieceEnum(pieceEnum) == PieceColor::Red;
    return PieceMeshes[BLACK_SLOT_BY_KIND[static_cast<int>(*kind)] + (red ? RED_OFFSET : 0)];
}

Platform::MeshRef PieceResource::GetDarkPieceMesh(PieceColor color) const {
    return PieceMeshes[color == PieceColor::Black ? DARK_BLACK_PIECE_INDEX : DARK_RED_PIECE_INDEX];
}

}  // namespace App::Data
