/*
 * Answers questions of rule about a position by testing given squares, where move generation lists
 * targets instead. IsLegalMove looks up the gait of the piece and hands the two squares to the
 * matching geometric test. IsChecked puts the same question for each possible attacker of the
 * general, and IsSuicideMove plays the move on a copy and asks IsChecked. A change to a gait's
 * rule must therefore be made both here and in the generator, or the two will disagree.
 */
#include "dark/search/position.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "dark/search/gait.h"
#include "dark/search/leaps.h"

namespace Darkchess::ChessEngine {
namespace {

bool AreApart(int pos1, int pos2, int rows, int columns) {
    return IsSquare(pos1) && IsSquare(pos2) && std::abs(IndexRow(pos1) - IndexRow(pos2)) == rows &&
           std::abs(IndexColumn(pos1) - IndexColumn(pos2)) == columns;
}

// A forward step keeps its column, so comparing indices is enough. Sideways needs the row as well:
// 44 and 45 are consecutive but lie at opposite ends of two rows.
bool IsSoldierMove(bool red, int from, int to) {
    return to == from + ForwardStep(red) || (IsAcrossRiver(red, from) && AreApart(from, to, 0, 1));
}

}  // namespace

// Squares beyond the given codes stay empty, and the reveal counts start at zero even if the codes
// include open pieces.
Position Position::NewCustomPosition(std::span<const int> codes) {
    Position position;
    if (codes.size() > position.positions.size()) throw std::out_of_range("A position has 90 squares");
    std::ranges::copy(codes, position.positions.begin());
    return position;
}

void Position::MoveDarkPiece(int from, int to, PieceEnum darkActualPiece) {
    MovePiece(from, to);
    // Leaving before CountReveal keeps the counts true to what has been shown; the piece on its
    // new square is still a hidden code.
    if (darkActualPiece == None) return;
    SetPiece(to, darkActualPiece);
    CountReveal(darkActualPiece);
}

void Position::CountReveal(PieceEnum piece) {
    switch (piece) {
        case RedRook: ++rRookCount; break;
        case RedHorse: ++rHorseCount; break;
        case RedCannon: ++rCannonCount; break;
        case RedElephant: ++rElephantCount; break;
        case RedAdviser: ++rAdvisorCount; break;
        case RedSoldier: ++rSoldierCount; break;
        case BlackRook: ++bRookCount; break;
        case BlackHorse: ++bHorseCount; break;
        case BlackCannon: ++bCannonCount; break;
        case BlackElephant: ++bElephantCount; break;
        case BlackAdviser: ++bAdvisorCount; break;
        case BlackSoldier: ++bSoldierCount; break;
        default: break;
    }
}

bool Position::IsLegalMove(int fromPos, int toPos) const {
    if (!IsSquare(fromPos) || !IsSquare(toPos)) return false;
    const bool red = isRedPiece(fromPos);
    // This also refuses a piece's move onto its own square. An empty start square passes as not
    // red and is refused below, because its gait is Still.
    if (red ? isRedPiece(toPos) : isBlackPiece(toPos)) return false;

    switch (GaitOf(positions[fromPos], fromPos)) {
        case Gait::Cannon:
            // A cannon captures over exactly one piece of either colour; onto an empty square it
            // slides like a rook.
            if (positions[toPos] != None)
                return hasOnePieceInRow(fromPos, toPos) || hasOnePieceInColumn(fromPos, toPos);
            [[fallthrough]];
        case Gait::Rook: return isFreeRow(fromPos, toPos) || isFreeColumn(fromPos, toPos);
        case Gait::Horse: return isFreePathHorse(fromPos, toPos);
        case Gait::Elephant: return isFreePathElephant(fromPos, toPos);
        case Gait::Adviser: return isAdvisorCross(fromPos, toPos);
        case Gait::PalaceAdviser: return toPos == PalaceCentre(red);
        case Gait::General: return IsGeneralMove(red, fromPos, toPos);
        case Gait::Soldier: return IsSoldierMove(red, fromPos, toPos);
        case Gait::Still: break;
    }
    return false;
}

// A general also "moves" onto the general it faces, which makes facing a check like any other.
bool Position::IsGeneralMove(bool red, int from, int to) const {
    const bool isStep = AreApart(from, to, 0, 1) || AreApart(from, to, 1, 0);
    if (isStep && IsInPalace(red, to)) return true;
    // The arguments go Black's general first, then Red's, so the mover's square changes place with
    // the colour.
    return red ? isGeneralFace(to, from) : isGeneralFace(from, to);
}

// Looks outwards from the general: an attacker is a leap away, or one of the first two pieces on a line.
bool Position::IsChecked(PieceColor color) const {
    const int general = GeneralPos(color);
    if (general == INVALID_POS) return false;
    const auto attacks = [&](int from) {
        const int code = positions[from];
        return (color == PieceColor::Red ? IsBlackCode(code) : IsRedCode(code)) && IsLegalMove(from, general);
    };
    const auto lineAttacks = [&](int stride, int length) {
        // The second piece on a line still matters because a cannon may fire over the first;
        // nothing beyond it can reach the general. Counting down the length keeps the walk from
        // wrapping round the edge.
        for (int from = general + stride, pieces = 0; length > 0 && pieces < 2; --length, from += stride) {
            if (attacks(from)) return true;
            pieces += positions[from] != None;
        }
        return false;
    };
    // The tables are read backwards, from target to attacker, so their blockers are of no use: a
    // horse's leg lies beside the horse. For a general on 4 and a horse on 21 the table names 13,
    // but the leg is 12, which IsLegalMove finds.
    for (const LeapTable* table : {&HORSE_LEAPS, &ELEPHANT_LEAPS, &DIAGONAL_STEPS})
        for (const Leap leap : (*table)[general])
            if (attacks(leap.to)) return true;
    const int row = IndexRow(general);
    const int column = IndexColumn(general);
    return lineAttacks(-COLUMN_COUNT, row) || lineAttacks(COLUMN_COUNT, ROW_COUNT - 1 - row) ||
           lineAttacks(-1, column) || lineAttacks(1, COLUMN_COUNT - 1 - column);
}

// The piece's colour is read from this position, since the start square is empty in the copy.
// Exposing the general to the one it faces counts too, as IsChecked treats that as an attack.
bool Position::IsSuicideMove(int fromPos, int toPos) const {
    Position after = *this;
    after.MovePiece(fromPos, toPos);
    return after.IsChecked(isBlackPiece(fromPos) ? PieceColor::Black : PieceColor::Red);
}

int Position::GeneralPos(PieceColor color) const {
    const bool red = color == PieceColor::Red;
    for (const int square : red ? RedGeneralPos : BlackGeneralPos)
        if (positions[square] == (red ? RedGeneral : BlackGeneral)) return square;
    return INVALID_POS;
}

bool Position::IsGeneralFace() const {
    return isGeneralFace(GeneralPos(PieceColor::Black), GeneralPos(PieceColor::Red));
}

bool Position::isSameRow(int pos1, int pos2) {
    return IsSquare(pos1) && IsSquare(pos2) && IndexRow(pos1) == IndexRow(pos2);
}

bool Position::isSameColumn(int pos1, int pos2) {
    return IsSquare(pos1) && IsSquare(pos2) && IndexColumn(pos1) == IndexColumn(pos2);
}

bool Position::isAdvisorCross(int pos1, int pos2) {
    return AreApart(pos1, pos2, 1, 1);
}

bool Position::isElephantCross(int pos1, int pos2) {
    return AreApart(pos1, pos2, 2, 2);
}

// Counts strictly between the squares, in either order. They must already be known to share the
// line that the stride follows, or the walk visits unrelated squares.
int Position::PiecesBetween(int pos1, int pos2, int stride) const {
    int pieces = 0;
    for (int square = std::min(pos1, pos2) + stride; square < std::max(pos1, pos2); square += stride)
        pieces += positions[square] != None;
    return pieces;
}

bool Position::isFreeRow(int pos1, int pos2) const {
    return isSameRow(pos1, pos2) && PiecesBetween(pos1, pos2, 1) == 0;
}

bool Position::isFreeColumn(int pos1, int pos2) const {
    return isSameColumn(pos1, pos2) && PiecesBetween(pos1, pos2, COLUMN_COUNT) == 0;
}

bool Position::hasOnePieceInRow(int pos1, int pos2) const {
    return isSameRow(pos1, pos2) && PiecesBetween(pos1, pos2, 1) == 1;
}

bool Position::hasOnePieceInColumn(int pos1, int pos2) const {
    return isSameColumn(pos1, pos2) && PiecesBetween(pos1, pos2, COLUMN_COUNT) == 1;
}

bool Position::isFreePathHorse(int from, int to) const {
    if (!AreApart(from, to, 2, 1) && !AreApart(from, to, 1, 2)) return false;
    // Halving keeps one step of the long side of the leap and drops the short side.
    const int legRows = (IndexRow(to) - IndexRow(from)) / 2;
    const int legColumns = (IndexColumn(to) - IndexColumn(from)) / 2;
    return positions[from + legRows * COLUMN_COUNT + legColumns] == None;
}

bool Position::isFreePathElephant(int pos1, int pos2) const {
    // The eye is the midpoint: from 2 to 22 it is 12. Nothing here holds an elephant to its own
    // side of the river.
    return isElephantCross(pos1, pos2) && positions[(pos1 + pos2) / 2] == None;
}

bool Position::isGeneralFace(int bGeneralPos, int rGeneralPos) const {
    // The column test comes before the array is indexed because it refuses INVALID_POS, which
    // GeneralPos gives for a missing general.
    return bGeneralPos < rGeneralPos && isFreeColumn(bGeneralPos, rGeneralPos) &&
           positions[bGeneralPos] == BlackGeneral && positions[rGeneralPos] == RedGeneral;
}

}  // namespace Darkchess::ChessEngine
