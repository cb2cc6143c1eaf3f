/*
 * Keeps a stack of State records in step with the board: Make and Pass push one, Undo pops one,
 * and the first, from the constructor, describes the start. SensitiveSquares is worked out for
 * both generals after each move, so that IsLegal and GivesCheck can skip the full board test for
 * moves that touch none of those squares.
 */
#include "engine/board/position.h"

namespace Sanqo::Classic {

Position::Position(const Board& start) : board(start), states(1) {
    State& state = states.back();
    state.key = board.Hash();
    if (!board.IsPlayable()) return;
    // A position may be set up with the side that is not to move in check, which only the full test sees.
    state.sensitive = {ALL_SQUARES, ALL_SQUARES};
    state.inCheck = board.IsInCheck(SideToMove());
}

Bitboard Position::SensitiveSquares(Color color) const {
    const Square general = board.GeneralOf(color);
    const Color them = Opponent(color);
    const Bitboard liners = board.Pieces(Rook) | board.Pieces(Cannon) | board.Pieces(General);
    // Blockers are ignored here: a rook whose line is shut, or a horse that is hobbled, still
    // counts, because moving the blocker could open the attack.
    const Bitboard aimed =
        board.Pieces(them) &
        ((ATTACKS.cross[general] & liners) | (HorseChecks(general, {}) & board.Pieces(Horse)) |
         (ATTACKS.soldierOrigins[them][general] & board.Pieces(Soldier)));
    Bitboard squares = aimed | Only(general);
    for (const Square origin : aimed) squares |= ATTACKS.path[general][origin];
    return squares;
}

bool Position::GivesCheck(Move move) const {
    const Color us = SideToMove(), them = Opponent(us);
    const Square general = board.GeneralOf(them);
    const Bitboard from = Only(move.From()), to = Only(move.To());
    // The occupancy after the move. The OR also suits a capture, where the target square is
    // already occupied.
    const Bitboard occupied = (board.Occupied() ^ from) | to;

    // Looks for checks by the other pieces, so the mover is taken out of the attackers; its own
    // check from the new square is left to the switch.
    if ((from | to) & Now().sensitive[them] &&
        board.IsChecked(general, us, board.Pieces(us) ^ from, occupied))
        return true;
    switch (KindOf(board.At(move.From()))) {
        case Soldier: return ATTACKS.soldierOrigins[us][general].Has(move.To());
        case Horse: return HorseChecks(general, occupied).Has(move.To());
        case Cannon:
            // A cannon needs exactly one piece between itself and the general, a rook none.
            return ATTACKS.cross[general] & to && (ATTACKS.path[general][move.To()] & occupied).Count() == 1;
        case Rook: return ATTACKS.cross[general] & to && !(ATTACKS.path[general][move.To()] & occupied);
        default: return false;
    }
}

void Position::Make(Move move, bool givesCheck) {
    // Must be read before the board changes, while the piece still stands on its old square.
    const bool advancesSoldier =
        KindOf(board.At(move.From())) == Soldier && RankOf(move.From()) != RankOf(move.To());
    State& state = states.emplace_back();
    // Taken after emplace_back, which may move the whole vector and would leave an earlier
    // reference dangling.
    const State& before = Ago(1);
    state.captured = board.Make(move);
    state.key = board.Hash();
    state.sensitive = {SensitiveSquares(Red), SensitiveSquares(Black)};
    state.move = move;
    state.inCheck = givesCheck;
    // The new state's counters are already 0, as a capture requires.
    if (state.captured != NoPiece) return;
    state.quietPlies = before.quietPlies + (givesCheck || before.inCheck ? 0 : 1);
    state.pliesSinceCapture = before.pliesSinceCapture + 1;
    // A soldier cannot step back, so no position from before its advance can recur.
    state.reversiblePlies = advancesSoldier ? 0 : before.reversiblePlies + 1;
}

void Position::Pass() {
    board.PassTurn();
    // With no move recorded, Undo knows this as a pass; reversiblePlies stays 0, so the search for
    // repetitions does not reach back across it.
    states.push_back({.key = board.Hash(),
                      .sensitive = Now().sensitive,
                      .quietPlies = Now().quietPlies,
                      .pliesSinceCapture = Now().pliesSinceCapture});
}

void Position::Undo() {
    if (Now().move)
        board.Undo(Now().move, Now().captured);
    else
        board.PassTurn();
    states.pop_back();
}

}  // namespace Sanqo::Classic
