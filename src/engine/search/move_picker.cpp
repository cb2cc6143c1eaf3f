/*
 * Next is a state machine that resumes at the saved stage: table move, captures that hold their
 * own, refutations, other quiet moves, then the captures set aside. Captures and quiets share the
 * `ranked` array, which TakeBest drains of one kind before the other is listed. The caller may
 * narrow the quiet moves between calls, and the later stages respect that.
 */
#include "engine/search/move_picker.h"

#include "engine/evaluation/coverage.h"
#include "engine/search/exchange.h"

namespace Sanqo::Classic {

Move MovePicker::Next() {
    switch (stage) {
        case Stage::TableMove:
            stage = Stage::ListCaptures;
            // A quiet table move is dropped if quiets were skipped before the first call; a
            // capture is not.
            if (IsPlayable(hints.tableMove) &&
                (position.IsCapture(hints.tableMove) || IsWanted(hints.tableMove)))
                return hints.tableMove;
            [[fallthrough]];
        case Stage::ListCaptures:
            ListCaptures();
            stage = Stage::Captures;
            [[fallthrough]];
        case Stage::Captures:
            while (const Move move = TakeBest()) {
                // Unrefined, every capture goes out here. Otherwise the losing ones wait, keeping
                // their rank order, and are handed out even when quiets are skipped.
                if (!hints.refined || ExchangeGainsAtLeast(position.GetBoard(), move, 0)) return move;
                losingCaptures.Add(move);
            }
            stage = Stage::Refutations;
            [[fallthrough]];
        case Stage::Refutations:
            // The stage stays at Refutations while these last, so the next call comes back here.
            if (const Move move = NextRefutation()) return move;
            [[fallthrough]];
        case Stage::ListQuiets:
            if (quiets != Quiets::None) ListQuiets();
            stage = Stage::Quiets;
            [[fallthrough]];
        case Stage::Quiets:
            while (const Move move = quiets == Quiets::None ? Move{} : TakeBest())
                if (position.InCheck() || position.IsLegal(move)) return move;
            stage = Stage::LosingCaptures;
            [[fallthrough]];
        case Stage::LosingCaptures: break;
    }
    return nextLosingCapture < losingCaptures.size() ? losingCaptures[nextLosingCapture++] : Move{};
}

void MovePicker::SkipQuietsButChecks() {
    // The choice only ever narrows: None must not be widened back to Checks.
    if (quiets != Quiets::All) return;
    quiets = Quiets::Checks;
    // Before this stage `ranked` may hold captures, which must not be sifted as quiets. ListQuiets
    // will apply the new setting itself.
    if (stage != Stage::Quiets) return;
    const auto unwanted = [&](const RankedMove& entry) { return !IsWanted(entry.move); };
    rankedCount = static_cast<int>(std::remove_if(ranked.begin(), ranked.begin() + rankedCount, unwanted) -
                                   ranked.begin());
}

bool MovePicker::IsPlayable(Move move) const {
    // Hints may come from other positions, so the move must first fit this board before its
    // legality is tested.
    return move && position.GetBoard().IsPseudoLegal(move) && position.IsLegal(move);
}

bool MovePicker::IsWanted(Move quiet) const {
    return quiets == Quiets::All || (quiets == Quiets::Checks && position.GivesCheck(quiet));
}

Move MovePicker::NextRefutation() {
    while (quiets != Quiets::None && nextRefutation < std::ssize(hints.refutations)) {
        const auto next = hints.refutations.begin() + nextRefutation++;
        // Searches only the entries before this one, so a move listed twice is tried once.
        const bool tried =
            *next == hints.tableMove || std::find(hints.refutations.begin(), next, *next) != next;
        if (!tried && !position.IsCapture(*next) && IsPlayable(*next) && IsWanted(*next)) return *next;
    }
    return {};
}

void MovePicker::ListCaptures() {
    constexpr int VICTIM_WEIGHT = 16;
    const Board& board = position.GetBoard();
    for (const Move move : PseudoLegalMoves(board, board.Occupied())) {
        if (move == hints.tableMove || !position.IsLegal(move)) continue;
        // The victim dominates and the attacker breaks ties: a victim worth 100 taken by a piece
        // worth 40 gives 16 * 100 - 40 = 1560.
        const int gain =
            VICTIM_WEIGHT * ExchangeValue(board.At(move.To())) - ExchangeValue(board.At(move.From()));
        ranked[rankedCount++] = {move, gain + history.OfCapture(board, move) / 2};
    }
}

// In check few moves are legal, so they are sifted at once. Otherwise a move is tested only when its turn
// comes.
void MovePicker::ListQuiets() {
    const Board& board = position.GetBoard();
    const CheckSieve sieve(position);
    const auto [killer, otherKiller, counter] = hints.refutations;
    const bool appraise = hints.refined && quiets == Quiets::All && !position.InCheck();
    const Bitboard attacked = appraise ? Coverage(board, Opponent(board.SideToMove())).all : Bitboard{};
    const MoveList moves = quiets == Quiets::All ? PseudoLegalMoves(board, ALL_SQUARES - board.Occupied())
                                                 : PseudoLegalMoves(board, sieve);
    for (const Move move : moves) {
        // These had their turn earlier. One refused then as unwanted would be refused now too.
        if (move == hints.tableMove || move == killer || move == otherKiller || move == counter) continue;
        if (!IsWanted(move) || (position.InCheck() && !position.IsLegal(move))) continue;
        ranked[rankedCount++] = {move, history.OfQuiet(board, move, hints.recent) +
                                           (appraise ? Promise(move, sieve, attacked) : 0)};
    }
}

// On the scale of history: for a better square, for a check, and for getting out of attack and not into it.
int MovePicker::Promise(Move quiet, const CheckSieve& sieve, Bitboard attacked) const {
    constexpr int PER_POINT = 15, CHECK = 6000, ESCAPE = 2500;
    const Square from = quiet.From(), to = quiet.To();
    const Piece piece = position.GetBoard().At(from);
    const Score redGain = PLACEMENTS[piece][to].score - PLACEMENTS[piece][from].score;
    // The sieve lookup spares most moves the full check test.
    const bool checks = sieve.Targets(KindOf(piece), from).Has(to) && position.GivesCheck(quiet);
    // Placement scores count for Red, hence the sign: a gain of 10 and 6 adds 16 * 15 = 240 for
    // Red and takes 240 from Black. Leaving attack adds 2500, entering it subtracts 2500, and
    // moving between two attacked squares changes nothing.
    return (redGain.Opening() + redGain.Ending()) * (ColorOf(piece) == Red ? PER_POINT : -PER_POINT) +
           checks * CHECK + (attacked.Has(from) - attacked.Has(to)) * ESCAPE;
}

// Selecting one move at a time beats sorting, as few are ever asked for.
Move MovePicker::TakeBest() {
    if (rankedCount == 0) return {};
    int best = 0, bestRank = ranked[0].rank;
    for (int index = 1; index < rankedCount; ++index) {
        best = ranked[index].rank > bestRank ? index : best;
        bestRank = std::max(bestRank, ranked[index].rank);
    }
    const Move move = ranked[best].move;
    // The last entry fills the gap, so `ranked` is never in order and must be scanned whole each
    // time.
    ranked[best] = ranked[--rankedCount];
    return move;
}

}  // namespace Sanqo::Classic
