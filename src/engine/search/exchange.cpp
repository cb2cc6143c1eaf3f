#include "engine/search/exchange.h"

namespace Sanqo::Classic {

bool ExchangeGainsAtLeast(const Board& board, Move move, int threshold) {
    // By how much the side that captured last is past its goal, if it is left alone.
    int surplus = ExchangeValue(board.At(move.To())) - threshold;
    if (surplus < 0) return false;

    const Color us = board.SideToMove();
    Color last = us;
    Square from = move.From();
    Bitboard occupied = board.Occupied();
    while (surplus < ExchangeValue(board.At(from))) {
        // The attackers are found anew each time, since a capture may take away a cannon's screen.
        occupied ^= Only(from);
        const Bitboard attackers = board.AttackersOf(move.To(), Opponent(last), occupied);
        if (!attackers) break;
        int kind = Soldier;
        while (!(attackers & board.Pieces(KINDS[kind]))) ++kind;
        if (kind == General && board.AttackersOf(move.To(), last, occupied - attackers)) break;

        surplus = ExchangeValue(board.At(from)) - surplus - 1;
        from = (attackers & board.Pieces(KINDS[kind])).First();
        last = Opponent(last);
    }
    return last == us;
}

}  // namespace Sanqo::Classic
