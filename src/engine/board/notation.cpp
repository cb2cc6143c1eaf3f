/*
 * Turns text into boards and moves, and back. ParseFen and ToFen both go from the highest rank
 * down and from file 0 up, and share PIECE_LETTERS, so a letter's index is its Piece value in both
 * directions. Moves are two squares of two characters each, handled by ParseSquare and SquareText.
 */
#include "engine/board/notation.h"

#include <algorithm>

namespace Sanqo::Classic {
namespace {

// Indexed by Piece.
constexpr std::string_view PIECE_LETTERS = "PpAaBbNnCcRrKk";

void PlaceIfRoom(Board& board, Piece piece, int file, int rank) {
    const Kind kind = KindOf(piece);
    if (IsOnBoard(file, rank) && board.Count(ColorOf(piece), kind) < FULL_SET[kind])
        board.Put(piece, MakeSquare(file, rank));
}

// Needs at least two characters, which ParseMove's length test ensures. "h2" gives file 7 and rank
// 2, so square 2 * 9 + 7 = 25.
std::optional<Square> ParseSquare(std::string_view text) {
    const int file = text[0] - 'a', rank = text[1] - '0';
    if (!IsOnBoard(file, rank)) return std::nullopt;
    return MakeSquare(file, rank);
}

std::string SquareText(Square square) {
    return {static_cast<char>('a' + FileOf(square)), static_cast<char>('0' + RankOf(square))};
}

}  // namespace

Board ParseFen(std::string_view fen) {
    Board board;
    const std::string_view field = fen.substr(0, fen.find(' '));
    int file = 0, rank = RANK_COUNT - 1;
    for (const char letter : field) {
        if (letter == '/') {
            file = 0;
            if (--rank < 0) break;
        } else if (letter >= '1' && letter <= '9') {
            file += letter - '0';
        } else if (const std::size_t piece = PIECE_LETTERS.find(letter); piece != std::string_view::npos) {
            // The file advances even when the piece is left out, so those after it keep their
            // places.
            PlaceIfRoom(board, static_cast<Piece>(piece), file++, rank);
        }
        // Stops at 9, which is off the board, so an overlong rank drops its surplus pieces and no
        // length of text can overflow the count.
        file = std::min(file, FILE_COUNT);
    }
    if (fen.substr(field.size()).starts_with(" b")) board.PassTurn();
    return board;
}

std::string ToFen(const Board& board) {
    std::string fen;
    for (int rank = RANK_COUNT - 1; rank >= 0; --rank) {
        for (int file = 0; file < FILE_COUNT; ++file) {
            const Square square = MakeSquare(file, rank);
            // A run of empty squares grows the digit already written: three in a row go '1', '2',
            // '3'. The test on the file keeps a run from carrying over from the end of the
            // previous rank.
            if (board.At(square) != NoPiece)
                fen += PIECE_LETTERS[board.At(square)];
            else if (file > 0 && board.At(square - 1) == NoPiece)
                ++fen.back();
            else
                fen += '1';
        }
        fen += rank > 0 ? '/' : ' ';
    }
    return fen + (board.SideToMove() == Red ? 'w' : 'b');
}

std::optional<Move> ParseMove(std::string_view text) {
    if (text.size() < MOVE_TEXT_LENGTH) return std::nullopt;
    const std::optional<Square> from = ParseSquare(text), to = ParseSquare(text.substr(2));
    if (!from || !to) return std::nullopt;
    return Move(*from, *to);
}

std::string ToText(Move move) {
    return SquareText(move.From()) + SquareText(move.To());
}

}  // namespace Sanqo::Classic
