/*
 * Times the dark chess search and its move generation from the position that NewInitStartPos
 * makes, which is built once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "dark/search/search.h"

namespace Darkchess::ChessEngine {
namespace {

void SearchFromStart(benchmark::State& state, PieceColor color, int depth) {
    const Position start = Position::NewInitStartPos();
    double nodes = 0;
    // Summed over the iterations, as the rate below divides the total by the time of the whole
    // run.
    for (auto _ : state) nodes += Search::GoDepth(start, color, depth).searchedNodes;
    state.counters["nodes"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(SearchFromStart, RedDepth5, PieceColor::Red, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFromStart, BlackDepth5, PieceColor::Black, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchFromStart, RedDepth6, PieceColor::Red, 6)->Unit(benchmark::kMillisecond);

void GenerateStartMoves(benchmark::State& state) {
    const Position start = Position::NewInitStartPos();
    // DoNotOptimize keeps the compiler from dropping moves that nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(start.GenerateMoves(PieceColor::Red));
}
BENCHMARK(GenerateStartMoves);

}  // namespace
}  // namespace Darkchess::ChessEngine
