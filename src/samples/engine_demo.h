// A panel that sends single operations to the classic engine on its own object and shows the replies. The
// buttons may be pressed in any order: a press that the engine could not serve, or that would come before the
// last reply has been shown, is skipped with a warning.
#pragma once

#include <string>
#include <vector>

#include "opponent/chess_engine_behavior.h"
#include "platform/ui/text.h"

namespace Sanqo::Examples {

class EngineDemo final : public Platform::Component, public Engine::IChessEngineListener {
public:
    Platform::Handle<Platform::Text> txtStatus;

    void EngineInfo();
    void StartEngine();
    void IsReady();
    void NewGame();
    void FindBestMove();
    // Plays the latest best move, if there is one.
    void MakeMove();

    void OnEngineMsgReceived(std::string_view msg) override { txtStatus->text = msg; }
    void OnNewGame(Core::PieceColor /*startColor*/) override { txtStatus->text = "newgameok"; }
    void OnBestMoveFound(std::string_view bestmove, Core::PieceColor activeColor) override;
    void OnMoveMade(Core::PieceColor nextColor) override;
    void OnPerpetualMove(Core::PieceColor activeColor, bool perpetualLose) override;
    void OnMoveDraw(bool isPerpetualMove) override;
    void OnMoveInCheck() override;
    void OnMoveIllegal() override;

private:
    enum class Progress { NotStarted, Started, HasPosition };

    void Awake() override;
    void OnDestroy() override;
    bool CanServe(std::string_view operation, Progress needed) const;

    Platform::Handle<Engine::ChessEngineBehavior> ChessEngine;
    std::vector<std::string> moves;
    Progress progress = Progress::NotStarted;
};

}  // namespace Sanqo::Examples
