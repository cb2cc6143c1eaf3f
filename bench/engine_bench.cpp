/*
 * Measures the classic engine in three ways: counting leaves with Perft, searching under a time
 * limit, and evaluating one board. The counting and the searches report how many leaves or nodes
 * they get through per second, and the searches also the depth they reached.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/evaluation/evaluation.h"
#include "engine/search/search.h"

namespace Sanqo::Classic {
namespace {

constexpr std::string_view MIDDLE_GAME =
    "r1bakab2/9/1cn3nc1/p1p1p3p/6p2/2P2r3/P3P1P1P/1CN1C1N2/9/R1BAKABR1 w";

void CountLeavesToDepth5(benchmark::State& state) {
    Position position(ParseFen(START_FEN));
    double leaves = 0;
    for (auto _ : state) leaves += static_cast<double>(Perft(position, 5));
    state.counters["leaves"] = benchmark::Counter(leaves, benchmark::Counter::kIsRate);
}
BENCHMARK(CountLeavesToDepth5)->Unit(benchmark::kMillisecond);

// Without the selective search and the positional evaluation, which buy their strength with speed.
SearchOptions PlainOptions() {
    SearchOptions options;
    options.selective = options.positional = false;
    return options;
}

void SearchForTwoSeconds(benchmark::State& state, std::string_view fen, SearchOptions options = {}) {
    Search search;
    SearchResult result;
    // std::clock counts the processor time of the process, in ticks of which CLOCKS_PER_SEC make a
    // second, so the limit is two seconds of computing, not of waiting.
    const SearchLimits limits{.clock = std::clock, .maximum = 2 * CLOCKS_PER_SEC};
    for (auto _ : state) result = search.Run(Position(ParseFen(fen)), limits, options);
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(result.nodes), benchmark::Counter::kIsRate);
    // A plain value, not a rate: the depth of the last run.
    state.counters["depth"] = result.depth;
}
// The limit bounds the time of a run, so nodes and depth are the figures to compare.
BENCHMARK_CAPTURE(SearchForTwoSeconds, Start, START_FEN)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchForTwoSeconds, MiddleGame, MIDDLE_GAME)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchForTwoSeconds, Plain, START_FEN, PlainOptions())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void EvaluateMiddleGame(benchmark::State& state) {
    const Board board = ParseFen(MIDDLE_GAME);
    for (auto _ : state) benchmark::DoNotOptimize(Evaluate(board));
}
BENCHMARK(EvaluateMiddleGame);

}  // namespace
}  // namespace Sanqo::Classic
