// The dark engine's own view of a game: ninety piece codes and a count of what has been revealed.
// It holds no hidden piece's identity, so nothing that works on it can cheat.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dark/search/move.h"
#include "dark/search/piece_enum.h"
#include "dark/search/squares.h"

namespace Darkchess::ChessEngine {

// Reading or writing a square outside 0 to 89 throws std::out_of_range; the move tests answer false.
class Position {
public:
    using Codes = std::array<int, SQUARE_COUNT>;

    static constexpr int INVALID_POS = -1;
    static constexpr std::array<int, 9> RedGeneralPos{66, 67, 68, 75, 76, 77, 84, 85, 86};
    static constexpr std::array<int, 9> BlackGeneralPos{3, 4, 5, 12, 13, 14, 21, 22, 23};
    static constexpr Codes DEFAULT_START_POS{
        9, 9, 9, 9, 14, 9, 9, 9, 9,  //
        0, 0, 0, 0, 0,  0, 0, 0, 0,  //
        0, 9, 0, 0, 0,  0, 0, 9, 0,  //
        9, 0, 9, 0, 9,  0, 9, 0, 9,  //
        0, 0, 0, 0, 0,  0, 0, 0, 0,  //
        0, 0, 0, 0, 0,  0, 0, 0, 0,  //
        1, 0, 1, 0, 1,  0, 1, 0, 1,  //
        0, 1, 0, 0, 0,  0, 0, 1, 0,  //
        0, 0, 0, 0, 0,  0, 0, 0, 0,  //
        1, 1, 1, 1, 6,  1, 1, 1, 1,
    };

    static Position NewEmptyPosition() { return {}; }
    static Position NewInitStartPos() { return NewCustomPosition(DEFAULT_START_POS); }
    // Up to ninety codes, from index 0.
    static Position NewCustomPosition(std::span<const int> codes);

    bool operator==(const Position&) const = default;

    const Codes& Positions() const { return positions; }
    int GetPiece(int pos) const { return positions.at(pos); }
    void SetPiece(int pos, int piece) { positions.at(pos) = piece; }
    void Clear(int pos) { SetPiece(pos, None); }
    bool isRedPiece(int pos) const { return IsRedCode(GetPiece(pos)); }
    bool isBlackPiece(int pos) const { return IsBlackCode(GetPiece(pos)); }

    void MovePiece(int from, int to) {
        SetPiece(to, GetPiece(from));
        Clear(from);
    }
    void MovePiece(Move move) { MovePiece(move.fromPos, move.toPos); }
    // Takes back MovePiece; `captured` is the code that stood on the target.
    void UnmovePiece(Move move, int captured) {
        MovePiece(move.toPos, move.fromPos);
        SetPiece(move.toPos, captured);
    }
    // Moves a hidden piece and turns it into `darkActualPiece`; None leaves it hidden.
    void MoveDarkPiece(int from, int to, PieceEnum darkActualPiece);

    // Pseudo-legal: the mover's own general may be left attacked.
    bool IsLegalMove(int fromPos, int toPos) const;
    // Every move that IsLegalMove accepts: captures, then the quiet moves of open rooks, open horses, open
    // cannons and the rest. Within each group start squares descend, then target squares. The search
    // breaks ties by this order, so it decides which move is played.
    MoveList GenerateMoves(PieceColor color) const;

    bool IsChecked(PieceColor color) const;
    bool IsSuicideMove(int fromPos, int toPos) const;
    bool IsSuicideMove(Move move) const { return IsSuicideMove(move.fromPos, move.toPos); }
    // INVALID_POS when the palace holds no general.
    int GeneralPos(PieceColor color) const;
    bool IsGeneralFace() const;

    static bool isSameRow(int pos1, int pos2);
    static bool isSameColumn(int pos1, int pos2);
    static bool isAdvisorCross(int pos1, int pos2);
    static bool isElephantCross(int pos1, int pos2);
    bool isFreeRow(int pos1, int pos2) const;
    bool isFreeColumn(int pos1, int pos2) const;
    bool hasOnePieceInRow(int pos1, int pos2) const;
    bool hasOnePieceInColumn(int pos1, int pos2) const;
    bool isFreePathHorse(int from, int to) const;
    bool isFreePathElephant(int pos1, int pos2) const;
    bool isGeneralFace(int bGeneralPos, int rGeneralPos) const;

    // How many pieces of each kind have been revealed in the game, whether captured since or not.
    std::uint8_t rRookCount = 0, rHorseCount = 0, rCannonCount = 0;
    std::uint8_t rElephantCount = 0, rAdvisorCount = 0, rSoldierCount = 0;
    std::uint8_t bRookCount = 0, bHorseCount = 0, bCannonCount = 0;
    std::uint8_t bElephantCount = 0, bAdvisorCount = 0, bSoldierCount = 0;

private:
    void CountReveal(PieceEnum piece);
    int PiecesBetween(int pos1, int pos2, int stride) const;
    bool IsGeneralMove(bool red, int from, int to) const;

    Codes positions{};
};

}  // namespace Darkchess::ChessEngine
