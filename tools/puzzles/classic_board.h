// The classic game's rules for the puzzle tools. They stand on the dark engine's position, which shares no
// code with the classic engine, so a fault in that engine cannot make a false puzzle look sound.
#pragma once

#include <string>
#include <string_view>

#include "dark/search/position.h"

namespace Puzzles {

using Darkchess::ChessEngine::Move;
using Darkchess::ChessEngine::MoveList;
using Darkchess::ChessEngine::Position;
using Sanqo::Core::PieceColor;

// Reads the board field; anything but ten rows of nine squares is std::invalid_argument.
Position FromFen(std::string_view fen);
// A full FEN with Red to move.
std::string ToFen(const Position& position);

// The same position with the colours exchanged, or seen in a mirror.
Position ColorsSwapped(const Position& position);
Position Mirrored(const Position& position);

Position After(Position position, Move move);
// Advisers stay in the palace and elephants on their side of the river; the general may be left attacked.
MoveList PseudoLegalMoves(const Position& position, PieceColor color);
MoveList LegalMoves(const Position& position, PieceColor color);
bool IsLegal(const Position& position, Move move, PieceColor color);

}  // namespace Puzzles
