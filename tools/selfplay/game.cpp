#include "game.h"

#include <random>
#include <stdexcept>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/board/referee.h"
#include "engine/evaluation/evaluation.h"

namespace Selfplay {
namespace {

// Extends the game by shallow searches whose scores are blurred by up to `blur`. Fails if that leaves no game
// worth playing: one that is over, or that a side leads by more than `maxLead`.
bool Wander(Game& game, int plies, int blur, int maxLead, std::mt19937& random) {
    thread_local Search search(MEBIBYTE / 16);
    const SearchOptions blurred{.noise = [&] { return static_cast<int>(random() % blur); }};
    Position position = game.Replay();
    if (game.start.IsInCheck(Opponent(game.start.SideToMove()))) return false;
    for (int ply = 0; ply < plies; ++ply) {
        const Move move = search.Run(position, {.depth = 2}, blurred).move;
        if (!move || PlayMove(position, move) >= Status::MATE) return false;
        game.moves.push_back(move);
    }
    return std::abs(search.Run(position, {.depth = 6}).score) <= maxLead;
}

// Takes pieces off, mostly the same from both sides.
Board Thinned(Board board, unsigned percent, std::mt19937& random) {
    constexpr unsigned UNEVEN_PERCENT = 12;
    for (const Square square : board.Pieces(Red) - board.Pieces(General)) {
        const bool guard = KindOf(board.At(square)) == Adviser || KindOf(board.At(square)) == Elephant;
        const bool both = random() % 100 < (guard ? percent / 3 : percent);
        for (const Color color : {Red, Black})
            if (both != (random() % 100 < UNEVEN_PERCENT)) board.Take(SeenBy(color, square));
    }
    return board;
}

// Watches the scores for a game whose result is no longer in doubt.
class Adjudicator {
public:
    std::optional<double> Judge(const Position& position, int redScore) {
        // In an ending a large lead may still be a draw, so that is played out.
        const bool won =
            std::abs(redScore) > (Phase(position.GetBoard()) > ENDING_PHASE ? WON_SCORE : MATE_THRESHOLD);
        wonPlies = won && (redScore > 0) == redLeads ? wonPlies + 1 : 0;
        redLeads = redScore > 0;
        deadPlies = std::abs(redScore) <= DEAD_SCORE ? deadPlies + 1 : 0;
        if (wonPlies >= WON_PLIES) return redLeads ? 1 : 0;
        if (deadPlies >= DEAD_PLIES && Phase(position.GetBoard()) <= 2 * ENDING_PHASE) return 0.5;
        return std::nullopt;
    }

private:
    static constexpr int ENDING_PHASE = 4, WON_SCORE = 1100, WON_PLIES = 4, DEAD_SCORE = 25, DEAD_PLIES = 14;

    int wonPlies = 0, deadPlies = 0;
    bool redLeads = false;
};

}  // namespace

Game LevelOpening(unsigned seed) {
    std::mt19937 random(seed);
    while (true) {
        Game game{ParseFen(START_FEN), {}};
        if (Wander(game, 8, 120, 120, random)) return game;
    }
}

Game WildOpening(unsigned seed) {
    std::mt19937 random(seed);
    while (true) {
        Game game{ParseFen(START_FEN), {}};
        if (seed % 3 == 0) game.start = Thinned(game.start, random() % 80, random);
        const int plies = 6 + static_cast<int>(random() % 12), blur = 60 + static_cast<int>(random() % 300);
        if (Wander(game, plies, blur, 600, random)) return game;
    }
}

double PlayOut(Game game, Player& red, Player& black, const MoveObserver& observer) {
    Position position = game.Replay();
    Adjudicator adjudicator;
    while (true) {
        const bool redMoves = position.SideToMove() == Red;
        const SearchResult result = (redMoves ? red : black).Think(game);
        if (observer) observer(position, result);
        const int status = PlayMove(position, result.move);
        game.moves.push_back(result.move);

        if (status >= Status::REFUSED)
            throw std::runtime_error("Illegal move in " + ToFen(position.GetBoard()));
        if (status & Status::DRAW) return 0.5;
        if (status & (Status::MATE | Status::MOVER_WINS)) return redMoves ? 1 : 0;
        if (status & Status::MOVER_LOSES) return redMoves ? 0 : 1;
        if (status & Status::REPETITION) return 0.5;
        if (const auto points = adjudicator.Judge(position, redMoves ? result.score : -result.score))
            return *points;
    }
}

}  // namespace Selfplay
