// Hands out a position's legal moves, the most promising first. Moves are generated in stages, because most
// nodes are cut off before the quiet moves are needed.
#pragma once

#include "engine/board/move_generation.h"
#include "engine/search/history.h"

namespace Sanqo::Classic {

class MovePicker {
public:
    // Any of the moves may be missing, or impossible in this position.
    struct Hints {
        Move tableMove{};
        // Quiet moves that refuted something similar: two killers and the counter-move.
        std::array<Move, 3> refutations{};
        Continuations recent{};
        // Captures that lose material by exchange evaluation come last, and quiet moves are ordered by what
        // they do as well as by their history.
        bool refined = false;
    };

    MovePicker(const Position& position, const History& history, const Hints& hints)
        : position(position), history(history), hints(hints) {}

    // No move when there is none left.
    Move Next();
    // From now on only captures are handed out.
    void SkipQuiets() { quiets = Quiets::None; }
    // From now on only captures and checks are.
    void SkipQuietsButChecks();

private:
    enum class Stage { TableMove, ListCaptures, Captures, Refutations, ListQuiets, Quiets, LosingCaptures };
    enum class Quiets { None, Checks, All };

    struct RankedMove {
        Move move;
        int rank;
    };

    bool IsPlayable(Move move) const;
    bool IsWanted(Move quiet) const;
    Move NextRefutation();
    void ListCaptures();
    void ListQuiets();
    int Promise(Move quiet, const CheckSieve& sieve, Bitboard attacked) const;
    Move TakeBest();

    const Position& position;
    const History& history;
    Hints hints;
    Stage stage = Stage::TableMove;
    Quiets quiets = Quiets::All;
    std::array<RankedMove, MAX_MOVES> ranked;
    int rankedCount = 0;
    MoveList losingCaptures;
    int nextRefutation = 0, nextLosingCapture = 0;
};

}  // namespace Sanqo::Classic
