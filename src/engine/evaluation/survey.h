// Looks over a board and reports every positional term that it finds to a tally, by calling
// `tally.Add(color, weightIndex, count)` or `AddDanger`. The evaluation's tally sums weights and the tuner's
// records the counts, so the two cannot disagree about what a position holds.
#pragma once

#include <algorithm>

#include "engine/evaluation/coverage.h"
#include "engine/evaluation/terms.h"

namespace Sanqo::Classic {

// The number of bits that are set in the places of a line.
inline constexpr auto LINE_COUNTS = [] {
    std::array<std::uint8_t, 1 << RANK_COUNT> counts{};
    for (unsigned places = 0; places < counts.size(); ++places)
        counts[places] = static_cast<std::uint8_t>(CountBits(places));
    return counts;
}();

// [general][attacker], both seen from the general's side: the attacker's place in its PROXIMITY table.
inline constexpr auto PROXIMITIES = [] {
    // A general stays within the first three ranks of its own side, so 3 * FILE_COUNT rows are
    // enough; rows outside the palace stay zero.
    std::array<std::array<std::uint8_t, SQUARE_COUNT>, 3 * FILE_COUNT> places{};
    for (const Square general : PALACES[Red]) {
        for (Square square = 0; square < SQUARE_COUNT; ++square) {
            // Row 0 is everything behind the general, row 1 its own rank and row 6 five or more
            // ranks ahead: an attacker seven ranks ahead gives 8, clamped to 6.
            const int ranks = std::clamp(RankOf(square) - RankOf(general) + 1, 0, PROXIMITY_RANKS - 1);
            const int files = std::max(FileOf(square) - FileOf(general), FileOf(general) - FileOf(square));
            // Row and file distance share one number: three ranks ahead and two files aside is row
            // 4, so 4 * 5 + 2 = 22.
            places[general][square] =
                static_cast<std::uint8_t>(ranks * FOLDED_FILES + std::min(files, FOLDED_FILES - 1));
        }
    }
    return places;
}();

// The terms of one side.
template <Color US, typename Tally>
class Survey {
public:
    Survey(const Board& board, const Coverage& ours, const Coverage& theirs, Tally& tally)
        : board(board), ours(ours), theirs(theirs), tally(tally) {}

    void Run() {
        if (OurTurn()) Add(Terms::TEMPO());
        Material();
        Rooks();
        Cannons();
        Horses();
        Soldiers();
        Protection();
        Threats();
        Generals();
        Palace();
        Checks();
        Flanks();
    }

private:
    static constexpr Color THEM = Opponent(US);
    static constexpr int FORWARD = US == Red ? FILE_COUNT : -FILE_COUNT;

    // The given files of the ranks nearest to their back rank.
    static constexpr Bitboard TheirCamp(int firstFile, int lastFile, int ranks) {
        return THEM == Red ? Rectangle(firstFile, lastFile, 0, ranks - 1)
                           : Rectangle(firstFile, lastFile, RANK_COUNT - ranks, RANK_COUNT - 1);
    }

    void Add(int index, int count = 1) { tally.Add(US, index, count); }
    void AddDanger(int index, int count = 1) { tally.AddDanger(US, index, count); }
    bool OurTurn() const { return board.SideToMove() == US; }
    // The place in a table of three rows by three columns.
    int GuardSet(Color color) const { return board.Count(color, Adviser) * 3 + board.Count(color, Elephant); }
    int SidedKind(Square square) const {
        return KindOf(board.At(square)) + (ColorOf(board.At(square)) == US ? 0 : KIND_COUNT);
    }

    void Material() {
        const int rooks = board.Count(US, Rook), cannons = board.Count(US, Cannon),
                  horses = board.Count(US, Horse);
        Add(Terms::OFFICER_SET(rooks * 3 + cannons, horses));
        Add(Terms::SOLDIER_COUNT(std::min(rooks + cannons + horses, 3), board.Count(US, Soldier)));
        AddDanger(Terms::DANGER_GUARDS(theirGuards));
    }

