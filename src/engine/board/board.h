// The pieces and the side to move, without a past. The hash keys and the sum of the square tables are kept up
// to date as pieces move. A board is small and may be copied freely.
#pragma once

#include "engine/board/attacks.h"
#include "engine/evaluation/score.h"

namespace Sanqo::Classic {

// The pieces are hashed in three groups, so that the search can learn about each group by itself.
enum PieceGroup : std::uint8_t { RedOfficers, BlackOfficers, Structure };
inline constexpr int PIECE_GROUP_COUNT = 3;

// Rooks, cannons and horses are officers; soldiers, guards and generals make the structure.
constexpr PieceGroup GroupOf(Piece piece) {
    const Kind kind = KindOf(piece);
    return kind >= Horse && kind <= Rook ? static_cast<PieceGroup>(ColorOf(piece)) : Structure;
}

// What a piece on a square adds to the hash key and, for Red, to the score.
struct Placement {
    Key key;
    Score score;
};
extern const std::array<std::array<Placement, SQUARE_COUNT>, PIECE_COUNT> PLACEMENTS;

class Board {
public:
    Board() { squares.fill(NoPiece); }

    Piece At(Square square) const { return squares[square]; }
    Color SideToMove() const { return side; }
    Bitboard Occupied() const { return byColor[Red] | byColor[Black]; }
    Bitboard Pieces(Color color) const { return byColor[color]; }
    Bitboard Pieces(Kind kind) const { return byKind[kind]; }
    Bitboard Pieces(Color color, Kind kind) const { return byColor[color] & byKind[kind]; }
    Bitboard Officers() const { return byKind[Horse] | byKind[Cannon] | byKind[Rook]; }
    int Count(Color color, Kind kind) const { return counts[MakePiece(color, kind)]; }
    Key Hash() const { return keys[0] ^ keys[1] ^ keys[2] ^ (side == Black ? BLACK_TO_MOVE : 0); }
    Key Hash(PieceGroup group) const { return keys[group]; }
    Key HashAfter(Move move) const {
        const Piece piece = At(move.From()), victim = At(move.To());
        return Hash() ^ BLACK_TO_MOVE ^ PLACEMENTS[piece][move.From()].key ^
               PLACEMENTS[piece][move.To()].key ^ (victim == NoPiece ? 0 : PLACEMENTS[victim][move.To()].key);
    }
    // Material and square tables, for Red.
    Score PlacementScore() const { return score; }

    // Each general stands in its palace. Everything below that concerns a general relies on this.
    bool IsPlayable() const {
        return (Pieces(Red, General) & PALACES[Red]) && (Pieces(Black, General) & PALACES[Black]);
    }
    Square GeneralOf(Color color) const {
        return std::countr_zero(byKind[General].Half(color)) + color * HALF_SQUARES;
    }

    void Put(Piece piece, Square square) {
        Toggle(piece, square);
        squares[square] = piece;
        ++counts[piece];
        score += PLACEMENTS[piece][square].score;
    }
    Piece Take(Square square) {
        const Piece piece = squares[square];
        Toggle(piece, square);
        squares[square] = NoPiece;
        --counts[piece];
        score -= PLACEMENTS[piece][square].score;
        return piece;
    }
    void PassTurn() { side = Opponent(side); }

    // Returns the captured piece, which Undo needs back.
    Piece Make(Move move) {
        const Piece captured = squares[move.To()];
        if (captured != NoPiece) Take(move.To());
        Put(Take(move.From()), move.To());
        PassTurn();
        return captured;
    }
    void Undo(Move move, Piece captured) {
        Put(Take(move.To()), move.From());
        if (captured != NoPiece) Put(captured, move.To());
        PassTurn();
    }

    // The squares that the side to move may not move to. A general is never captured, not even where a
    // position was set up with the wrong side in check.
    Bitboard Forbidden() const { return byColor[side] | byKind[General]; }
    // A piece of the side to move can go that way, whatever becomes of its general.
    bool IsPseudoLegal(Move move) const;

    // Whether one of `attackers` would check a general on `square`. A facing general counts.
    bool IsChecked(Square square, Color by, Bitboard attackers, Bitboard occupied) const {
        const LineAttacks lines = LinesFrom(square, occupied);
        return static_cast<bool>(attackers & ((lines.direct & (byKind[Rook] | byKind[General])) |
                                              (lines.screened & byKind[Cannon]) |
                                              (HorseChecks(square, occupied) & byKind[Horse]) |
                                              (ATTACKS.soldierOrigins[by][square] & byKind[Soldier])));
    }
    bool IsInCheck(Color color) const {
        return IsChecked(GeneralOf(color), Opponent(color), byColor[Opponent(color)], Occupied());
    }
    // Whether the move would leave its own general in check. Either side may be the mover.
    bool ExposesGeneral(Move move) const;
    // The pieces of a side that attack a square, counting only those on `occupied` squares.
    Bitboard AttackersOf(Square square, Color by, Bitboard occupied) const;

private:
    static constexpr Key BLACK_TO_MOVE = 0xC3A5C85C97CB3127;

    void Toggle(Piece piece, Square square) {
        byKind[KindOf(piece)] ^= Only(square);
        byColor[ColorOf(piece)] ^= Only(square);
        keys[GroupOf(piece)] ^= PLACEMENTS[piece][square].key;
    }

    std::array<Bitboard, KIND_COUNT> byKind{};
    std::array<Bitboard, COLOR_COUNT> byColor{};
    std::array<Key, PIECE_GROUP_COUNT> keys{};
    Score score{};
    std::array<Piece, SQUARE_COUNT> squares;
    std::array<std::uint8_t, PIECE_COUNT> counts{};
    Color side = Red;
};

}  // namespace Sanqo::Classic
