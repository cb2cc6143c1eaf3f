// Looks over a board and reports every positional term that it finds to a tally, by calling
// `tally.Add(color, weightIndex, count)` or `AddDanger`. The evaluation's tally sums weights and the tuner's
// records the counts, so the two cannot disagree about what a position holds.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/board/board.h"
#include "engine/evaluation/terms.h"

namespace Sanqo::Classic {

// The squares that one side attacks.
struct Coverage {
    Coverage(const Board& board, Color color) {
        const Bitboard occupied = board.Occupied();
        const auto add = [&](Kind kind, Bitboard attacks) {
            twice |= all & attacks;
            all |= attacks;
            byKind[kind] |= attacks;
        };
        const auto addLeapers = [&](Kind kind) {
            for (const Square square : board.Pieces(color, kind))
                add(kind, AttacksOf(color, kind, square, occupied));
        };
        addLeapers(Soldier);
        addLeapers(Adviser);
        addLeapers(Elephant);
        cheap = all;
        int count = 0;
        for (const Square square : board.Pieces(color, Horse))
            add(Horse, horses[count++] = HorseAttacks(square, occupied));
        count = 0;
        for (const Square square : board.Pieces(color, Cannon)) {
            const LineAttacks& lines = cannons[count++] = LinesFrom(square, occupied);
            add(Cannon, lines.screened);
            cannonMoves |= (lines.direct - occupied) | (lines.screened & occupied);
        }
        count = 0;
        for (const Square square : board.Pieces(color, Rook))
            add(Rook, (rooks[count++] = LinesFrom(square, occupied)).direct);
        withoutGeneral = all;
        add(General, ATTACKS.general[board.GeneralOf(color)]);
    }

    std::array<Bitboard, KIND_COUNT> byKind{};
    Bitboard all, twice, withoutGeneral;
    // By soldiers and guards.
    Bitboard cheap;
    Bitboard cannonMoves;
    // Of each piece, in the order of their squares.
    std::array<Bitboard, 2> horses;
    std::array<LineAttacks, 2> cannons, rooks;
};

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
    static constexpr std::array<Kind, ATTACKER_KINDS> ATTACKERS = {Soldier, Horse, Cannon, Rook};

    // The given files of the ranks nearest to their back rank.
    static constexpr Bitboard TheirCamp(int firstFile, int lastFile, int ranks) {
        return THEM == Red ? Rectangle(firstFile, lastFile, 0, ranks - 1)
                           : Rectangle(firstFile, lastFile, RANK_COUNT - ranks, RANK_COUNT - 1);
    }

    void Add(int index, int count = 1) { tally.Add(US, index, count); }
    void AddDanger(int index, int count = 1) { tally.AddDanger(US, index, count); }
    bool OurTurn() const { return board.SideToMove() == US; }
    int GuardSet(Color color) const { return board.Count(color, Adviser) * 3 + board.Count(color, Elephant); }
    int SidedKind(Square square) const {
        return KindOf(board.At(square)) + (ColorOf(board.At(square)) == US ? 0 : KIND_COUNT);
    }

    void Material() {
        const int rooks = board.Count(US, Rook), cannons = board.Count(US, Cannon),
                  horses = board.Count(US, Horse);
        Add(Terms::OFFICER_SET(rooks, cannons * 3 + horses));
        Add(Terms::SOLDIER_COUNT(std::min(rooks + cannons + horses, 3), board.Count(US, Soldier)));
        AddDanger(Terms::DANGER_GUARDS(GuardSet(THEM)));
        for (const Kind kind : ATTACKERS) {
            const int count =
                kind == Soldier ? (board.Pieces(US, Soldier) & HALVES[THEM]).Count() : board.Count(US, kind);
            Add(Terms::THEIR_GUARDS(AttackerIndex(kind), GuardSet(THEM)), count);
            Add(Terms::OUR_GUARDS(AttackerIndex(kind), GuardSet(US)), count);
            AddDanger(Terms::DANGER_FORCE(AttackerIndex(kind)), count);
        }
    }

    // Where an attacker stands in relation to their general.
    void Approach(Kind kind, Square square) {
        const int attacker = AttackerIndex(kind);
        const int files = std::abs(FileOf(square) - FileOf(target));
        const int ranksShort = RankOf(SeenBy(US, target)) - RankOf(SeenBy(US, square));
        Add(Terms::PROXIMITY(attacker * 7 + std::clamp(ranksShort + 1, 0, 6), std::min(files, 4)));
        if (HalfOf(square) == US) return;

        const int rank = RankOf(SeenBy(THEM, square));
        AddDanger(Terms::DANGER_INVADERS(attacker, rank));
        if (FileOf(target) == CENTRE_FILE) return;
        const int file = FileOf(target) < CENTRE_FILE ? FileOf(square) : FILE_COUNT - 1 - FileOf(square);
        Add(Terms::SIEGE(attacker * HALF_RANKS + rank, file));
    }

