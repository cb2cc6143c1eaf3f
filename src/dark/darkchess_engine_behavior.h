// The computer opponent of the dark game. It follows the game in a position of its own and learns what a
// hidden piece is only from the letter that the board adds to a revealing move, so it knows no more than
// the player does. Searches run on a worker; a routine on the main thread reports their moves.
//
// Of the listener's events it raises only OnNewGame, OnMoveMade and OnBestMoveFound.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "dark/search/referee.h"
#include "dark/search/search.h"
#include "opponent/engine_component.h"
#include "opponent/i_chess_engine_listener.h"
#include "opponent/latest_slot.h"
#include "opponent/thinking_thread.h"

namespace Darkchess::ChessEngine {

class DarkchessEngineBehavior final : public Sanqo::Engine::EngineComponent, public Search::ISearchListener {
public:
    static constexpr std::string_view LOG_TAG = "DarkchessEngineBehavior:";
    // Seconds.
    static constexpr float COMPUTER_THINKING_TIME_QUICK = 3;
    static constexpr float COMPUTER_THINKING_TIME_NORMAL = 5;
    static constexpr float COMPUTER_THINKING_TIME_LONG = 8;
    // The time limit that SetStrength gives a side, which the game's progress bar also counts down.
    static constexpr float ThinkingTimeForStrength(int strength) {
        if (strength == 1) return COMPUTER_THINKING_TIME_QUICK;
        if (strength == 2) return COMPUTER_THINKING_TIME_NORMAL;
        return COMPUTER_THINKING_TIME_LONG;
    }

    static constexpr int ConvertBoardRowColToIndex(int row, int col) {
        return MirroredSquare(row * COLUMN_COUNT + col);
    }
    // (row, column).
    static glm::ivec2 ConvertBoardIndexToRowCol(int boardIndex) {
        return {ROW_COUNT - 1 - IndexRow(boardIndex), IndexColumn(boardIndex)};
    }

    void StartEngine() override;
    // Every dark game starts alike, so only `startColor` is read.
    void NewGame(PieceColor startColor, std::string_view startFEN, bool useRandomMask, bool useBook) override;
    // Sets the time limit. The depth is the scene's to author: see dark/ladder.h.
    void SetStrength(PieceColor color, int strength) override;

    // A side that has a legal move gets one, unless the search is interrupted.
    void Go() override;
    void MakeMove(std::string_view move) override;
    void UndoMove(PieceColor color) override;

    bool IsThinking() const override { return currentThinkingThread.IsThinking(); }
    // The search so stopped reports no move, and that is no fault.
    void Interrupt() override;
    void StopEngine() override { StopPolling(); }
    void SetListener(Platform::Handle<Sanqo::Engine::IChessEngineListener> listener) override {
        ChessEngineListener = listener;
    }

    void OnSearchFinish(const SearchResult& result) override { searchResult.Put(result); }

    // The game as the engine knows it.
    const Position& Positions() const { return positions; }

    Platform::Handle<Sanqo::Engine::IChessEngineListener> ChessEngineListener;
    int RedSearchDepth = Search::DEFAULT_SEARCH_DEPTH;
    int BlackSearchDepth = Search::DEFAULT_SEARCH_DEPTH;
    float RedSearchTimeLimit = COMPUTER_THINKING_TIME_QUICK;
    float BlackSearchTimeLimit = COMPUTER_THINKING_TIME_QUICK;

private:
    // All that it takes to undo a move.
    struct PlayedMove {
        Move move = Move::EMPTY_MOVE;
        int captured = None;
        bool revealed = false;
    };

    void OnDestroy() override { currentThinkingThread.End(); }

    void Poll() override;
    void Report(const SearchResult& result);
    bool IsFirstTurn() const;
    void MakeUndoMove(PieceColor color);
    PlayedMove& LastMove(PieceColor color) {
        return color == PieceColor::Black ? lastMoveBlack : lastMoveRed;
    }

    Position positions = Position::NewInitStartPos();
    Referee referee;
    // Starts at 1 when Red begins and at 0 when Black does, and grows with each of Black's moves.
    int turnCount = 0;
    PlayedMove lastMoveRed;
    PlayedMove lastMoveBlack;
    bool interrupted = false;  // The search under way, or last reported, was asked to stop.
    Sanqo::Engine::LatestSlot<SearchResult> searchResult;
    Sanqo::Engine::ThinkingThread currentThinkingThread;
};

}  // namespace Darkchess::ChessEngine
