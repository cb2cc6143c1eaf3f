/*
 * Picks a move by alpha-beta search to a fixed depth, optionally cut short by a clock or an
 * interrupt. Go resets the counters and works on a copy of the board; Minimax scores the root and
 * splits that score into terms; AlphaBeta then makes and unmakes moves, carrying the score along
 * by each move's gain. Root moves that improve on the best so far are appended to searchProgress,
 * so the last entry is the latest choice.
 */
#include "dark/search/search.h"

#include <algorithm>
#include <limits>

#include "base/random.h"
#include "dark/search/evaluation.h"

namespace Darkchess::ChessEngine {
namespace {

// Beyond every score that a search can return.
constexpr int WINDOW = 9999;

// Reading the clock costs as much as a node; this many nodes pass in well under a millisecond.
constexpr int NODES_PER_CLOCK_CHECK = 1024;

}  // namespace

SearchResult Search::GoTime(const Position& boardPos, PieceColor color, float limitSecs, int depth) {
    return Search().Go(boardPos, color, depth, limitSecs);
}

SearchResult Search::GoDepth(const Position& boardPos, PieceColor color, int depth) {
    // A limit of 0 means no clock at all, since ShouldStop tests targetTime only when it is
    // positive.
    return GoTime(boardPos, color, 0, depth);
}

SearchResult Search::Go(const Position& boardPos, PieceColor color, int depth, float timeLimit) {
    searchProgress.clear();
    evaluations.clear();
    nodeCount = 0;
    nodesToClockCheck = 0;
    timeIsUp = false;
    targetDepth = depth;
    targetTime = timeLimit;
    startTime = Clock::now();

    Position workingCopy = boardPos;
    Minimax(workingCopy, 0, -WINDOW, WINDOW, color);

    const auto nodes = static_cast<int>(std::min<std::int64_t>(nodeCount, std::numeric_limits<int>::max()));
    // The exchange uses up the request, so it cannot stop the next search too. An interrupted
    // search reports the empty move, whereas one out of time reports the moves gathered so far.
    if (needInterrupt.exchange(false)) return Report({{Move::EMPTY_MOVE}, {0}, nodes, SecondsElapsed()});
    return Report({searchProgress, evaluations, nodes, SecondsElapsed()});
}

int Search::Minimax(Position& boardPos, int depth, int alpha, int beta, PieceColor color) {
    const int evaluation = Evaluation::Evaluate(boardPos);
    if (depth >= targetDepth) return evaluation;
    const PieceScores scores(boardPos);
    return color == PieceColor::Black
               ? AlphaBeta<PieceColor::Black>(boardPos, scores, evaluation, depth, alpha, beta)
               : AlphaBeta<PieceColor::Red>(boardPos, scores, evaluation, depth, alpha, beta);
}

// `evaluation` is always Evaluation::Evaluate(pos), so a move of the last ply is scored without being made.
template <PieceColor SIDE>
int Search::AlphaBeta(Position& pos, const PieceScores& scores, int evaluation, int depth, int alpha,
                      int beta) {
    constexpr bool MAXIMISING = SIDE == PieceColor::Black;
    constexpr PieceColor OPPONENT = MAXIMISING ? PieceColor::Red : PieceColor::Black;
    // Black keeps only greater values and Red only smaller ones, so this start must lie beyond
    // every real score on the side's losing end.
    constexpr int WORST = MAXIMISING ? MAX_VALUE_INFINITE : MIN_VALUE_INFINITE;
    const bool atRoot = depth == 0;

    MoveList moves = pos.GenerateMoves(SIDE);
    // The filter copies the board for each move, so only the root pays for it; deeper moves stay
    // pseudo-legal.
    if (atRoot) PreprocessMoves(pos, SIDE, moves);

    int best = WORST;
    for (const Move move : moves) {
        ++nodeCount;
        // Gain reads both squares, so it has to run before the move is made.
        int value = evaluation + scores.Gain(pos, move);
        if (depth + 1 < targetDepth) {
            const int captured = pos.GetPiece(move.toPos);
            pos.MovePiece(move);
            value = AlphaBeta<OPPONENT>(pos, scores, value, depth + 1, alpha, beta);
            pos.UnmovePiece(move, captured);
        }
        // A tie keeps the earlier move, which is why the generator's order matters.
        if (MAXIMISING ? value > best : value < best) {
            best = value;
            if (atRoot) {
                searchProgress.push_back(move);
                evaluations.push_back(value);
            }
        }
        if (MAXIMISING)
            alpha = std::max(alpha, best);
        else
            beta = std::min(beta, best);
        // If Black already has 50 elsewhere and a Red reply here gives 40, beta falls to 40 and
        // the remaining replies are skipped. Stopping only after a move has been scored keeps an
        // interrupted node from looking like a mate.
        if (alpha >= beta || ShouldStop(atRoot)) break;
    }
    // A side with nothing to play is mated, and would rather be mated late.
    if (best == WORST) return MAXIMISING ? WORST + depth : WORST - depth;
    return best;
}

inline bool Search::ShouldStop(bool atRoot) {
    if (--nodesToClockCheck < 0 || atRoot) {
        nodesToClockCheck = NODES_PER_CLOCK_CHECK;
        // The flag stays set between clock readings, so every level of the recursion sees it and
        // unwinds.
        timeIsUp = targetTime > 0 && SecondsElapsed() >= targetTime;
    }
    return timeIsUp || needInterrupt.load(std::memory_order_relaxed);
}

double Search::SecondsElapsed() const {
    return std::chrono::duration<double>(Clock::now() - startTime).count();
}

void Search::PreprocessMoves(const Position& pos, PieceColor /*color*/, MoveList& moves) const {
    // If nothing survives, the root is scored as mated and searchProgress stays empty.
    moves.RemoveIf([&](Move move) { return move == bannedMove || pos.IsSuicideMove(move); });
}

std::array<Move, 5> Search::FirstMoves(PieceColor color) {
    if (color == PieceColor::Black) return {{{27, 36}, {29, 38}, {31, 40}, {33, 42}, {35, 44}}};
    return {{{54, 45}, {56, 47}, {58, 49}, {60, 51}, {62, 53}}};
}

SearchResult Search::RandomFirstMove(PieceColor color, Base::Random& random) {
    // The board is not consulted: the five pushes assume soldiers on their starting squares.
    const auto pushes = FirstMoves(color);
    return Report({.searchProgress = {random.Pick(pushes)}, .evaluations = {WINDOW}});
}

SearchResult Search::Report(SearchResult result) const {
    if (searchListener) searchListener->OnSearchFinish(result);
    return result;
}

}  // namespace Darkchess::ChessEngine
