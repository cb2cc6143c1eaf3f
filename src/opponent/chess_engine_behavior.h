// The computer opponent of the classic game and of the puzzles. It keeps the game as the engine sees it,
// turns moves and requests into command lines, and turns the engine's replies into events on the main thread.
//
// The engine does one thing at a time: whatever changes its state first ends a running search, this
// component's or another's, and that search's move reaches nobody. The component's going away does the same,
// and so does Interrupt, which does not wait for the search to be over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "opponent/chess_engine_native.h"
#include "opponent/engine_component.h"
#include "opponent/i_chess_engine_listener.h"
#include "opponent/i_ucci_engine.h"
#include "opponent/latest_slot.h"
#include "opponent/thinking_thread.h"

namespace Sanqo::Engine {

class ChessEngineBehavior final : public EngineComponent, public IUCCIEngine, public IEngineNativeCallback {
public:
    ~ChessEngineBehavior() override;

    void StartEngine() override;
    void StopEngine() override;
    void EngineInfo() override;
    void IsReady() override;

    void NewGame(Core::PieceColor startColor, std::string_view startFEN, bool useRandomMask,
                 bool useBook) override;
    // With ActiveColor to move first.
    void NewGame(std::string_view startPosFen, bool useRandomMask, bool useBook) override;
    void MakeMove(std::string_view move) override;
    // With fewer than two moves played it is std::out_of_range, and changes nothing.
    void UndoMove(Core::PieceColor color) override;

    void SetStrength(Core::PieceColor color, int strength) override;
    int ActiveColorStrength() const;
    // Every move since StartFullFen.
    const std::vector<std::string>& Moves() const { return moves; }
    // Works out whose turn it is after `moves`, separated by blanks, have been played from the start
    // position.
    void UpdateActiveColor(std::string_view moves);

    // Does nothing at a strength outside 1 to 7.
    void Go() override;
    void GoDepth(int depth) override;
    void GoTimeLimit(int seconds) override;
    bool IsThinking() const override { return currentThinkingThread.IsThinking(); }
    // From the start of a search until the poll has reported its reply, and from the coming of any other
    // reply until it has been reported. A newer reply takes the place of one still unread, so whoever must
    // hear each one sends nothing while this holds. A search leaves its reply before it stops thinking, hence
    // the order.
    bool HasReplyOnItsWay() const { return IsThinking() || !engineMessage.IsEmpty(); }
    void Interrupt() override { currentThinkingThread.Interrupt(); }

    void OnEngineMessage(std::string_view message) override;
    void SetListener(Platform::Handle<IChessEngineListener> listener) override { EngineListener = listener; }

    Platform::Handle<IChessEngineListener> EngineListener;
    int RedStrength = 4;
    int BlackStrength = 4;
    std::string StartFullFen;

private:
    void OnDestroy() override;
    void Poll() override;
    void HandleStatus(int status);
    template <class... Params, class... Args>
    void Raise(void (IChessEngineListener::*event)(Params...), Args... args);

    void SendPosition();
    void StartSearch(std::string command);
    static void EndRunningSearch();
    void LeaveEngine();

    // The component that started the engine's latest search, until that search has been joined.
    static inline ChessEngineBehavior* searcher = nullptr;

    std::vector<std::string> moves;
    bool isUndoMove = false;  // The status that is due answers a take-back, not a move.
    LatestSlot<std::string> engineMessage;
    ThinkingThread currentThinkingThread;
};

}  // namespace Sanqo::Engine
