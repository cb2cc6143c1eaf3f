/*
 * Passes the game's calls to the engine's own functions and its reply lines back to one receiver.
 * Replies come in through EngineCallbackInvoker, which first notes a start or a stop, then hands
 * the line on. StartEngine and StopEngine go by that note, so a receiver must have been registered
 * before the engine is started, or the start goes unnoticed and StopEngine does nothing.
 */
#include "opponent/chess_engine_native.h"

#include <atomic>
#include <string>
#include <utility>

#include "base/log.h"
#include "engine/board/referee.h"
#include "engine/bridge.h"
#include "opponent/ucci_commands.h"

namespace Sanqo::Engine {
namespace {

using Core::UCCICommands;

// The engine writes a "status" reply from its own bits, which the game reads under names of its own.
namespace Bits = Classic::Status;
using Names = Core::MoveStatusConstants;
static_assert(Names::MOVE_CAPTURE == Bits::CAPTURE);
static_assert(Names::MOVE_CHECK == Bits::CHECK);
static_assert(Names::MOVE_MATE == Bits::MATE);
static_assert(Names::MOVE_PERPETUAL == Bits::REPETITION);
static_assert(Names::MOVE_PERPETUAL_WIN == Bits::MOVER_WINS);
static_assert(Names::MOVE_PERPETUAL_LOSS == Bits::MOVER_LOSES);
static_assert(Names::MOVE_DRAW == Bits::DRAW);
static_assert(Names::MOVE_INCHECK == Bits::REFUSED);
static_assert(Names::MOVE_ILLEGAL == Bits::ILLEGAL);

std::atomic<IEngineNativeCallback*> receiver = nullptr;  // A search's thread reads it too.
bool engineStarted = false;                              // Its two replies arrive on the main thread only.

}  // namespace

void ChessEngineNative::RegisterCallback(IEngineNativeCallback& engineNativeCallback) {
    // Set first, so that a reply coming through the invoker already finds its receiver.
    receiver = &engineNativeCallback;
    registerEngineCallback(EngineCallbackInvoker);
}

void ChessEngineNative::UnregisterCallback(IEngineNativeCallback& engineNativeCallback) {
    // The invoker stays registered with the engine, so starts and stops are still noted without a
    // receiver.
    if (receiver == &engineNativeCallback) receiver = nullptr;
}

void ChessEngineNative::EngineInfo() {
    engineInfo();
}

void ChessEngineNative::StartEngine() {
    // Not set here: the "startok" reply sets it during the call below, so a start without that
    // reply can be tried again.
    if (engineStarted) return;
    Base::LogInfo("{} - StartEngine", LOG_TAG);
    startEngine();
}

void ChessEngineNative::StopEngine() {
    if (!engineStarted) return;
    Base::LogInfo("{} - StopEngine", LOG_TAG);
    stopEngine();
}

void ChessEngineNative::NewGame(std::string_view startFen, bool useRandomMask, bool useBook) {
    // A view need not end in a null character, so the engine gets a terminated copy, which lives
    // until the call returns.
    newGame(std::string(startFen).c_str(), useRandomMask, useBook);
}

void ChessEngineNative::SendUcciCommand(std::string_view command, std::stop_token stop) {
    Base::LogInfo("UCCI command: {}", command);
    StoppableUcciCommand(command, std::move(stop));
}

void ChessEngineNative::SetSkillLevel(int level) {
    SendUcciCommand(UCCICommands::SkillLevel(level));
}

void ChessEngineNative::EngineCallbackInvoker(const char* message) {
    const std::string_view line = message;
    if (UCCICommands::Says(line, UCCICommands::FEEDBACK_STARTOK)) engineStarted = true;
    if (UCCICommands::Says(line, UCCICommands::FEEDBACK_STOPOK)) engineStarted = false;
    // Read once into a local, since the receiver may be cleared between the test and the call.
    if (IEngineNativeCallback* current = receiver) current->OnEngineMessage(line);
}

}  // namespace Sanqo::Engine
