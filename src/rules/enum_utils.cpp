/*
 * Finds the PieceEnum of a FEN letter or of a piece.
 */
#include "rules/enum_utils.h"

#include "rules/ascii.h"
#include "rules/notation_utils.h"
#include "rules/piece.h"

namespace Sanqo::Core {

PieceEnum EnumUtils::PieceEnumFromChar(char pieceChar) {
    const char letter = Ascii::ToLower(pieceChar);
    // The index found is cast to the kind, so PIECE_LETTERS must keep the order of PieceKind.
    const std::size_t kind = NotationUtils::PIECE_LETTERS.find(letter);
    if (kind == std::string_view::npos) return PieceEnum::None;
    // Lower-casing leaves 'r' as it is, hence Black, but changes 'R', hence Red.
    return PieceEnumOf(letter == pieceChar ? PieceColor::Black : PieceColor::Red,
                       static_cast<PieceKind>(kind));
}

PieceEnum EnumUtils::PieceEnumFromPiece(const Piece* piece) {
    const std::optional<PieceKind> kind = piece ? piece->Kind() : std::nullopt;
    return kind ? PieceEnumOf(piece->Color(), *kind) : PieceEnum::None;
}

}  // namespace Sanqo::Core
