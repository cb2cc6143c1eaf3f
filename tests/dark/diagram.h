// Short ways to write the dark engine's squares, moves and positions in tests.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "dark/search/position.h"

namespace Darkchess::ChessEngine {

constexpr int Square(std::string_view text) {
    return (ROW_COUNT - 1 - (text[1] - '0')) * COLUMN_COUNT + (text[0] - 'a');
}

constexpr Move MoveOf(std::string_view text) {
    return {Square(text), Square(text.substr(2))};
}

inline std::string SquareText(int square) {
    return {static_cast<char>('a' + IndexColumn(square)), static_cast<char>('9' - IndexRow(square))};
}

inline std::string MoveText(Move move) {
    return SquareText(move.fromPos) + SquareText(move.toPos);
}

inline void PrintTo(Move move, std::ostream* out) {
    *out << MoveText(move);
}

// "Ke0 kd9 Da0": each piece as its letter and its square, D being a hidden piece.
inline Position Diagram(const std::string& pieces) {
    constexpr std::string_view LETTERS_BY_CODE = ".DRNBAKCPdrnbakcp";
    Position position;
    std::istringstream words(pieces);
    for (std::string word; words >> word;)
        position.SetPiece(Square(word.substr(1)), static_cast<int>(LETTERS_BY_CODE.find(word[0])));
    return position;
}

}  // namespace Darkchess::ChessEngine
