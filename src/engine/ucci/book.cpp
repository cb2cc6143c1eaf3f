/*
 * Finds the moves a text book offers for one position and draws one by weight. The path overload
 * opens the file for the stream overload, which keeps lines whose position hash matches and whose
 * move is legal. That list goes to DrawBookMove with the caller's random number, and nothing is
 * remembered between calls.
 */
#include "engine/ucci/book.h"

#include <fstream>
#include <string>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/ucci/words.h"

namespace Sanqo::Classic {
namespace {

constexpr int MAX_WEIGHT = 65535;

std::optional<BookMove> ReadEntry(std::string_view line, const Position& position) {
    const int weight = ReadNumber(line, 0, MAX_WEIGHT);
    const std::string_view moveAndFen = After(line, " ").value_or("");
    const std::optional<Move> move = ParseMove(moveAndFen);
    // The FEN is parsed last, so only for lines that already have a weight and a move.
    if (weight == 0 || !move || ParseFen(After(moveAndFen, " ").value_or("")).Hash() != position.Hash())
        return std::nullopt;
    return BookMove{*move, weight};
}

}  // namespace

std::vector<BookMove> ReadBook(std::istream& book, const Position& position, std::stop_token stop) {
    const MoveList legal = LegalMoves(position);
    std::vector<BookMove> moves;
    // A stop leaves the moves found so far, so the caller must check the token itself.
    for (std::string line; !stop.stop_requested() && std::getline(book, line);) {
        const std::optional<BookMove> entry = ReadEntry(line, position);
        if (entry && legal.Contains(entry->move) &&
            std::ranges::count(moves, entry->move, &BookMove::move) == 0)
            moves.push_back(*entry);
    }
    return moves;
}

std::vector<BookMove> ReadBook(const std::filesystem::path& path, const Position& position,
                               std::stop_token stop) {
    // A device or a pipe might never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream book(path);
    return ReadBook(book, position, stop);
}

Move DrawBookMove(std::span<const BookMove> moves, std::uint32_t randomNumber) {
    int total = 0;
    for (const BookMove& entry : moves) total += entry.weight;
    if (total == 0) return {};
    // With weights 60, 30 and 10, a random number of 175 gives ticket 75: the first entry lowers
    // it to 15, the second to -15, so the second is drawn. Starting below the total, the ticket
    // must turn negative before the end.
    int ticket = static_cast<int>(randomNumber % total);
    return std::ranges::find_if(moves, [&](const BookMove& entry) { return (ticket -= entry.weight) < 0; })
        ->move;
}

std::filesystem::path LocateBook(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.starts_with("~/")) return path;
    std::error_code error;  // Where the program cannot be found, the working folder serves.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / path;
}

}  // namespace Sanqo::Classic
