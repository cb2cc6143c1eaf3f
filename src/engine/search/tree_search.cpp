#include "engine/search/tree_search.h"

#include <chrono>
#include <thread>

#include "engine/board/repetition.h"
#include "engine/evaluation/evaluation.h"

namespace Sanqo::Classic {
namespace {

// Moves a mate score further off by `plies`.
int Postponed(int score, int plies) {
    if (!IsMateScore(score)) return score;
    return score > 0 ? score - plies : score + plies;
}

int HistoryBonus(int depth) {
    return std::min(220 * depth - 100, 1800);
}

}  // namespace

TreeSearch::TreeSearch(const Position& root, TranspositionTable& table, History& history,
                       const SearchLimits& limits, const SearchOptions& options)
    : position(root),
      table(table),
      history(history),
      limits(limits),
      options(options),
      startTime(limits.clock ? limits.clock() : 0),
      aborted(limits.stop.stop_requested()) {
    Node node{};
    node.inCheck = position.InCheck();
    Appraise(node);
}

MoveList TreeSearch::RootMoves() const {
    MoveList moves;
    MovePicker picker(position, history, {});
    while (const Move move = picker.Next()) moves.Add(move);
    return moves;
}

int TreeSearch::SearchRootMove(Move move, int tried, int depth, int alpha, int beta) {
    rootDepth = std::max(rootDepth, depth);
    const Candidate candidate = Describe(move);
    Node node{
        .depth = depth, .alpha = alpha, .beta = beta, .principal = true, .improving = true, .tried = tried};
    return VisitMove(node, candidate, Extension(node, candidate));
}

bool TreeSearch::LosesToMate(Move rootMove, int depth) {
    const Node node{.depth = depth, .alpha = -MATE_THRESHOLD - 1, .beta = -MATE_THRESHOLD};
    return VisitMove(node, Describe(rootMove), 0) < -MATE_THRESHOLD;
}

int TreeSearch::Visit(Node node) {
    if (node.depth <= 0) return Quiesce(node.alpha, node.beta);
    if (const auto score = Enter(node)) return *score;
    Appraise(node);
    if (options.selective && !node.excluded) RateLastMove();
    Here(1).killers = {};
    Here(2).cutoffs = 0;
    if (const auto score = PruneNode(node)) return *score;
    return VisitMoves(node);
}

int TreeSearch::VisitMoves(Node& node) {
    const int originalAlpha = node.alpha;
    const Continuations recent = Recent();
    MovePicker picker(
        position, history,
        {.tableMove = node.stored.move,
         .refutations = {Here().killers[0], Here().killers[1], recent[0] ? recent[0]->counter : Move{}},
         .recent = recent,
         .refined = options.selective});
    MoveList failed;
    for (Move move = picker.Next(); move; move = picker.Next(), ++node.tried) {
        if (move == node.excluded) continue;
        const Candidate candidate = Describe(move);
        if (PruneMove(node, candidate, picker)) continue;
        const int extension = Extension(node, candidate);
        if (node.best >= node.beta) return node.best;

        const int score = VisitMove(node, candidate, extension);
        if (aborted) return 0;
        node.best = std::max(node.best, score);
        if (score > node.alpha) {
            node.alpha = score;
            node.bestMove = move;
            if (score >= node.beta) break;
        } else {
            failed.Add(move);
        }
    }
    // Stalemate loses just as checkmate does.
    if (node.best == -INFINITE_SCORE) return node.excluded ? node.alpha : ply - MATE_SCORE;
    if (node.bestMove) RewardBestMove(node, failed);
    if (!node.excluded) Conclude(node, originalAlpha);
    return node.best;
}

// Every move but the first is expected to fail low, which a null window at a reduced depth shows cheaply. A
// move that does not is searched again: to the full depth, and then with the full window.
int TreeSearch::VisitMove(const Node& node, const Candidate& candidate, int extension) {
    const int depth = node.depth - 1 + extension;
    const int reduction = Reduction(node, candidate);
    const auto scout = [&](int scoutDepth, bool expectsCutoff) {
        return -Visit({scoutDepth, -node.alpha - 1, -node.alpha, expectsCutoff});
    };

    Make(candidate.move, candidate.checks);
    int score = INFINITE_SCORE;
    if (reduction > 0 && depth > 1) score = scout(std::max(depth - reduction, 1), true);
    if (score > node.alpha && (!node.principal || node.tried > 0)) score = scout(depth, !node.expectsCutoff);
    if (score > node.alpha && node.principal) score = -Visit({depth, -node.beta, -node.alpha});
    Undo();
    return score;
}

// Plays out the captures and a few checks, so that no position is evaluated in the middle of an exchange. The
// side to move may stand on its evaluation instead, unless it is in check.
int TreeSearch::Quiesce(int alpha, int beta, int pliesDown) {
    Node node{0, alpha, beta};
    if (const auto score = Enter(node)) return *score;
    Appraise(node);
    if (!node.inCheck) {
        node.best = node.estimate;
        node.alpha = std::max(node.alpha, node.best);
        if (node.best >= node.beta) {
            if (!node.stored.key) Store(node, 0, node.best, Bound::Lower);
            return node.best;
        }
    }

    MovePicker picker(position, history, {.tableMove = node.stored.move, .recent = Recent()});
    if (!node.inCheck) {
        picker.SkipQuietsButChecks();
        if (!TriesQuietChecks(node, pliesDown)) picker.SkipQuiets();
    }
    while (const Move move = picker.Next()) {
        const Candidate candidate{move, position.IsCapture(move), position.GivesCheck(move), 0};
        if (PruneInQuiescence(node, candidate)) continue;
        Make(move, candidate.checks);
        const int score = -Quiesce(-node.beta, -node.alpha, pliesDown + 1);
        Undo();
        if (aborted) return 0;
        ++node.tried;
        node.best = std::max(node.best, score);
        if (score > node.alpha) {
            node.alpha = score;
            node.bestMove = move;
            if (score >= node.beta) break;
        }
        // One quiet answer to a check that holds is proof enough that it is no mate.
        if (options.selective && node.inCheck && !candidate.captures && node.best > -DECISIVE_SCORE)
            picker.SkipQuiets();
    }
    if (node.best == -INFINITE_SCORE) return ply - MATE_SCORE;
    Store(node, 0, node.best, node.best >= node.beta ? Bound::Lower : Bound::Upper);
    return node.best;
}

// Counts the node, and gives its score if the rules or the table settle it.
std::optional<int> TreeSearch::Enter(Node& node) {
    if ((++nodes & (options.pollInterval - 1)) == 0) Poll();
    if (aborted || position.IsDrawnByRule()) return 0;
    if (const auto score = RepetitionScore()) return score;
    if (ply >= MAX_PLY - 1) return EvaluateSimply(GetBoard());

    // Mate-distance pruning: nothing here can beat a mate that is nearer to the root.
    node.alpha = std::max(node.alpha, ply - MATE_SCORE);
    node.beta = std::min(node.beta, MATE_SCORE - ply - 1);
    if (node.alpha >= node.beta) return node.alpha;

    node.inCheck = position.InCheck();
    Probe(node);
    // Close to the draw limit a score depends on the count of quiet plies, which the key leaves out.
    const bool trusted =
        !node.principal && !node.excluded && position.Now().quietPlies < QUIET_PLY_LIMIT - 10;
    if (trusted && node.stored.depth >= node.depth && node.stored.Decides(node.beta))
        return node.stored.score;
    return std::nullopt;
}

// A cycle within the search could be repeated at will, so it is judged at once. One that began in the game
// is judged when it has come round twice: until then the players may still vary.
std::optional<int> TreeSearch::RepetitionScore() const {
    int span = RepetitionSpan(position, 1);
    if (span > ply) span = RepetitionSpan(position, 2);
    if (span == 0) return std::nullopt;
    // If this ends the game, it is the whole stretch that the referee will look at.
    span = std::max(span, RepetitionSpan(position, REPETITIONS_TO_END_GAME));
    switch (JudgeRepetition(position, span)) {
        case Verdict::Win: return PERPETUAL_SCORE;
        case Verdict::Loss: return -PERPETUAL_SCORE;
        default: return 0;
    }
}

void TreeSearch::Poll() {
    if (options.idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (limits.stop.stop_requested() || (rootDepth > 1 && Effort() > limits.maximum)) aborted = true;
}

void TreeSearch::Probe(Node& node) const {
    const TableEntry* entry = options.useTable ? table.Find(position.Hash()) : nullptr;
    if (!entry) return;
    node.stored = *entry;
    node.stored.score = static_cast<std::int16_t>(Postponed(entry->score, ply));
}

void TreeSearch::Appraise(Node& node) {
    Here().evaluation = NO_EVALUATION;
    if (node.inCheck) return;
    if (node.stored.key)
        node.rawEvaluation = node.stored.evaluation;
    else
        node.rawEvaluation = options.positional ? Evaluate(GetBoard()) : EvaluateSimply(GetBoard());

    // A lead fades as the draw limit nears, which makes the leader get on with it.
    constexpr int FADE = 2 * QUIET_PLY_LIMIT;
    int evaluation = node.rawEvaluation * (FADE - position.Now().quietPlies) / FADE;
    if (options.selective) evaluation += history.Correction(GetBoard(), Here(-1).continuation);
    Here().evaluation = evaluation = std::clamp(evaluation, -DECISIVE_SCORE + 1, DECISIVE_SCORE - 1);
    node.improving = evaluation > Here(-2).evaluation;
    node.estimate =
        !IsDecisive(node.stored.score) && node.stored.Decides(evaluation) ? node.stored.score : evaluation;
}

void TreeSearch::Store(const Node& node, int depth, int score, Bound bound) {
    if (!options.useTable) return;
    table.Store(TableEntry{.key = position.Hash(),
                           .move = node.bestMove,
                           .score = static_cast<std::int16_t>(Postponed(score, -ply)),
                           .evaluation = static_cast<std::int16_t>(node.rawEvaluation),
                           .depth = static_cast<std::uint8_t>(depth),
                           .bound = bound,
                           .principal = (node.principal && depth > 0) || node.stored.principal});
}

void TreeSearch::Conclude(const Node& node, int originalAlpha) {
    Bound bound = Bound::Exact;
    if (node.best >= node.beta) bound = Bound::Lower;
    if (node.best <= originalAlpha) bound = Bound::Upper;
    Store(node, node.depth, node.best, bound);

    // Only a quiet position whose bound lies beyond its evaluation shows that evaluation to be wrong.
    if (node.inCheck || IsDecisive(node.best) || (node.bestMove && position.IsCapture(node.bestMove))) return;
    const int error = node.best - Here().evaluation;
    if (bound != (error > 0 ? Bound::Upper : Bound::Lower))
        history.LearnCorrection(GetBoard(), Here(-1).continuation, error, node.depth);
}

// What a quiet move did to the evaluation is a first hint of its worth, long before it cuts anything off.
void TreeSearch::RateLastMove() {
    constexpr int TEMPO_SWING = 30, BONUS_PER_POINT = 12, MAX_BONUS = 1200;
    const Position::State& now = position.Now();
    if (!now.move || now.captured != NoPiece || now.inCheck || Here(-1).evaluation == NO_EVALUATION) return;
    const int gain = -Here().evaluation - Here(-1).evaluation + TEMPO_SWING;
    history.RewardQuiet(Opponent(position.SideToMove()), now.move,
                        std::clamp(gain * BONUS_PER_POINT, -MAX_BONUS, MAX_BONUS));
}

void TreeSearch::RewardBestMove(const Node& node, const MoveList& failed) {
    const Move move = node.bestMove;
    const Continuations recent = Recent();
    const bool quiet = !position.IsCapture(move);
    const int bonus = HistoryBonus(node.depth);
    ++Here().cutoffs;
    history.Reward(GetBoard(), move, recent, bonus);
    for (const Move other : failed)
        if (quiet || position.IsCapture(other)) history.Reward(GetBoard(), other, recent, -bonus);
    if (!quiet) return;
    if (Here().killers[0] != move) Here().killers = {move, Here().killers[0]};
    if (recent[0]) recent[0]->counter = move;
}

TreeSearch::Candidate TreeSearch::Describe(Move move) const {
    const bool captures = position.IsCapture(move);
    return {move, captures, position.GivesCheck(move),
            captures ? history.OfCapture(GetBoard(), move) : history.OfQuiet(GetBoard(), move, Recent())};
}

void TreeSearch::Make(Move move, bool checks) {
    table.Prefetch(GetBoard().HashAfter(move));
    Here().continuation = options.selective ? &history.After(GetBoard().At(move.From()), move.To()) : nullptr;
    position.Make(move, checks);
    ++ply;
}

void TreeSearch::Undo() {
    position.Undo();
    --ply;
}

}  // namespace Sanqo::Classic
