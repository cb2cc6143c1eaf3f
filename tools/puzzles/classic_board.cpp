/*
 * Converts positions to and from FEN, transforms them, and narrows the dark engine's moves to the
 * classic rules. Move lists are filtered in two stages: first by where advisers and elephants may
 * go, then by whether the mover's own general is left open to capture. IsLegal puts a single move
 * through the same limits without generating a list.
 */
#include "puzzles/classic_board.h"

#include <algorithm>
#include <stdexcept>

#include "dark/search/gait.h"

namespace Puzzles {
namespace {

using namespace Darkchess::ChessEngine;

// By piece code. No letter stands for a hidden piece.
constexpr std::string_view LETTERS = "//RNBAKCP/rnbakcp";

// Reads the piece from the start square, so the position must be the one before the move.
bool StaysAtHome(const Position& position, Move move) {
    switch (position.GetPiece(move.fromPos)) {
        case RedElephant: return !IsAcrossRiver(true, move.toPos);
        case BlackElephant: return !IsAcrossRiver(false, move.toPos);
        case RedAdviser: return IsInPalace(true, move.toPos);
        case BlackAdviser: return IsInPalace(false, move.toPos);
        default: return true;
    }
}

}  // namespace

Position FromFen(std::string_view fen) {
    const auto malformed = [&] { return std::invalid_argument("Not a position: " + std::string(fen)); };
    Position position;
    int square = 0, rows = 1;
    for (const char letter : fen.substr(0, fen.find(' '))) {
        if (letter == '/') {
            // At each slash the squares so far must fill whole rows: 9 at the first, 18 at the
            // second. This also catches a digit that ran past the end of its row.
            if (square != COLUMN_COUNT * rows++) throw malformed();
        } else if (letter >= '1' && letter <= '9') {
            square += letter - '0';
        } else {
            // The index in LETTERS is the piece code, so 'R' is 2 and 'r' is 10. Slashes are
            // handled above and can never match the filler entries.
            const std::size_t code = LETTERS.find(letter);
            if (code == LETTERS.npos || !IsSquare(square)) throw malformed();
            position.SetPiece(square++, static_cast<int>(code));
        }
    }
    // Nine slashes make ten rows. A trailing slash passes the check in the loop at square 90 but
    // raises `rows` to 11 and fails here.
    if (square != SQUARE_COUNT || rows != ROW_COUNT) throw malformed();
    return position;
}

std::string ToFen(const Position& position) {
    std::string fen;
    for (int square = 0; square < SQUARE_COUNT; ++square) {
        // A run of empty squares starts as '1' and its digit is raised for each further one, so
        // three become '3'. Column 0 starts a new run, which keeps a digit from exceeding 9.
        if (square > 0 && IndexColumn(square) == 0) fen += '/';
        if (position.GetPiece(square) != None)
            fen += LETTERS[position.GetPiece(square)];
        else if (IndexColumn(square) > 0 && position.GetPiece(square - 1) == None)
            ++fen.back();
        else
            fen += '1';
    }
    return fen + " w";
}

Position ColorsSwapped(const Position& position) {
    // By LETTERS the gap is 8: a red rook, 2, becomes a black one, 10, and back again.
    constexpr int RED_TO_BLACK = BlackRook - RedRook;
    Position swapped;
    for (int square = 0; square < SQUARE_COUNT; ++square)
        if (const int code = position.GetPiece(square); code != None)
            swapped.SetPiece(MirroredSquare(square),
                             IsRedCode(code) ? code + RED_TO_BLACK : code - RED_TO_BLACK);
    return swapped;
}

Position Mirrored(const Position& position) {
    Position::Codes codes = position.Positions();
    for (auto row = codes.begin(); row != codes.end(); row += COLUMN_COUNT)
        std::reverse(row, row + COLUMN_COUNT);
    return Position::NewCustomPosition(codes);
}

Position After(Position position, Move move) {
    position.MovePiece(move);
    return position;
}

MoveList PseudoLegalMoves(const Position& position, PieceColor color) {
    MoveList moves = position.GenerateMoves(color);
    moves.RemoveIf([&](Move move) { return !StaysAtHome(position, move); });
    return moves;
}

MoveList LegalMoves(const Position& position, PieceColor color) {
    MoveList moves = PseudoLegalMoves(position, color);
    moves.RemoveIf([&](Move move) { return position.IsSuicideMove(move); });
    return moves;
}

bool IsLegal(const Position& position, Move move, PieceColor color) {
    // The move may come from another position, as the solver's remembered defences do, so even the
    // colour of the piece on the start square has to be checked.
    return position.isRedPiece(move.fromPos) == (color == PieceColor::Red) &&
           position.IsLegalMove(move.fromPos, move.toPos) && StaysAtHome(position, move) &&
           !position.IsSuicideMove(move);
}

}  // namespace Puzzles
