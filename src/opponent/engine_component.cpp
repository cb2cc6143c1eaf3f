#include "opponent/engine_component.h"

#include "platform/scene/guard.h"

namespace Sanqo::Engine {

using Core::PieceColor;
using Core::PlayerType;

bool EngineComponent::IsHuman(PieceColor color) const {
    return (color == PieceColor::Black ? BlackPlayer : RedPlayer) == PlayerType::Human;
}

void EngineComponent::SetPlayerType(PieceColor color, PlayerType type) {
    (color == PieceColor::Black ? BlackPlayer : RedPlayer) = type;
}

void EngineComponent::StartPolling() {
    polling.Stop();
    terminated = false;
    polling = StartRoutine(EngineListenerCoroutine());
}

Platform::Routine EngineComponent::EngineListenerCoroutine() {
    while (!terminated) {
        // A listener that throws must not take the routine with it: no later reply would ever be heard.
        Platform::Guarded([this] { Poll(); });
        co_await Platform::Seconds(POLL_SECONDS);
    }
}

}  // namespace Sanqo::Engine