    // What goes for every officer, and for every soldier across the river.
    void Attacker(Kind kind, Square square) {
        const int attacker = AttackerIndex(kind);
        // The second argument runs from 0 to 8 over a table three columns wide, so it spills from
        // the kind's first row into its next two. A horse, index 1, against two advisers and one
        // elephant lands at 1 * 3 * 3 + 7 = 16.
        Add(Terms::THEIR_GUARDS(attacker * 3, theirGuards));
        Add(Terms::OUR_GUARDS(attacker * 3, ourGuards));
        AddDanger(Terms::DANGER_FORCE(attacker));
        // The same spill: the place from PROXIMITIES, 0 to 34, runs through the kind's seven rows
        // of five.
        Add(Terms::PROXIMITY(attacker * PROXIMITY_RANKS,
                             PROXIMITIES[SeenBy(THEM, target)][SeenBy(THEM, square)]));
        if (HalfOf(square) == US) return;

        const int rank = RankOf(SeenBy(THEM, square));
        AddDanger(Terms::DANGER_INVADERS(attacker, rank));
        if (FileOf(target) == CENTRE_FILE) return;
        // SIEGE is laid out for a general on the d file. With the general on the f file the files
        // are mirrored, so an attacker on file 8 reads column 0.
        const int file = FileOf(target) < CENTRE_FILE ? FileOf(square) : FILE_COUNT - 1 - FileOf(square);
        Add(Terms::SIEGE(attacker * HALF_RANKS + rank, file));
    }

    void LineMobility(const Term& onRank, const Term& onFile, Square square, Bitboard moves) {
        Add(onRank(LINE_COUNTS[RankOccupancy(square, moves)]));
        Add(onFile(LINE_COUNTS[FileOccupancy(square, moves)]));
    }

    // The pieces between a square and their general, which is in line with it.
    Bitboard Screens(Square square) const { return ATTACKS.path[target][square] & occupied; }

    void Rooks() {
        // The rook's own attack is one of ours, so a square they hold is open to it only when
        // ours.twice shows a second piece behind it.
        const Bitboard barred = board.Pieces(US) | theirs.cheap | theirs.byKind[Horse] |
                                theirs.byKind[Cannon] | (theirs.all - ours.twice);
        for (const auto& [square, lines] : ours.rooks) {
            Attacker(Rook, square);
            LineMobility(Terms::ROOK_RANK_MOBILITY, Terms::ROOK_FILE_MOBILITY, square, lines.direct - barred);
            for (const Square behind : lines.screened& board.Officers() & board.Pieces(THEM))
                Add(Terms::ROOK_X_RAY(KindOf(board.At(behind))));
            if (!ATTACKS.cross[target].Has(square)) continue;

            const int screenCount = std::min(Screens(square).Count(), 3);
            AddDanger(Terms::DANGER_ROOK(FileOf(square) == FileOf(target), screenCount));
            // A lone screen of ours can step aside and uncover a check, while one of theirs is
            // pinned, so the two get separate weights.
            if (screenCount == 1) Add(Terms::ROOK_PIN(SidedKind(Screens(square).First())));
        }
    }

    void Cannons() {
        // A cannon does not attack the squares that it slides to, so cover in ours.all comes from
        // another piece and one is enough. Captures drop out with the occupied squares.
        const Bitboard barred = occupied | theirs.cheap | (theirs.all - ours.all);
        for (const auto& [square, lines] : ours.cannons) {
            Attacker(Cannon, square);
            LineMobility(Terms::CANNON_RANK_MOBILITY, Terms::CANNON_FILE_MOBILITY, square,
                         lines.direct - barred);
            if (ATTACKS.cross[target].Has(square)) CannonOnGeneral(square);
        }
    }

    // With no screen nothing of theirs may step between; with two, neither screen may leave.
    void CannonOnGeneral(Square square) {
        const bool onFile = FileOf(square) == FileOf(target);
        const Bitboard screens = Screens(square);
        const int screenCount = std::min(screens.Count(), 3);
        AddDanger(Terms::DANGER_CANNON(onFile, screenCount));
        // The distance is counted in the empty squares between: 0 when the cannon touches the
        // general, and 4 for four or more.
        if (screenCount == 0)
            Add(Terms::HOLLOW_CANNON(onFile, std::min(ATTACKS.path[target][square].Count(), 4)));
        if (screenCount == 2)
            for (const Square screen : screens) Add(Terms::CANNON_PIN(onFile, SidedKind(screen)));
    }

    void Horses() {
        const Bitboard barred = board.Pieces(US) | theirs.cheap | (theirs.all - ours.twice);
        for (const auto& [square, leaps] : ours.horses) {
            const Bitboard moves = leaps.direct - barred;
            Attacker(Horse, square);
            Add(Terms::HORSE_MOBILITY(HalfOf(square) == THEM, moves.CountNear()));
            Add(Terms::HORSE_ADVANCES((moves & RANKS_AHEAD[US][RankOf(square)]).CountNear()));
            // A horse on their back rank has no square in front, so the rank test must come first
            // to keep the lookup on the board. A piece in front blocks both forward leaps.
            if (RankOf(SeenBy(THEM, square)) > 0 && board.At(square + FORWARD) != NoPiece)
                Add(Terms::HORSE_LEG(SidedKind(square + FORWARD)));
        }
    }

