// The three-dimensional board: it owns the game's model and one object for each piece, judges and makes
// moves, shows them, and tells its listener how each went.
//
// The model and the objects' places change at the start of a move, and the objects' motions catch up; between
// moves the two agree. One move or undo runs at a time, which is the caller's to see to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/i_board_listener.h"
#include "board/piece_marker.h"
#include "game/board/piece_behavior_3d.h"
#include "game/data/game_data.h"
#include "rules/board_base.h"

namespace App::Components {

class BoardBehavior3D : public Platform::Component {
    using BoardPos = Sanqo::Core::BoardPos;
    using PieceColor = Sanqo::Core::PieceColor;
    using GameMode = Data::GameData::GameMode;
    using PieceHandle = Platform::Handle<PieceBehavior3D>;

public:
    // --- Setting up. `customFen` is a board field, or empty for the standard position.

    // The first game: makes the piece objects.
    void InitBoard(GameMode gameMode, std::string_view customFen);
    // A later game: ends whatever is moving, and sets the same objects up again.
    void NewBoard(GameMode gameMode, std::string_view customFen);

    // --- Moves.

    void MovePiece(std::string_view move, PieceColor activeColor);
    // Takes back the other side's last move and then that of `color`.
    Platform::RoutineHandle UndoMove(PieceColor color);
    // Abandons a move or undo in mid-air, and the motions of its pieces with it, so that nothing more is
    // heard of it: neither the listener nor a sound. Every piece is set down at once where the model has it.
    // Only NewBoard may follow.
    void StopMoves();

    // --- Squares and places. A square off the grid is UNKNOWN.

    BoardPos GetBoardPos(glm::vec3 worldPosition) const;
    static BoardPos GetBoardPos(int row, int column);
    static BoardPos GetBoardPos(std::string_view cellNotation);
    glm::vec3 GetPieceLocalPosition(BoardPos boardPos) const;
    glm::vec3 GetCapturedPosition(PieceColor color, int capturedIndex) const;

    void ArrangePieceInstantly(PieceBehavior3D& piece, BoardPos boardPos);
    void ArrangePieceAnim(PieceBehavior3D& piece, BoardPos boardPos);
    static void SetPiecePosition(PieceBehavior3D& piece, glm::vec3 position);
    static void AnimSetPiecePosition(PieceBehavior3D& piece, glm::vec3 position);

    // --- Piece objects; empty where there is none.

    PieceHandle GeneralOfTeam(PieceColor color) const;
    PieceHandle GetPieceComponent(std::string_view cellNotation) const;
    PieceHandle GetPiece(Sanqo::Core::PieceEnum pieceEnum) const;
    const std::vector<PieceHandle>& PieceComponents() const { return pieces; }

    // --- The model.

    const Sanqo::Core::BoardBase& Board() const;
    // Stalemate too.
    bool IsCheckmate(PieceColor color) const { return !Board().HasAnyLegalMove(color); }
    bool IsChecked(PieceColor color) const { return Board().IsKingChecked(color); }
    bool IsUndoAvailable() const { return Board().CanUndoMove(); }
    std::string BoardPositionFen() const { return Board().PositionFEN(); }

    // This board marks a piece by its outline instead.
    void ShowMarker(Platform::SceneObject& /*marked*/) const {}
    void HideMarker() const {}

    Platform::Handle<Sanqo::Components::IBoardListener> BoardListener;
    Platform::Handle<Platform::SceneObject> CameraTargetPoint;
    // The centres of a0 and b1. They, the pieces and the captured rows all use this object's frame.
    Platform::Handle<Platform::SceneObject> Pos0Origin;
    Platform::Handle<Platform::SceneObject> Pos0TopRight;
    Platform::Handle<Platform::SceneObject> PieceParent;
    Platform::Template PrefabPiece;
    float pieceScale = 0.05f;
    bool needRotatePiece = false;  // Black's characters face Black's seat.
    // Where each side's first loss goes. Red's row grows along +z and Black's along -z.
    glm::vec3 capturedPos0Red{0};
    glm::vec3 capturedPos0Black{0};
    Platform::Handle<Sanqo::Components::PieceMarker> pieceMarker;
    glm::vec2 MarkerOffset{0};

private:
    void Awake() override;

    void NewModel(GameMode gameMode, std::string_view customFen);
    void NewBoardDarkChess();
    void NewBoardSanqo(std::string_view customFen);
    void DealAgain();
    void ResetPieces();
    void Deal(PieceBehavior3D& piece, BoardPos square);
    void Enter(PieceBehavior3D& piece, BoardPos square);
    PieceHandle PieceAt(BoardPos square) const;
    std::vector<PieceHandle>& Captured(PieceColor color) {
        return color == PieceColor::Red ? capturedRed : capturedBlack;
    }

    Platform::Routine MoveCoroutine(std::string move, PieceColor activeColor);
    Platform::Routine AnimMovePieceCoroutine(BoardPos fromBoardPos, BoardPos toBoardPos, bool isCaptureMove);
    void WarnOfCheck(PieceColor color, BoardPos threat);
    Platform::Routine UndoMoveCoroutine(PieceColor color);
    Platform::Routine AnimUndoMovePieceCoroutine(Sanqo::Core::MoveData moveData);

    std::unique_ptr<Sanqo::Core::BoardBase> model;
    std::vector<PieceHandle> pieces;  // In the order of their making.
    std::unordered_map<BoardPos, PieceHandle> pieceMap;
    // The pieces that each side has lost, in the order of their places. As in the model, only the last can
    // come back.
    std::vector<PieceHandle> capturedRed;
    std::vector<PieceHandle> capturedBlack;
    glm::vec2 SquareSize{1};  // A column's step along x, and a row's along z.
    Platform::Handle<Platform::SoundPlayer> SoundPlayer;
    Platform::Scope moves;
};

}  // namespace App::Components