    void LineMobility(const Term& onRank, const Term& onFile, Square square, Bitboard moves) {
        const Bitboard sideways = moves & RANKS[RankOf(square)];
        Add(onRank(sideways.Count()));
        Add(onFile((moves ^ sideways).Count()));
    }

    void Rooks() {
        const Bitboard unsafe =
            theirs.cheap | theirs.byKind[Horse] | theirs.byKind[Cannon] | (theirs.all - ours.twice);
        int count = 0;
        for (const Square square : board.Pieces(US, Rook)) {
            const LineAttacks& lines = ours.rooks[count++];
            Approach(Rook, square);
            LineMobility(Terms::ROOK_RANK_MOBILITY, Terms::ROOK_FILE_MOBILITY, square,
                         lines.direct - board.Pieces(US) - unsafe);
            for (const Square behind : lines.screened& board.Officers())
                Add(Terms::ROOK_X_RAY(SidedKind(behind)));
            if (!ATTACKS.cross[target].Has(square)) continue;

            const Bitboard screens = ATTACKS.path[target][square] & occupied;
            const int screenCount = std::min(screens.Count(), 3);
            AddDanger(Terms::DANGER_ROOK(FileOf(square) == FileOf(target), screenCount));
            if (screenCount == 1) Add(Terms::ROOK_PIN(SidedKind(screens.First())));
        }
    }

    void Cannons() {
        const Bitboard unsafe = theirs.cheap | (theirs.all - ours.all);
        int count = 0;
        for (const Square square : board.Pieces(US, Cannon)) {
            const LineAttacks& lines = ours.cannons[count++];
            Approach(Cannon, square);
            LineMobility(Terms::CANNON_RANK_MOBILITY, Terms::CANNON_FILE_MOBILITY, square,
                         lines.direct - occupied - unsafe);
            for (const Square behind : ATTACKS.cross[square] & board.Officers() & board.Pieces(THEM))
                if ((ATTACKS.path[square][behind] & occupied).Count() == 2)
                    Add(Terms::CANNON_X_RAY(SidedKind(behind)));
            if (ATTACKS.cross[target].Has(square)) CannonOnGeneral(square);
        }
    }

    // With no screen nothing of theirs may step between; with two, neither screen may leave.
    void CannonOnGeneral(Square square) {
        const bool onFile = FileOf(square) == FileOf(target);
        const Bitboard path = ATTACKS.path[target][square], screens = path & occupied;
        const int screenCount = std::min(screens.Count(), 3);
        AddDanger(Terms::DANGER_CANNON(onFile, screenCount));
        if (screenCount == 0) Add(Terms::HOLLOW_CANNON(onFile, std::min(path.Count(), 4)));
        if (screenCount == 2)
            for (const Square screen : screens) Add(Terms::CANNON_PIN(onFile, SidedKind(screen)));
    }

    void Horses() {
        const Bitboard unsafe = theirs.cheap | (theirs.all - ours.twice);
        int count = 0;
        for (const Square square : board.Pieces(US, Horse)) {
            const Bitboard moves = ours.horses[count++] - board.Pieces(US) - unsafe;
            Approach(Horse, square);
            Add(Terms::HORSE_MOBILITY(HalfOf(square) == THEM, moves.Count()));
            Add(Terms::HORSE_ADVANCES((moves & RANKS_AHEAD[US][RankOf(square)]).Count()));
            if (RankOf(SeenBy(THEM, square)) > 0 && board.At(square + FORWARD) != NoPiece)
                Add(Terms::HORSE_LEG(SidedKind(square + FORWARD)));
        }
    }

    void Soldiers() {
        const Bitboard stopped = board.Pieces(US) | (theirs.all - ours.twice);
        for (const Square square : board.Pieces(US, Soldier)) {
            const Bitboard ahead = ATTACKS.cross[square] & RANKS_AHEAD[US][RankOf(square)];
            if (HalfOf(square) == THEM)
                Approach(Soldier, square);
            else
                Add(Terms::OPEN_SOLDIER(FoldedFile(square)), !(ahead & board.Pieces(THEM, Soldier)));
            Add(Terms::FREE_SOLDIER(RankOf(SeenBy(US, square))),
                static_cast<bool>((ahead & ATTACKS.soldier[US][square]) - stopped));
        }
    }

    void Protection() {
        for (const Square square : board.Pieces(US, Elephant))
            Add(Terms::ELEPHANT_MOBILITY(ElephantAttacks(square, occupied).Count()));
        for (int kind = Soldier; kind < General; ++kind) {
            const Bitboard pieces = board.Pieces(US, KINDS[kind]);
            Add(Terms::LINKED(kind), static_cast<bool>(pieces & ours.byKind[kind]));
            Add(Terms::LOOSE(kind), (pieces - ours.all).Count());
        }
        Add(Terms::SPACE(), ((ours.all - theirs.all) & HALVES[THEM]).Count());
    }

