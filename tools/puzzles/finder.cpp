#include "puzzles/finder.h"

#include <istream>
#include <ostream>

#include "puzzles/self_play.h"

namespace Puzzles {

std::ostream& operator<<(std::ostream& out, const Candidate& candidate) {
    const Puzzle& puzzle = candidate.puzzle;
    return out << candidate.game << ' ' << puzzle.mateIn << ' ' << static_cast<int>(puzzle.pattern) << ' '
               << puzzle.charm << ' ' << ToFen(puzzle.position) << '\n';
}

std::istream& operator>>(std::istream& in, Candidate& candidate) {
    Puzzle& puzzle = candidate.puzzle;
    int pattern = 0;
    std::string fen;
    if (std::getline(in >> candidate.game >> puzzle.mateIn >> pattern >> puzzle.charm >> std::ws, fen)) {
        puzzle.pattern = static_cast<Pattern>(pattern);
        puzzle.position = FromFen(fen);
    }
    return in;
}

// A run of checks is cheap to look for everywhere. A quiet move is looked for in depth only where the same
// side has such a run on its next turn.
std::vector<Candidate> Finder::CandidatesIn(int game) {
    const std::vector<Position> positions = PlayGame(game);
    std::vector<bool> winsByChecks(positions.size() + 2);
    std::vector<Candidate> candidates;
    for (std::size_t ply = positions.size(); ply-- > 0;) {
        const Position& position = positions[ply];
        if (!IsFairFight(position)) continue;
        winsByChecks[ply] = checksOnly.Wins(position, LONGEST_MATE);
        if (!winsByChecks[ply] && !winsByChecks[ply + 2]) continue;
        if (const auto puzzle = Appraise(position, oneQuietMove)) candidates.push_back({game, *puzzle});
    }
    return candidates;
}

}  // namespace Puzzles
