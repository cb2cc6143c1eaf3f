// Questions to a board in terms of move strings, for the tests of everything that stands on the rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/board_base.h"
#include "rules/notation_utils.h"

namespace Testing {

// A column letter off the board reads as an unknown square, which is passed on for the board to
// judge; a string too short for two squares throws.
inline Sanqo::Core::MoveValidation Validate(const Sanqo::Core::BoardBase& board, std::string_view move,
                                            Sanqo::Core::PieceColor color) {
    const auto from = Sanqo::Core::BoardPos::FromNotation(move);
    const auto to = Sanqo::Core::BoardPos::FromNotation(move.substr(2));
    return board.CheckLegalMove(from.column, from.row, to.column, to.row, color);
}

// Makes the move without asking whether it is legal or whose turn it is, and returns the piece
// that moved.
inline Sanqo::Core::PiecePtr Play(Sanqo::Core::BoardBase& board, std::string_view move) {
    const auto [from, to] = Sanqo::Core::NotationUtils::SplitMoveString(move);
    return board.MakeMove(from, to);
}

// Moves come in the order of ALL_SQUARES by starting square, then as LegalMoves lists them. The
// other side's pieces add none, as LegalMoves is asked for the given colour.
inline std::vector<std::string> AllLegalMoves(const Sanqo::Core::BoardBase& board,
                                              Sanqo::Core::PieceColor color) {
    std::vector<std::string> moves;
    for (const Sanqo::Core::BoardPos square : Sanqo::Core::ALL_SQUARES) {
        if (!board.GetPiece(square)) continue;
        const std::string from = square.Notation();
        for (const std::string& to : board.LegalMoves(from, color)) moves.push_back(from + to);
    }
    return moves;
}

}  // namespace Testing
