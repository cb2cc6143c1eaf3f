/*
 * Names the pattern of a finished mate by asking which Red pieces matter to it. Cast first finds
 * the pieces that give check, then adds those whose removal would let Black out, so bystanders do
 * not count. PatternOf turns that cast into a row of yes-or-no tests and returns the first that
 * fits. The position must really be checkmate: without a checker, reading the first one throws.
 */
#include "puzzles/pattern.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Puzzles {
namespace {

using namespace Darkchess::ChessEngine;
using enum Sanqo::Core::PieceColor;

constexpr int CENTRE_FILE = 4;

// A square as seen from Black's general at home; both wings look alike.
bool IsAt(int square, int rowsFromBackRank, int filesFromCentre) {
    // The horse on c8 is on row 1 and file 2, and |2 - 4| = 2, so IsAt(square, 1, 2) holds; g8 on
    // file 6 gives 2 as well.
    return IndexRow(square) == rowsFromBackRank &&
           std::abs(IndexColumn(square) - CENTRE_FILE) == filesFromCentre;
}

// Who does what in a mate.
class Cast {
public:
    explicit Cast(const Position& mate) : mate(mate), general(mate.GeneralPos(Black)) {
        for (int square = 0; square < SQUARE_COUNT; ++square) {
            if (!mate.isRedPiece(square)) continue;
            if (mate.IsLegalMove(square, general)) checkers.push_back(square);
            // A checker is kept without asking IsNeeded, since in a double check the mate may
            // stand with either one gone.
            if (mate.IsLegalMove(square, general) || IsNeeded(square)) actors.push_back(square);
        }
    }

    int Count(PieceEnum piece) const {
        return static_cast<int>(
            std::ranges::count(actors, piece, [&](int square) { return mate.GetPiece(square); }));
    }

    template <class Predicate>
    bool Has(PieceEnum piece, Predicate isPlaced) const {
        return std::ranges::any_of(
            actors, [&](int square) { return mate.GetPiece(square) == piece && isPlaced(square); });
    }

    bool HasHorseAt(int row, int file) const {
        return Has(RedHorse, [&](int square) { return IsAt(square, row, file); });
    }

    bool IsDoubleCheck() const { return checkers.size() > 1; }
    // None in a double check.
    int Checker() const { return IsDoubleCheck() ? None : mate.GetPiece(checkers.at(0)); }
    // Looks at the first checker only, so callers also compare Checker(), which is None in a
    // double check.
    bool ChecksFrom(int row, int file) const { return IsAt(checkers.at(0), row, file); }
    bool IsGeneralOnBackRank() const { return IndexRow(general) == 0; }

    // What a checking cannon fires over; None when the checker is something else.
    int Screen() const {
        if (Checker() != RedCannon) return None;
        const int stride = Position::isSameRow(checkers[0], general) ? 1 : COLUMN_COUNT;
        // Starts beside whichever of the two has the lower square and walks toward the other. A
        // cannon captures over exactly one piece, so the walk meets that piece before it gets
        // there.
        int square = std::min(checkers[0], general) + stride;
        while (mate.GetPiece(square) == None) square += stride;
        return mate.GetPiece(square);
    }

    bool IsSingleHanded() const { return actors.size() == 1; }

private:
    bool IsNeeded(int square) const {
        // Further off than this, a soldier or a horse can only be standing in a defender's way.
        const int piece = mate.GetPiece(square), rowsAway = IndexRow(square) - IndexRow(general);
        if ((piece == RedSoldier && rowsAway > 2) || (piece == RedHorse && rowsAway > 3)) return false;

        // Works on a copy, as the mate itself must stay whole for the next piece. The piece counts
        // if without it Black is out of check or has a legal move.
        Position without = mate;
        without.Clear(square);
        return !without.IsChecked(Black) || !LegalMoves(without, Black).empty();
    }

    const Position& mate;
    int general;
    std::vector<int> checkers;
    std::vector<int> actors;  // The checkers, and the pieces without which it would not be mate.
};

}  // namespace

Pattern PatternOf(const Position& mate) {
    const Cast cast(mate);
    const int checker = cast.Checker();
    const int rooks = cast.Count(RedRook), horses = cast.Count(RedHorse), cannons = cast.Count(RedCannon);
    // Row 2 is the nearest from which a cannon can bear on a general on row 0, for row 1 must hold
    // the piece it fires over.
    const bool centreCannon =
        cast.Has(RedCannon, [](int s) { return IndexColumn(s) == CENTRE_FILE && IndexRow(s) > 1; });
    const bool backRankCannon = cast.Has(RedCannon, [](int s) { return IndexRow(s) == 0; });
    const bool boltsTheDoor = (checker == RedRook || checker == RedSoldier) && cast.ChecksFrom(0, 1);

    // The order decides, and it must follow the enum. A rook mate with the horse on c7 also fits
    // RookAndHorse when no cannon takes part, but AnglerHorse comes first.
    const std::pair<Pattern, bool> tests[] = {
        {Pattern::CannonBehindHorse, cast.Screen() == RedHorse},
        {Pattern::DoubleCannons, cast.Screen() == RedCannon},
        {Pattern::Smothered, IsBlackCode(cast.Screen()) && cast.IsSingleHanded()},
        {Pattern::HeavenAndEarth, centreCannon && backRankCannon && cast.IsGeneralOnBackRank()},
        {Pattern::IronBolt, centreCannon && boltsTheDoor && cast.IsGeneralOnBackRank()},
        {Pattern::TwoSoldiers, cast.Count(RedSoldier) >= 2},
        {Pattern::Soldier, checker == RedSoldier},
        {Pattern::TwoHorses, horses == 2},
        {Pattern::StableHorse, checker == RedHorse && cast.ChecksFrom(1, 2) && cast.IsGeneralOnBackRank()},
        {Pattern::CornerHorse, checker == RedHorse && cast.ChecksFrom(2, 1) && cast.IsGeneralOnBackRank()},
        {Pattern::AnglerHorse, checker == RedRook && cast.HasHorseAt(2, 2)},
        {Pattern::TigerHorse, checker == RedRook && cast.HasHorseAt(3, 2)},
        {Pattern::DoubleCheck, cast.IsDoubleCheck()},
        {Pattern::FacingGenerals, cast.Count(RedGeneral) == 1 && rooks + horses + cannons == 1},
        {Pattern::TwoRooks, rooks == 2 && checker == RedRook},
        {Pattern::RookAndHorse, rooks > 0 && horses > 0 && cannons == 0},
        {Pattern::RookAndCannon, rooks > 0 && cannons > 0 && horses == 0},
        {Pattern::HorseAndCannon, horses > 0 && cannons > 0 && rooks == 0},
    };
    for (const auto& [pattern, fits] : tests)
        if (fits) return pattern;
    return Pattern::Other;
}

}  // namespace Puzzles
