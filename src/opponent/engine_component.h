// What the classic and the dark opponent have in common: who plays which side, whose turn it is, and the
// routine that brings results from a search's thread to the main thread. Each adds a LatestSlot and a
// ThinkingThread.
#pragma once

#include "opponent/i_chess_engine_behavior.h"
#include "opponent/i_chess_engine_listener.h"
#include "platform/scene/component.h"

namespace Sanqo::Engine {

class EngineComponent : public Platform::Component, public IChessEngineBehavior {
public:
    // In scaled time, so that nothing is reported while the game is paused.
    static constexpr float POLL_SECONDS = 0.25f;

    Core::PieceColor GetActiveColor() const final { return ActiveColor; }
    bool IsActiveColorComputer() const final { return !IsHuman(ActiveColor); }
    bool IsHuman(Core::PieceColor color) const final;
    void SetPlayerType(Core::PieceColor color, Core::PlayerType type) final;
    // Sets the receiver of the events, which each kind keeps under a name of its own. Empty silences the
    // engine.
    virtual void SetListener(Platform::Handle<IChessEngineListener> listener) = 0;

    Core::PlayerType RedPlayer = Core::PlayerType::Human;
    Core::PlayerType BlackPlayer = Core::PlayerType::Computer;
    Core::PieceColor ActiveColor = Core::PieceColor::Red;

protected:
    // Calls Poll at once and then every POLL_SECONDS. Starting again does not double the rate.
    void StartPolling();
    void StopPolling() { terminated = true; }

    // Reports what is waiting in the slot, if anything is.
    virtual void Poll() = 0;

private:
    Platform::Routine EngineListenerCoroutine();

    Platform::RoutineHandle polling;
    bool terminated = false;
};

}  // namespace Sanqo::Engine
