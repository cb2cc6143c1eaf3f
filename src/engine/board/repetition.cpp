#include "engine/board/repetition.h"

namespace Sanqo::Classic {
namespace {

enum class Offence { None, Chase, Check };

bool CanCapture(const Board& board, Square from, Square to) {
    const Piece piece = board.At(from);
    return AttacksOf(ColorOf(piece), KindOf(piece), from, board.Occupied()).Has(to) &&
           !board.ExposesGeneral({from, to});
}

// Whether the capture could be answered by a legal recapture.
bool IsProtected(Board board, Move capture) {
    const Color defender = ColorOf(board.Make(capture));
    for (const Square from : board.AttackersOf(capture.To(), defender, board.Occupied()))
        if (!board.ExposesGeneral({from, capture.To()})) return true;
    return false;
}

// Whether the threat of a legal capture is one that may not be kept up for ever.
bool IsChase(const Board& board, Square from, Square to) {
    const Kind attacker = KindOf(board.At(from)), victim = KindOf(board.At(to));
    if (victim == Soldier && HalfOf(to) == ColorOf(board.At(to))) return false;
    if (victim == Rook && (attacker == Horse || attacker == Cannon)) return true;
    const bool offersExchange = attacker == victim && CanCapture(board, to, from);
    return !offersExchange && !IsProtected(board, {from, to});
}

// The pieces that a move which captured nothing has begun to chase, with whichever piece.
Bitboard ChasedBy(Move move, const Board& before, const Board& after) {
    const Color us = before.SideToMove();
    const Bitboard chasers = after.Pieces(us) - after.Pieces(General) - after.Pieces(Soldier);
    const Bitboard victims = after.Pieces(Opponent(us)) - after.Pieces(General);
    Bitboard chased{};
    for (const Square from : chasers) {
        const Square origin = from == move.To() ? move.From() : from;
        for (const Square to : AttacksOf(us, KindOf(after.At(from)), from, after.Occupied()) & victims)
            if (CanCapture(after, from, to) && !CanCapture(before, origin, to) && IsChase(after, from, to))
                chased |= Only(to);
    }
    return chased;
}

// The side in question made its last move `latest` plies ago: 0 or 1.
Offence OffenceOf(const Position& position, int span, int latest) {
    int checks = 0;
    for (int ago = latest; ago < span; ago += 2) checks += position.Ago(ago).inCheck;
    if (checks > 0) return checks == span / 2 ? Offence::Check : Offence::None;

    // Walks back through the moves, following the pieces that every move so far has chased.
    Board board = position.GetBoard();
    Bitboard hunted = board.Occupied();
    for (int ago = 0; ago < span && hunted; ++ago) {
        const Move move = position.Ago(ago).move;
        const Board after = board;
        board.Undo(move, NoPiece);
        if (ago % 2 == latest)
            hunted &= ChasedBy(move, board, after);
        else if (hunted.Has(move.To()))
            hunted ^= Only(move.To()) | Only(move.From());
    }
    return hunted ? Offence::Chase : Offence::None;
}

}  // namespace

Verdict JudgeRepetition(const Position& position, int span) {
    const Offence theirs = OffenceOf(position, span, 0), ours = OffenceOf(position, span, 1);
    if (ours == theirs) return Verdict::Draw;
    return ours < theirs ? Verdict::Win : Verdict::Loss;
}

}  // namespace Sanqo::Classic
