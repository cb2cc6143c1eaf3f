// The pieces that only the dark game has.
#pragma once

#include <utility>

#include "rules/piece_kinds.h"

namespace Darkchess::Models {

// A face-down piece. It moves, is blocked and gives check as the kind on whose start square it was dealt.
class DarkPiece final : public Sanqo::Core::Piece {
public:
    static constexpr const char* LETTER = "D";

    DarkPiece(Sanqo::Core::PiecePtr initAsPiece, Sanqo::Core::PiecePtr actualPiece)
        : Piece(initAsPiece->Color(), initAsPiece->MovesAs()),
          InitAsPiece(std::move(initAsPiece)),
          ActualPiece(std::move(actualPiece)) {}

    // The piece as a DarkPiece; null for one that lies face up, and for none.
    static const DarkPiece* From(const Sanqo::Core::PiecePtr& piece) {
        return dynamic_cast<const DarkPiece*>(piece.get());
    }

    std::optional<Sanqo::Core::PieceKind> Kind() const override { return std::nullopt; }
    const Piece& Identity() const override { return *ActualPiece; }
    std::string_view ClassName() const override { return "DarkPiece"; }
    std::string Letter() const override { return LETTER; }
    bool IsValidArea(int column, int row) const override { return InitAsPiece->IsValidArea(column, row); }

    const Sanqo::Core::PiecePtr InitAsPiece;
    // Takes this piece's place on the board when it first moves.
    const Sanqo::Core::PiecePtr ActualPiece;
};

// An adviser can be turned up anywhere, so no palace confines it.
class DarkAdvisor final : public Sanqo::Core::Advisor {
public:
    using Advisor::Advisor;

    std::string_view ClassName() const override { return "DarkAdvisor"; }
    bool IsValidArea(int /*column*/, int /*row*/) const override { return true; }
};

// Nor does the river stop an elephant.
class DarkElephant final : public Sanqo::Core::Elephant {
public:
    using Elephant::Elephant;

    std::string_view ClassName() const override { return "DarkElephant"; }
    bool IsValidArea(int /*column*/, int /*row*/) const override { return true; }
};

}  // namespace Darkchess::Models
