#include "puzzles/self_play.h"

#include "base/random.h"
#include "engine/board/notation.h"
#include "engine/board/referee.h"
#include "engine/search/search.h"

namespace Puzzles {
namespace {

namespace Classic = Sanqo::Classic;

// Beyond this, too few pieces are left for a combination.
constexpr int MAX_PLIES = 120;
constexpr int OPENING_PLIES = 12;
constexpr int MIN_DEPTH = 2;
constexpr int MAX_DEPTH = 3;
// The most that chance adds to a move's score.
constexpr int OPENING_NOISE = 60;
constexpr int NOISE = 20;
// Every search clears the table, and these searches are tiny.
constexpr std::size_t TABLE_BYTES = 16 << 10;

// For both sides' moves in one puzzle together.
constexpr std::int64_t EASY_NODES = 150'000;

}  // namespace

std::vector<Position> PlayGame(int seed) {
    using namespace Classic::Status;
    Base::Random random(seed);
    Classic::Search search(TABLE_BYTES);
    Classic::Position game(Classic::ParseFen(Classic::START_FEN));
    const int depth = random.Range(MIN_DEPTH, MAX_DEPTH + 1);

    std::vector<Position> positions;
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        const Position position = FromFen(Classic::ToFen(game.GetBoard()));
        positions.push_back(ply % 2 == 0 ? position : ColorsSwapped(position));

        const auto noise = [&] { return random.Range(0, ply < OPENING_PLIES ? OPENING_NOISE : NOISE); };
        const Classic::Move move = search.Run(game, {.depth = depth}, {.noise = noise}).move;
        if (Classic::PlayMove(game, move) & (MATE | REPETITION | DRAW)) break;
    }
    return positions;
}

bool EngineSolvesWithEase(const Position& position, int moves) {
    Classic::Search search;
    Classic::Position game(Classic::ParseFen(ToFen(position)));
    std::int64_t nodesLeft = EASY_NODES;
    for (int ply = 0; ply < 2 * moves - 1 && nodesLeft > 0; ++ply) {
        const Classic::SearchResult result = search.Run(game, {.maximum = nodesLeft});
        nodesLeft -= result.nodes;
        if (Classic::PlayMove(game, result.move) & Classic::Status::MATE) return ply % 2 == 0;
    }
    return false;
}

}  // namespace Puzzles
