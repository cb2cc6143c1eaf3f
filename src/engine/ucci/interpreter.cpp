/*
 * Carries out UCCI lines for one engine, passing replies to the listener, while probe results go
 * straight to standard output. Execute picks a handler by the line's prefix. "position" sets up
 * the board and clears the bans, so "banmoves" has to come after it. "go" uses both, trying the
 * book before the tree search. The search object, which owns the transposition table, exists only
 * between Start and Stop, and without it "go" stays silent.
 */
#include "engine/ucci/interpreter.h"

#include <algorithm>
#include <iostream>

#include "engine/board/notation.h"
#include "engine/board/referee.h"
#include "engine/board/repetition.h"
#include "engine/ucci/book.h"
#include "engine/ucci/go_plan.h"
#include "engine/ucci/words.h"

namespace Sanqo::Classic {
namespace {

struct Replay {
    Position position;
    // Of the last move that was looked at.
    int status = 0;
};

// Takes the text after "position " or "probe ". A move that cannot be made is left out.
std::optional<Replay> ReadPosition(std::string_view text, const Settings& settings) {
    constexpr std::string_view MOVES = " moves ";
    const std::optional<std::string_view> moveText = After(text, MOVES);
    // Cuts off the moves but keeps the space before them: "startpos moves h2e2" has 19 characters,
    // and 19 - 4 - 7 + 1 leaves the 9 of "startpos ".
    std::string_view fen =
        moveText ? text.substr(0, text.size() - moveText->size() - MOVES.size() + 1) : text;
    if (Consume(fen, "startpos"))
        fen = START_FEN;
    else if (!Consume(fen, "fen "))
        return std::nullopt;

    Replay replay{Position(ParseFen(fen))};
    replay.position.SetDrawWithoutAttackers(!settings.promotion);
    const std::vector<std::optional<Move>> moves = ReadMoves(moveText.value_or(""));
    // Stands if the very first move is unreadable. A later unreadable move ends the replay with
    // the status of the move before it, and without moves the status stays 0.
    if (!moves.empty()) replay.status = Status::ILLEGAL;
    for (const std::optional<Move>& move : moves) {
        if (!move) break;
        replay.status = PlayMove(replay.position, *move);
    }
    return replay;
}

bool IsRepetition(const Position& position) {
    return RepetitionSpan(position, REPETITIONS_TO_END_GAME) > 0;
}

}  // namespace

void Interpreter::Identify() const {
    Reply("Sanqo engine 1.0");
}

void Interpreter::Start() {
    // These two settings go back to their defaults on each start, so values sent earlier do not
    // survive it.
    settings.planForPondering = false;
    settings.tableBytes = DEFAULT_TABLE_BYTES;
    search = std::make_unique<Search>(settings.tableBytes);
    Reply("startok");
}

void Interpreter::Stop() {
    search.reset();
    Reply("stopok");
}

void Interpreter::NewGame(std::string_view fen, bool useRandomMask, bool useBook) {
    position = Position(ParseFen(fen.empty() ? START_FEN : fen));
    settings.ResetForNewGame(useRandomMask, useBook);
    banned.clear();
    // The clock moves in whole seconds, so unseeded games begun within the same second draw the
    // same random numbers.
    random = Rc4(fixedSeed.value_or(static_cast<std::uint32_t>(WholeSecondClock())));
    Reply("newgameok");
}

void Interpreter::Execute(std::string_view line, std::stop_token stop) {
    if (settings.debug) std::cout << line << std::endl;
    if (Consume(line, "isready"))
        Reply("readyok");
    else if (Consume(line, "setoption "))
        SetOption(line);
    else if (Consume(line, "position "))
        SetPosition(line);
    else if (Consume(line, "banmoves "))
        BanMoves(line);
    else if (Consume(line, "go "))
        Go(line, stop);
    else if (Consume(line, "stop"))
        Reply("nobestmove");
    else if (Consume(line, "probe "))
        Probe(line);
}

void Interpreter::SetOption(std::string_view text) {
    settings.Set(text);
    // A new table starts without the old entries, so the search is replaced only when the size
    // really changes.
    if (!search || search->Table().Bytes() == settings.tableBytes) return;
    try {
        // The old search is released only once the new one is built. If memory runs out it is
        // still there, and the setting returns to its size.
        search = std::make_unique<Search>(settings.tableBytes);
    } catch (const std::bad_alloc&) {
        settings.tableBytes = search->Table().Bytes();
    }
}

void Interpreter::SetPosition(std::string_view text) {
    std::optional<Replay> replay = ReadPosition(text, settings);
    // Text that names no position leaves the current one and its bans untouched, and gets no
    // reply.
    if (!replay) return;
    position = std::move(replay->position);
    banned.clear();
    Reply("status " + std::to_string(replay->status));
}

void Interpreter::BanMoves(std::string_view text) {
    banned.clear();
    // Unreadable moves are skipped here, whereas a replay stops at them.
    for (const std::optional<Move>& move : ReadMoves(text))
        if (move) banned.push_back(*move);
}

void Interpreter::Go(std::string_view text, std::stop_token stop) {
    // Set again because the option may have changed since the position was set up, and NewGame
    // does not set it.
    position.SetDrawWithoutAttackers(!settings.promotion);
    if (!search || position.IsDrawnByRule() || IsRepetition(position)) return;

    if (const Move move = BookMove(stop)) {
        if (!stop.stop_requested()) Reply("bestmove_book " + ToText(move));
        return;
    }
    GoPlan plan = PlanGo(text, settings.search, settings.planForPondering);
    plan.limits.stop = stop;
    plan.limits.banned = banned;
    // With a mask of 7 each draw is 0 to 7, so the noise runs from -7 to 7, centred on 0. The
    // first draw is named because C++ leaves the order of operands open, and a fixed seed has to
    // give the same noise.
    plan.options.noise = [this] {
        const auto draw = [this] { return static_cast<int>(random.Next() & settings.randomMask); };
        const int first = draw();
        return first - draw();
    };
    const Move move = search->Run(position, plan.limits, plan.options).move;
    if (move && !stop.stop_requested()) Reply("bestmove_nobook " + ToText(move));
}

Move Interpreter::BookMove(std::stop_token stop) {
    if (!settings.useBook) return {};
    auto moves = ReadBook(settings.bookFile, position, stop);
    // Bans are removed before the draw, so the remaining moves share the whole chance by weight.
    std::erase_if(moves, [&](const auto& entry) { return std::ranges::count(banned, entry.move) > 0; });
    if (moves.empty()) return {};
    const Move move = DrawBookMove(moves, random.Next());
    // The move is tried on the real position and taken back. If it would complete a repetition, no
    // other book move is drawn and the search decides instead.
    position.Make(move);
    const bool repeats = IsRepetition(position);
    position.Undo();
    return repeats ? Move{} : move;
}

void Interpreter::Probe(std::string_view text) const {
    const std::optional<Replay> replay = ReadPosition(text, settings);
    if (!replay) return;
    std::cout << "pophash";
    // The replay is a local copy, so probing leaves the game's position alone.
    const TableEntry* entry = search ? search->Table().Find(replay->position.Hash()) : nullptr;
    if (entry && entry->move) std::cout << " bestmove " << ToText(entry->move);
    // The plus sign turns the 8-bit depth into an int, which would otherwise print as a character.
    if (entry && entry->IsAtLeast())
        std::cout << " lowerbound " << entry->score << " depth " << +entry->depth;
    if (entry && entry->IsAtMost()) std::cout << " upperbound " << entry->score << " depth " << +entry->depth;
    std::cout << std::endl;
}

void Interpreter::Reply(const std::string& line) const {
    if (settings.debug) std::cout << line << std::endl;
    // Called directly, so the listener runs before the command returns, and it must not be empty.
    listener(line);
}

}  // namespace Sanqo::Classic
