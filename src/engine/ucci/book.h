// The opening book: a text file with one move to a line, after its weight and before its position.
//
//     # Anything that is not an entry is skipped.
//     60 h2e2 rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w
//
// A weight runs from 1 to 65535. A move is drawn with a chance in proportion to it.
#pragma once

#include <filesystem>
#include <istream>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/board/position.h"

namespace Sanqo::Classic {

struct BookMove {
    Move move;
    int weight;
};

// The book's legal moves for the position, each once, with the weight of its first entry.
std::vector<BookMove> ReadBook(std::istream& book, const Position& position, std::stop_token stop = {});
// Gives none unless the path names a file that can be read.
std::vector<BookMove> ReadBook(const std::filesystem::path& path, const Position& position,
                               std::stop_token stop = {});

// No move if there is none to draw from.
Move DrawBookMove(std::span<const BookMove> moves, std::uint32_t randomNumber);

// A path that begins with "/" or "~/" stays as it is; any other is taken from the program's own folder.
std::filesystem::path LocateBook(std::string_view path);

}  // namespace Sanqo::Classic