    // The files on which a side has a soldier that has not crossed the river.
    unsigned HomeFiles(Color color) const {
        // Soldiers start on rank 3 from their side and step to rank 4 before the river. SeenBy
        // only selects the rank; the bits stay the board's own files, so the masks of both sides
        // can be compared.
        const Bitboard soldiers = board.Pieces(color, Soldier);
        return RankOccupancy(SeenBy(color, MakeSquare(0, 3)), soldiers) |
               RankOccupancy(SeenBy(color, MakeSquare(0, 4)), soldiers);
    }

    void Soldiers() {
        const Bitboard soldiers = board.Pieces(US, Soldier);
        for (const Square square : soldiers& HALVES[THEM]) Attacker(Soldier, square);

        constexpr std::array<unsigned, 3> FILE_GROUPS = {0b100000001, 0b001000100, 0b000010000};
        // With ours on a, c, e, g and i and theirs on a, e and i, the c and g files remain, and
        // the groups count 0, 2 and 0.
        const unsigned unopposed = HomeFiles(US) & ~HomeFiles(THEM);
        for (int group = 0; group < 3; ++group)
            Add(Terms::OPEN_SOLDIERS(group), LINE_COUNTS[unopposed & FILE_GROUPS[group]]);

        // The soldier itself attacks the square ahead, so one that they hold needs a second piece
        // of ours. The loop then counts by the rank arrived at, 4, 5 or 6; later advances are left
        // out.
        const Bitboard advances = SoldierAttacks(US, soldiers).front() - occupied - (theirs.all - ours.twice);
        for (int step = 0; step < 3; ++step)
            Add(Terms::FREE_SOLDIERS(step),
                LINE_COUNTS[RankOccupancy(SeenBy(US, MakeSquare(0, 4 + step)), advances)]);
    }

    void Protection() {
        for (const Kind kind : {Soldier, Adviser, Elephant, Horse, Cannon, Rook}) {
            const Bitboard pieces = board.Pieces(US, kind);
            // Both terms ask whether there is such a piece, not how many: two loose horses count
            // once.
            Add(Terms::LINKED(kind), static_cast<bool>(pieces & ours.byKind[kind]));
            Add(Terms::LOOSE(kind), static_cast<bool>(pieces - ours.all));
        }
        Add(Terms::ELEPHANT_MOBILITY(), CountBits(ours.byKind[Elephant].Half(US)));
        Add(Terms::SPACE(), CountBits((ours.all - theirs.all).Half(THEM)));
    }

    // Each attacked piece counts once, for its least valuable attacker.
    void Threats() {
        for (const Square square : board.Pieces(THEM) & ours.all) {
            // Kinds are tried from Soldier upwards. The loop has no bound of its own and relies on
            // a square in ours.all being in the set of some kind.
            int attacker = Soldier;
            while (!ours.byKind[attacker].Has(square)) ++attacker;
            // One defender is enough against a single attacker; against two or more it takes a
            // second.
            const bool held = (theirs.twice | (theirs.all - ours.twice)).Has(square);
            Add(Terms::THREAT((OurTurn() * 2 + held) * KIND_COUNT + attacker, KindOf(board.At(square))));
        }
    }

    // The generals may not face each other, so ours attacks along its file like a rook.
    void Generals() {
        const Square general = board.GeneralOf(US);
        const Bitboard file = ATTACKS.cross[general] & RANKS_AHEAD[US][RankOf(general)];
        Bitboard barred = ours.all | board.Pieces(THEM);
        // Pieces inside their palace do not close the file. Only if it is wholly empty does our
        // general bar all of it to theirs; with their general on it, it is not empty.
        if (!((file & occupied) - PALACES[THEM])) {
            Add(Terms::OPEN_GENERAL(FileOf(general) != CENTRE_FILE));
            AddDanger(Terms::DANGER_OPEN_GENERAL());
            if (!(file & occupied)) barred |= file;
        }
        if (file.Has(target)) {
            const Bitboard screens = Screens(general);
            if (screens && screens == Only(screens.First()))
                Add(Terms::GENERAL_PIN(SidedKind(screens.First())));
        }
        const int escapes = InPalace(ATTACKS.general[target] - barred);
        Add(Terms::ESCAPES(escapes));
        AddDanger(Terms::DANGER_ESCAPES(escapes));
        AddDanger(Terms::DANGER_GENERAL(RankOf(SeenBy(THEM, target)), FileOf(target) != CENTRE_FILE));
    }

