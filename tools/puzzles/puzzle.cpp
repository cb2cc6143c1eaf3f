/*
 * Decides whether a position is a puzzle and scores its charm. Appraise asks the solver for the
 * shortest win, insists on a single first move, then lets PlayLine play it out against the best
 * defence. PlayLine fills in the line, the counts and part of the charm, which Appraise completes
 * with the quiet moves and the look of the starting position. IsFairFight stands apart and needs
 * no solver.
 */
#include "puzzles/puzzle.h"

#include <algorithm>

namespace Puzzles {
namespace {

using namespace Darkchess::ChessEngine;
using enum Sanqo::Core::PieceColor;

// The customary points, in soldiers at home.
constexpr int ROOK_POINTS = 9;
constexpr int MINOR_POINTS = 4;

// What solvers enjoy and what they do not. These only rank puzzles that are already sound.
constexpr int CHARM_PER_POINT_SACRIFICED = 3;
constexpr int CHARM_OF_SACRIFICE = 8;
constexpr int CHARM_OF_QUIET_MOVE = 8;
constexpr int CHARM_OF_BLACK_THREAT = 16;  // Red must hurry, so the mate is the only way to win.
constexpr int CHARM_PER_FALSE_CHECK = 2;
constexpr int CHARM_PER_POINT_BEHIND = 1;
constexpr int COST_PER_POINT_GRABBED = 2;
constexpr int COST_OF_SECOND_WAY = 8;
constexpr int COST_OF_SPITE_CHECK = 16;  // Black checks only to put the mate off.

int Points(int code) {
    switch (code) {
        case RedRook:
        case BlackRook: return ROOK_POINTS;
        case RedHorse:
        case BlackHorse:
        case RedCannon:
        case BlackCannon: return MINOR_POINTS;
        case RedSoldier:
        case BlackSoldier: return 1;
        default: return 0;
    }
}

int Force(const Position& position, PieceColor color) {
    int points = 0;
    for (const int code : position.Positions())
        if (IsRedCode(code) == (color == Red)) points += Points(code);
    return points;
}

// The reply that holds out longest, and of those the one a player would try: the biggest capture.
Move BestDefence(const Position& position, int movesLeft, MateSolver& solver) {
    const MoveList replies = LegalMoves(position, Black);
    return std::ranges::max(replies, {}, [&](Move reply) {
        // The reply is already lost within movesLeft, so when no shorter win is found the distance
        // must be movesLeft itself, and the deepest search is spared.
        const int distance = solver.Distance(After(position, reply), movesLeft - 1).value_or(movesLeft);
        return std::pair(distance, Points(position.GetPiece(reply.toPos)));
    });
}

// Plays the solution through from `key`, judging each move, and returns the final position.
Position PlayLine(Puzzle& puzzle, Move key, MateSolver& solver) {
    Position position = puzzle.position;
    const auto play = [&](Move move) {
        const int taken = Points(position.GetPiece(move.toPos));
        position.MovePiece(move);
        puzzle.line.push_back(move);
        return taken;
    };
    // For a mate in 3, movesLeft runs 2, 1, 0 and the loop ends after Red's third move, with five
    // moves in the line. The return on an empty list of replies comes before BestDefence, which
    // needs at least one.
    for (int movesLeft = puzzle.mateIn - 1;; --movesLeft) {
        puzzle.charm -= COST_PER_POINT_GRABBED * play(key);
        if (!position.IsChecked(Black)) ++puzzle.quietMoves;
        if (LegalMoves(position, Black).empty()) return position;

        // Losing a rook adds 8 + 3 * 9 = 35. An adviser or elephant is worth 0 here and so counts
        // as no sacrifice.
        if (const int given = play(BestDefence(position, movesLeft, solver))) {
            ++puzzle.sacrifices;
            puzzle.charm += CHARM_OF_SACRIFICE + CHARM_PER_POINT_SACRIFICED * given;
        }
        if (position.IsChecked(Red)) puzzle.charm -= COST_OF_SPITE_CHECK;

        const std::vector<Move> keys = solver.Keys(position, movesLeft);
        // On the last move several mates cost nothing; only an earlier choice between wins does.
        if (keys.size() > 1 && movesLeft > 1) puzzle.charm -= COST_OF_SECOND_WAY;
        key = keys.at(0);
    }
}

int CharmOfSetting(const Position& position) {
    static thread_local MateSolver checksOnly(0);
    const auto checks = std::ranges::count_if(
        LegalMoves(position, Red), [&](Move move) { return After(position, move).IsChecked(Black); });
    // The solver only proves wins for Red, so Black's threat is tested with the colours swapped.
    const bool threatened = checksOnly.Wins(ColorsSwapped(position), 3);
    return CHARM_PER_FALSE_CHECK * static_cast<int>(checks) + (threatened ? CHARM_OF_BLACK_THREAT : 0) +
           CHARM_PER_POINT_BEHIND * std::min(Force(position, Black) - Force(position, Red), ROOK_POINTS);
}

}  // namespace

bool IsFairFight(const Position& position) {
    const int black = Force(position, Black);
    // Black with a rook and a horse has 13, just enough, and Red may then have up to 17.
    return black >= ROOK_POINTS + MINOR_POINTS && black + MINOR_POINTS >= Force(position, Red) &&
           !position.IsChecked(Red) && !position.IsChecked(Black);
}

std::optional<Puzzle> Appraise(const Position& position, MateSolver& solver) {
    const std::optional<int> distance = solver.Distance(position, LONGEST_MATE);
    if (!distance) return std::nullopt;
    const std::vector<Move> keys = solver.Keys(position, *distance);
    if (keys.size() != 1) return std::nullopt;

    Puzzle puzzle{.position = position, .mateIn = *distance};
    const Position mate = PlayLine(puzzle, keys[0], solver);
    // Black may also lose by having no move while not in check. That is a win but no mate, and
    // PatternOf needs a checker.
    if (!mate.IsChecked(Black)) return std::nullopt;
    puzzle.pattern = PatternOf(mate);
    puzzle.charm += CHARM_OF_QUIET_MOVE * puzzle.quietMoves + CharmOfSetting(position);
    return puzzle;
}

}  // namespace Puzzles
