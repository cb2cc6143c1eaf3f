/*
 * Proves short mates by a plain recursion: MatingMove needs one attacking move that works,
 * EveryReplyLoses needs every answer to fail, and each calls the other with one ply less. Both
 * play on the probe's own copy of the position and take each move back before returning.
 */
#include "engine/search/mate_probe.h"

#include <algorithm>

#include "engine/board/move_generation.h"
#include "engine/board/repetition.h"

namespace Sanqo::Classic {
namespace {

constexpr int MAX_PLIES = 13;
// Some twenty milliseconds for each of the two passes.
constexpr int NODES_PER_PASS = 40'000;

class Probe {
public:
    Probe(const Position& root, std::stop_token stop) : position(root), stop(std::move(stop)) {}

    std::optional<ForcedMate> Shortest(int plyLimit, int quietMoves) {
        nodesLeft = NODES_PER_PASS;
        // The attacker moves last, so only odd lengths are tried, shortest first: a limit of 7
        // allows 1, 3 and 5.
        for (int plies = 1; plies < plyLimit && plies <= MAX_PLIES; plies += 2)
            if (const Move move = MatingMove(plies, quietMoves)) return ForcedMate{move, plies};
        return std::nullopt;
    }

private:
    Move MatingMove(int plies, int quietMoves) {
        // Running out of nodes counts as no mate, so it can hide one but not invent one.
        if (--nodesLeft < 0 || stop.stop_requested() || MayBeDrawn()) return {};
        for (const Move move : LegalMoves(position)) {
            const bool checks = position.GivesCheck(move);
            if (!checks && (quietMoves == 0 || plies == 1)) continue;
            position.Make(move, checks);
            const bool mates = EveryReplyLoses(plies - 1, quietMoves - !checks);
            position.Undo();
            if (mates) return move;
        }
        return {};
    }

    bool EveryReplyLoses(int plies, int quietMoves) {
        if (MayBeDrawn()) return false;
        // With no legal reply all_of is true, check or not. At 0 plies any legal reply refutes the
        // mate.
        return std::ranges::all_of(LegalMoves(position), [&](Move reply) {
            if (plies == 0) return false;
            position.Make(reply);
            const bool loses = static_cast<bool>(MatingMove(plies - 1, quietMoves));
            position.Undo();
            return loses;
        });
    }

    // Lines that the rules might end first are left to the search.
    bool MayBeDrawn() const { return position.IsDrawnByRule() || RepetitionSpan(position, 1) != 0; }

    Position position;
    std::stop_token stop;
    int nodesLeft = 0;
};

}  // namespace

std::optional<ForcedMate> ProbeForMate(const Position& position, int plyLimit, std::stop_token stop) {
    Probe probe(position, std::move(stop));
    const auto byChecks = probe.Shortest(plyLimit, 0);
    // The limit is exclusive, so this pass can only return something shorter than the checks did.
    const auto shorter = probe.Shortest(byChecks ? byChecks->plies : plyLimit, 1);
    return shorter ? shorter : byChecks;
}

}  // namespace Sanqo::Classic