    // How many squares of their palace are in the set.
    static int InPalace(Bitboard squares) {
        // After the shift the palace's rows start at bits 0, 9 and 18. Shifting by 6 and by 12
        // more brings the second and third to bits 3 and 6, and the mask leaves nine adjacent bits
        // to look up.
        const auto palace = static_cast<unsigned>((squares & PALACES[THEM]).Half(THEM) >>
                                                  COORDINATES[PALACES[THEM].First()].inHalf);
        return LINE_COUNTS[(palace | palace >> (FILE_COUNT - 3) | palace >> 2 * (FILE_COUNT - 3)) &
                           0b111'111'111];
    }

    void Palace() {
        constexpr Bitboard SURROUNDINGS = TheirCamp(2, 6, 4);
        for (const Kind kind : {Soldier, Horse, Cannon, Rook})
            AddDanger(Terms::DANGER_PALACE(AttackerIndex(kind)), InPalace(ours.byKind[kind]));
        AddDanger(Terms::DANGER_DEFENDERS(0),
                  (board.Pieces(THEM) & board.Officers() & SURROUNDINGS).CountNear());
        AddDanger(Terms::DANGER_DEFENDERS(1), static_cast<bool>(board.Pieces(THEM, Rook) & HALVES[THEM]));
        AddDanger(Terms::DANGER_WEAK(), InPalace(ours.all - theirs.withoutGeneral));
        AddDanger(Terms::DANGER_COVER(), InPalace(theirs.byKind[Horse] | theirs.byKind[Rook]));
        const Piece centre = board.At(SeenBy(THEM, MakeSquare(CENTRE_FILE, 1)));
        AddDanger(Terms::DANGER_CENTRE(ColorOf(centre) == THEM ? KindOf(centre) : NoKind));
    }

    void Checks() {
        const LineAttacks lines = LinesFrom(target, occupied);
        // A guard other than the general makes a checking square unsafe in any case; the general
        // alone does so only where we do not attack twice.
        const Bitboard unsafe = theirs.withoutGeneral | (theirs.all - ours.twice);
        const auto add = [&](Kind kind, Bitboard squares) {
            squares = squares - board.Pieces(US);
            // One safe square lifts the kind to row 1, or to row 2 on our turn. Each kind counts
            // once, however many checks it has.
            const int row = squares - unsafe ? 1 + OurTurn() : 0;
            AddDanger(Terms::DANGER_CHECKS(row, AttackerIndex(kind)), static_cast<bool>(squares));
        };
        add(Soldier, ATTACKS.soldierOrigins[US][target] & ours.byKind[Soldier]);
        add(Horse, HorseChecks(target, occupied) & ours.byKind[Horse]);
        // A cannon moves differently from how it captures, so cannonMoves stands here in place of
        // byKind.
        add(Cannon, lines.screened & ours.cannonMoves);
        add(Rook, lines.direct & ours.byKind[Rook]);
    }

    // Three attackers on one flank are proverbially decisive.
    void Flanks() {
        // The centre file belongs to neither flank, so pieces on it count for none.
        constexpr std::array<Bitboard, 2> FLANKS = {TheirCamp(0, 3, HALF_RANKS), TheirCamp(5, 8, HALF_RANKS)};
        const Bitboard attackers = (board.Officers() | board.Pieces(Soldier)) & board.Pieces(US);
        const Bitboard defenders = board.Officers() & board.Pieces(THEM);
        for (const Bitboard flank : FLANKS)
            AddDanger(Terms::DANGER_FLANK(std::min((attackers & flank).CountNear(), 3),
                                          std::min((defenders & flank).CountNear(), 2)));
    }

    const Board& board;
    const Coverage& ours;
    const Coverage& theirs;
    Tally& tally;
    const Bitboard occupied = board.Occupied();
    const Square target = board.GeneralOf(THEM);
    const int ourGuards = GuardSet(US), theirGuards = GuardSet(THEM);
};

// Everything but material and square tables, which the board keeps summed.
template <typename Tally>
void SurveyBoard(const Board& board, Tally& tally) {
    // Both coverages must exist before either survey runs, since each side reads the other's. The
    // surveys only keep references, so these must outlive them.
    const Coverage red(board, Red), black(board, Black);
    Survey<Red, Tally>(board, red, black, tally).Run();
    Survey<Black, Tally>(board, black, red, tally).Run();
}

}  // namespace Sanqo::Classic
