// A piece knows its colour, where it may stand and the shape of its moves. Whatever depends on other pieces
// (blocked lines, screens, check) is the board's business.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/enums.h"
#include "rules/rule.h"

namespace Sanqo::Core {

class Piece {
public:
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    virtual ~Piece() = default;

    PieceColor Color() const { return color; }
    const SharedRules& MoveRules() const { return rules; }

    // The kind whose moves it makes and whose obstacles stop it.
    PieceKind MovesAs() const { return movesAs; }
    // The kind that its face shows: none while it lies face down.
    virtual std::optional<PieceKind> Kind() const { return movesAs; }
    // What it really is, whichever way up it lies.
    virtual const Piece& Identity() const { return *this; }

    virtual std::string_view ClassName() const { return Core::ToString(movesAs); }
    // One upper-case letter, for either colour.
    virtual std::string Letter() const;
    // For example "Red Horse".
    std::string ToString() const;

    virtual bool IsValidArea(int /*column*/, int /*row*/) const { return true; }
    // Whether any rule accepts the move. Rows come before columns here.
    bool IsValidMovement(bool withCapture, int startRow, int startColumn, int endRow, int endColumn) const;

protected:
    Piece(PieceColor color, PieceKind movesAs);

private:
    PieceColor color;
    PieceKind movesAs;
    SharedRules rules;
};

// A piece never changes, and is shared by its square, the undo records and whoever shows it.
using PiecePtr = std::shared_ptr<const Piece>;

}  // namespace Sanqo::Core
