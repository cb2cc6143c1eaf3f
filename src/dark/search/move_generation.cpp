// Position::GenerateMoves. Each piece's targets are produced directly and already in descending order, so
// no pair of squares is tested in vain and nothing is sorted.
#include <array>

#include "dark/search/gait.h"
#include "dark/search/leaps.h"
#include "dark/search/position.h"

namespace Darkchess::ChessEngine {
namespace {

// Lists one side's moves straight into their final order. The side is a template parameter, so
// tests on RED are settled at compile time. Captures by every kind of piece share one list, the
// caller's, while quiet moves stay apart by kind until Run joins them on behind; a Generator
// therefore serves for one Run. The position is held by reference and must not change meanwhile.
template <bool RED>
class Generator {
public:
    Generator(const Position& position, MoveList& captures)
        : codes(position.Positions()), captures(captures) {}

    void Run() {
        MoveList rookMoves, horseMoves, cannonMoves, otherMoves;
        // Gathered without a branch: which squares hold pieces is beyond prediction.
        std::array<int, SQUARE_COUNT> squares;
        int count = 0;
        // Every square is written to the next slot, but the slot is kept only when the count moves
        // on. Going down from 89 gives the descending start squares that the move order needs.
        for (int square = SQUARE_COUNT - 1; square >= 0; --square) {
            squares[count] = square;
            count += IsOwn(codes[square]);
        }
        for (const int from : std::span(squares).first(count)) {
            switch (codes[from]) {
                case RED ? RedRook:
                BlackRook:
                    AddSlides<false>(from, rookMoves);
                    break;
                case RED ? RedHorse:
                BlackHorse:
                    AddLeaps(from, HORSE_LEAPS, horseMoves);
                    break;
                case RED ? RedCannon:
                BlackCannon:
                    AddSlides<true>(from, cannonMoves);
                    break;
                // Hidden pieces land here whatever their gait, so a hidden rook's quiet moves come
                // after those of the open cannons.
                default: AddMovesByGait(from, otherMoves);
            }
        }
        for (const MoveList* quiet : {&rookMoves, &horseMoves, &cannonMoves, &otherMoves})
            captures.Append(*quiet);
    }

private:
    static constexpr bool IsOwn(int code) { return RED ? IsRedCode(code) : IsBlackCode(code); }

    void AddMovesByGait(int from, MoveList& quiet) {
        switch (GaitOf(codes[from], from)) {
            case Gait::Rook: AddSlides<false>(from, quiet); break;
            case Gait::Cannon: AddSlides<true>(from, quiet); break;
            case Gait::Horse: AddLeaps(from, HORSE_LEAPS, quiet); break;
            case Gait::Elephant: AddLeaps(from, ELEPHANT_LEAPS, quiet); break;
            case Gait::Adviser:
                // AddLeaps would reject all of these: halving an offset of 1 gives 0, so the
                // blocker of a single step is the start square itself, where the adviser stands.
                for (const Leap step : DIAGONAL_STEPS[from]) Add(from, step.to, quiet);
                break;
            case Gait::PalaceAdviser: Add(from, PalaceCentre(RED), quiet); break;
            case Gait::General: AddGeneralMoves(from, quiet); break;
            case Gait::Soldier: AddSoldierMoves(from, quiet); break;
            case Gait::Still: break;
        }
    }

    void Add(int from, int to, MoveList& quiet) {
        if (codes[to] == None)
            quiet.Add({from, to});
        else if (!IsOwn(codes[to]))
            captures.Add({from, to});
    }

    void AddLeaps(int from, const LeapTable& table, MoveList& quiet) {
        for (const Leap leap : table[from])
            if (codes[leap.blocker] == None) Add(from, leap.to, quiet);
    }

    void AddSoldierMoves(int from, MoveList& quiet) {
        const int ahead = from + ForwardStep(RED);
        // Black's forward square has the highest index and Red's the lowest, hence two places for
        // one step. A Black soldier on 58 tries 67, 59, 57; a Red one on 31 tries 32, 30, 22.
        if (!RED && IsSquare(ahead)) Add(from, ahead, quiet);
        if (IsAcrossRiver(RED, from)) {
            if (IndexColumn(from) < COLUMN_COUNT - 1) Add(from, from + 1, quiet);
            if (IndexColumn(from) > 0) Add(from, from - 1, quiet);
        }
        if (RED && IsSquare(ahead)) Add(from, ahead, quiet);
    }

    // The facing general stands beyond every step: last in descending order for Red, first for Black.
    void AddGeneralMoves(int from, MoveList& quiet) {
        if (!RED) AddFacingCapture(from);
        for (const Leap step : STRAIGHT_STEPS[from])
            if (IsInPalace(RED, step.to)) Add(from, step.to, quiet);
        if (RED) AddFacingCapture(from);
    }

    void AddFacingCapture(int from) {
        int to = from + ForwardStep(RED);
        while (IsSquare(to) && codes[to] == None) to += ForwardStep(RED);
        if (IsSquare(to) && codes[to] == (RED ? BlackGeneral : RedGeneral)) captures.Add({from, to});
    }

    template <bool CANNON>
    void AddSlides(int from, MoveList& quiet) {
        // The strides fall from +9 to -9, so each ray's targets lie below those of the ray before.
        // The length ends a ray at the edge, where stride 1 would otherwise run on into the next
        // row.
        AddRay<CANNON, COLUMN_COUNT>(from, ROW_COUNT - 1 - IndexRow(from), quiet);
        AddRay<CANNON, 1>(from, COLUMN_COUNT - 1 - IndexColumn(from), quiet);
        AddRay<CANNON, -1>(from, IndexColumn(from), quiet);
        AddRay<CANNON, -COLUMN_COUNT>(from, IndexRow(from), quiet);
    }

    // `length` squares lie between `from` and the edge in the direction STRIDE.
    template <bool CANNON, int STRIDE>
    void AddRay(int from, int length, MoveList& quiet) {
        const auto nextPiece = [&](int distance) {
            while (++distance <= length && codes[from + distance * STRIDE] == None) {
            }
            return distance;
        };
        // Without a piece in the way the result exceeds length, and the test on victim fails. From
        // 19 in the starting position the ray of stride 9 has length 7 and meets pieces at
        // distances 5 and 7: a cannon gets the quiet targets 55, 46, 37, 28 and captures on 82,
        // over the piece on 64.
        const int first = nextPiece(0);
        for (int i = 1; i < first; ++i) quiet.Add({from, from + (STRIDE > 0 ? first - i : i) * STRIDE});
        const int victim = CANNON ? nextPiece(first) : first;
        if (victim <= length) Add(from, from + victim * STRIDE, quiet);
    }

    const Position::Codes& codes;
    MoveList& captures;
};

}  // namespace

MoveList Position::GenerateMoves(PieceColor color) const {
    MoveList moves;
    if (color == PieceColor::Red)
        Generator<true>(*this, moves).Run();
    else
        Generator<false>(*this, moves).Run();
    return moves;
}

}  // namespace Darkchess::ChessEngine
