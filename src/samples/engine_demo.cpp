/*
 * Passes a button press to the engine only after CanServe has compared the panel's progress with
 * what the operation needs and found no reply pending. Answers come back through the listener
 * methods, which write to the log, the status text or both, and a best move is also stored so that
 * MakeMove can play it. Awake must run first, because it finds the engine and registers the panel
 * as its listener.
 */
#include "samples/engine_demo.h"

#include "rules/fen_utils.h"
#include "samples/move_warnings.h"

namespace Sanqo::Examples {

using Core::PieceColor;

void EngineDemo::Awake() {
    ChessEngine = &Object().Get<Engine::ChessEngineBehavior>();
    ChessEngine->EngineListener = this;
}

void EngineDemo::OnDestroy() {
    // Only StartEngine moves progress away from NotStarted, so an engine that this panel never
    // started is not told to stop.
    if (progress != Progress::NotStarted) ChessEngine->StopEngine();
}

bool EngineDemo::CanServe(std::string_view operation, Progress needed) const {
    const bool thinking = ChessEngine->IsThinking();
    const bool replying = ChessEngine->HasReplyOnItsWay();
    // The stages are ordered, so a later one also serves what needs an earlier one: at
    // HasPosition, IsReady passes because it needs only Started.
    if (!replying && progress >= needed) return true;
    Base::LogWarning("EngineDemo: {} skipped because the engine {}.", operation,
                     thinking                           ? "is searching"
                     : replying                         ? "has a reply on its way"
                     : progress == Progress::NotStarted ? "has not been started"
                                                        : "has no position");
    return false;
}

void EngineDemo::EngineInfo() {
    if (CanServe("EngineInfo", Progress::Started)) ChessEngine->EngineInfo();
}

void EngineDemo::StartEngine() {
    if (!CanServe("StartEngine", Progress::NotStarted)) return;
    ChessEngine->StartEngine();
    progress = Progress::Started;
}

void EngineDemo::IsReady() {
    if (CanServe("IsReady", Progress::Started)) ChessEngine->IsReady();
}

void EngineDemo::NewGame() {
    if (!CanServe("NewGame", Progress::Started)) return;
    ChessEngine->NewGame(PieceColor::Red, Core::FENUtils::DEFAULT_START_POS_FEN, true, true);
    progress = Progress::HasPosition;
}

void EngineDemo::FindBestMove() {
    if (CanServe("FindBestMove", Progress::HasPosition)) ChessEngine->GoDepth(2);
}

void EngineDemo::MakeMove() {
    // CanServe is asked first, so its warning can appear even with no move stored; an empty list
    // by itself is skipped silently.
    if (CanServe("MakeMove", Progress::HasPosition) && !moves.empty()) ChessEngine->MakeMove(moves.back());
}

void EngineDemo::OnBestMoveFound(std::string_view bestmove, PieceColor /*activeColor*/) {
    Base::LogInfo("OnBestMoveFound: {}", bestmove);
    // The move is copied into a string of the panel's own because MakeMove reads it after this
    // call has returned.
    txtStatus->text = moves.emplace_back(bestmove);
}

void EngineDemo::OnMoveMade(PieceColor nextColor) {
    Base::LogInfo("nextColor: {}", ToString(nextColor));
    txtStatus->text = "moveok";
}

void EngineDemo::OnPerpetualMove(PieceColor activeColor, bool /*perpetualLose*/) {
    Base::LogWarning("Perpetual move of {0}!", ToString(activeColor));
}

void EngineDemo::OnMoveDraw(bool isPerpetualMove) {
    WarnOfDraw(isPerpetualMove);
}

void EngineDemo::OnMoveInCheck() {
    WarnOfMoveInCheck();
}

void EngineDemo::OnMoveIllegal() {
    WarnOfIllegalMove();
}

}  // namespace Sanqo::Examples