    // Each attacked piece counts once, for its least valuable attacker.
    void Threats() {
        for (const Square square : board.Pieces(THEM) & ours.all) {
            int attacker = Soldier;
            while (!ours.byKind[attacker].Has(square)) ++attacker;
            const bool held = (theirs.twice | (theirs.all - ours.twice)).Has(square);
            Add(Terms::THREAT((OurTurn() * 2 + held) * KIND_COUNT + attacker, KindOf(board.At(square))));
        }
    }

    // The generals may not face each other, so ours attacks along its file like a rook.
    void Generals() {
        const Square general = board.GeneralOf(US);
        const Bitboard file = ATTACKS.cross[general] & RANKS_AHEAD[US][RankOf(general)];
        Bitboard barred = ours.all | board.Pieces(THEM);
        if (!((file & occupied) - PALACES[THEM])) {
            Add(Terms::OPEN_GENERAL(FileOf(general) != CENTRE_FILE));
            AddDanger(Terms::DANGER_OPEN_GENERAL());
            if (!(file & occupied)) barred |= file;
        }
        if (file.Has(target)) {
            const Bitboard screens = ATTACKS.path[target][general] & occupied;
            if (screens.Count() == 1) Add(Terms::GENERAL_PIN(SidedKind(screens.First())));
        }
        const int escapes = (ATTACKS.general[target] - barred).Count();
        Add(Terms::ESCAPES(escapes));
        AddDanger(Terms::DANGER_ESCAPES(escapes));
        AddDanger(Terms::DANGER_GENERAL(RankOf(SeenBy(THEM, target)), FileOf(target) != CENTRE_FILE));
    }

    void Palace() {
        constexpr Bitboard PALACE = PALACES[THEM], SURROUNDINGS = TheirCamp(2, 6, 4);
        for (const Kind kind : ATTACKERS) {
            AddDanger(Terms::DANGER_PALACE(AttackerIndex(kind)), (ours.byKind[kind] & PALACE).Count());
            AddDanger(Terms::DANGER_DEFENDERS(AttackerIndex(kind)),
                      (board.Pieces(THEM, kind) & SURROUNDINGS).Count());
        }
        AddDanger(Terms::DANGER_WEAK(), ((ours.all & PALACE) - theirs.withoutGeneral).Count());
        AddDanger(Terms::DANGER_COVER(), ((theirs.byKind[Horse] | theirs.byKind[Rook]) & PALACE).Count());
        const Piece centre = board.At(SeenBy(THEM, MakeSquare(CENTRE_FILE, 1)));
        AddDanger(Terms::DANGER_CENTRE(ColorOf(centre) == THEM ? KindOf(centre) : NoKind));
    }

    void Checks() {
        const LineAttacks lines = LinesFrom(target, occupied);
        const Bitboard unsafe = theirs.withoutGeneral | (theirs.all - ours.twice);
        const auto add = [&](Kind kind, Bitboard squares) {
            squares = squares - board.Pieces(US);
            const int row = squares - unsafe ? 1 + OurTurn() : 0;
            AddDanger(Terms::DANGER_CHECKS(row, AttackerIndex(kind)), static_cast<bool>(squares));
        };
        add(Soldier, ATTACKS.soldierOrigins[US][target] & ours.byKind[Soldier]);
        add(Horse, HorseChecks(target, occupied) & ours.byKind[Horse]);
        add(Cannon, lines.screened & ours.cannonMoves);
        add(Rook, lines.direct & ours.byKind[Rook]);
    }

    // Three attackers on one flank are proverbially decisive.
    void Flanks() {
        constexpr std::array<Bitboard, 2> FLANKS = {TheirCamp(0, 3, HALF_RANKS), TheirCamp(5, 8, HALF_RANKS)};
        const Bitboard attackers = (board.Officers() | board.Pieces(Soldier)) & board.Pieces(US);
        const Bitboard defenders = board.Officers() & board.Pieces(THEM);
        for (const Bitboard flank : FLANKS)
            AddDanger(Terms::DANGER_FLANK(std::min((attackers & flank).Count(), 3),
                                          std::min((defenders & flank).Count(), 2)));
    }

    const Board& board;
    const Coverage& ours;
    const Coverage& theirs;
    Tally& tally;
    const Bitboard occupied = board.Occupied();
    const Square target = board.GeneralOf(THEM);
};

// Everything but material and square tables, which the board keeps summed.
template <typename Tally>
void SurveyBoard(const Board& board, Tally& tally) {
    const Coverage red(board, Red), black(board, Black);
    Survey<Red, Tally>(board, red, black, tally).Run();
    Survey<Black, Tally>(board, black, red, tally).Run();
}

}  // namespace Sanqo::Classic
