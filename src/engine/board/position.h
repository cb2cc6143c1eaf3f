// A board with the moves that led to it: what is needed to take moves back, to tell quickly which moves are
// legal or give check, and to apply the rules on draws and repetition.
#pragma once

#include <vector>

#include "engine/board/board.h"

namespace Sanqo::Classic {

// A game is drawn after this many plies without a capture. Checks and their answers do not count.
inline constexpr int QUIET_PLY_LIMIT = 100;
// It is also drawn after this many plies of any sort without a capture, and then takes no further move.
inline constexpr int HISTORY_LIMIT = 1023;

class Position {
public:
    // What is known about the position after one move.
    struct State {
        Key key = 0;
        // For each general, the squares that a move by another piece must leave or enter to begin or end a
        // check on it, apart from a new check by the moving piece itself.
        std::array<Bitboard, COLOR_COUNT> sensitive{};
        Move move{};
        Piece captured = NoPiece;
        bool inCheck = false;
        int quietPlies = 0;
        int pliesSinceCapture = 0;
        // How far back the same position might be found.
        int reversiblePlies = 0;
    };

    explicit Position(const Board& start);

    const Board& GetBoard() const { return board; }
    Color SideToMove() const { return board.SideToMove(); }
    const State& Now() const { return states.back(); }
    const State& Ago(int plies) const { return states.end()[-1 - plies]; }
    Key Hash() const { return Now().key; }
    bool InCheck() const { return Now().inCheck; }
    bool IsCapture(Move move) const { return board.At(move.To()) != NoPiece; }

    // These two take a pseudo-legal move.
    bool IsLegal(Move move) const {
        const Bitboard touched = Only(move.From()) | Only(move.To());
        return touched & Now().sensitive[SideToMove()] ? !board.ExposesGeneral(move) : !InCheck();
    }
    bool GivesCheck(Move move) const;

    // Takes a legal move.
    void Make(Move move) { Make(move, GivesCheck(move)); }
    void Make(Move move, bool givesCheck);
    // Gives the turn away; not while in check.
    void Pass();
    // Takes back the last move or pass.
    void Undo();

    // Whether a board without rooks, horses, cannons and soldiers is a draw. It is, unless told otherwise.
    void SetDrawWithoutAttackers(bool draw) { drawWithoutAttackers = draw; }
    bool IsDrawnByRule() const {
        return Now().quietPlies >= QUIET_PLY_LIMIT || Now().pliesSinceCapture >= HISTORY_LIMIT ||
               (drawWithoutAttackers && !(board.Officers() | board.Pieces(Soldier)));
    }

private:
    Bitboard SensitiveSquares(Color color) const;

    Board board;
    std::vector<State> states;
    bool drawWithoutAttackers = true;
};

}  // namespace Sanqo::Classic
