/*
 * Searches for forced wins by Red, with RedWins and BlackLoses calling each other in turn. RedWins
 * needs one move that works, while BlackLoses needs every legal reply to fail. `moves` counts
 * Red's remaining moves and `quiet` how many of them may be without check. Verdicts and the last
 * successful defences are kept in the solver and carried over from one search to the next.
 */
#include "puzzles/mate_solver.h"

#include <algorithm>

#include "base/random.h"

namespace Puzzles {
namespace {

using enum Sanqo::Core::PieceColor;
using Darkchess::ChessEngine::SQUARE_COUNT;

constexpr std::size_t VERDICT_COUNT = 1 << 21;

std::uint64_t KeyOf(const Position& position, int moves, int quiet) {
    // Depth and quiet budget give a negative seed and pieces a non-negative one, so the two kinds
    // never coincide. A quiet budget beyond the moves left changes nothing, so the minimum lets
    // such searches share a verdict.
    std::uint64_t key = Base::Random(-(moves * MateSolver::ANY_NUMBER + std::min(quiet, moves))).Next();
    for (int square = 0; square < SQUARE_COUNT; ++square)
        if (const int code = position.GetPiece(square))
            key ^= Base::Random(code * SQUARE_COUNT + square).Next();
    return key;
}

}  // namespace

MateSolver::MateSolver(int quietMoves)
    : quietMoves(quietMoves), verdicts(VERDICT_COUNT), defences(ANY_NUMBER, Move::EMPTY_MOVE) {}

bool MateSolver::Wins(const Position& position, int moves) {
    return moves > 0 && RedWins(position, moves, quietMoves);
}

std::optional<int> MateSolver::Distance(const Position& position, int limit) {
    // Going up from 1 makes the first win found the shortest.
    for (int moves = 1; moves <= limit; ++moves)
        if (Wins(position, moves)) return moves;
    return std::nullopt;
}

std::vector<Move> MateSolver::Keys(const Position& position, int moves) {
    std::vector<Move> keys;
    for (const Move move : PseudoLegalMoves(position, Red)) {
        const Position next = After(position, move);
        // A check is free and a quiet move costs one, so with a budget of 0 a quiet move gets -1
        // and is skipped.
        const int quiet = next.IsChecked(Black) ? quietMoves : quietMoves - 1;
        if (quiet >= 0 && BlackLoses(next, moves - 1, quiet)) keys.push_back(move);
    }
    return keys;
}

bool MateSolver::RedWins(const Position& position, int moves, int quiet) {
    const std::uint64_t key = KeyOf(position, moves, quiet);
    Verdict& verdict = verdicts[key % VERDICT_COUNT];
    // Different keys can share a slot and the newer one overwrites the older, so the full key is
    // compared before the verdict is used.
    if (verdict.key == key) return verdict.wins;
    ++nodes;

    MoveList quietOnes;
    const auto winsByCheck = [&](Move move) {
        const Position next = After(position, move);
        if (next.IsChecked(Black)) return BlackLoses(next, moves - 1, quiet);
        quietOnes.Add(move);
        return false;
    };
    const auto winsQuietly = [&](Move move) {
        return BlackLoses(After(position, move), moves - 1, quiet - 1);
    };
    // Checks are tried first, and this pass also collects the quiet moves. If it finds no win it
    // has visited every move, so the list is complete when the second pass needs it.
    const bool wins = std::ranges::any_of(PseudoLegalMoves(position, Red), winsByCheck) ||
                      (quiet > 0 && std::ranges::any_of(quietOnes, winsQuietly));
    verdict = {key, wins};
    return wins;
}

// Red has just moved, perhaps into check, and has `moves` left.
bool MateSolver::BlackLoses(const Position& position, int moves, int quiet) {
    const auto saves = [&](Move reply) {
        return moves == 0 || !RedWins(After(position, reply), moves, quiet);
    };
    const Move lastDefence = defences.at(moves);
    // With no moves left for Red, one legal reply disproves the mate, and the reply that last did
    // so at this depth is a cheap first guess.
    if (moves == 0 && IsLegal(position, lastDefence, Black)) return false;
    // Red's moves are only pseudo-legal; one that leaves its own general attacked is rejected
    // here.
    if (position.IsChecked(Red)) return false;

    // Checks come first: they leave Red the fewest moves to examine.
    MoveList replies, others;
    if (moves > 0 && IsLegal(position, lastDefence, Black)) others.Add(lastDefence);
    for (const Move reply : PseudoLegalMoves(position, Black)) {
        const Position next = After(position, reply);
        if (next.IsChecked(Black)) continue;
        (next.IsChecked(Red) ? replies : others).Add(reply);
        // One legal reply is enough when Red has no moves left, so the rest are not generated.
        if (moves == 0) break;
    }
    replies.Append(others);

    const auto defence = std::ranges::find_if(replies, saves);
    // An empty list ends here too: Black without a legal move has lost, whether in check or not.
    if (defence == replies.end()) return true;
    defences[moves] = *defence;
    return false;
}

}  // namespace Puzzles
