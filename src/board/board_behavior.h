// A classic game on a flat board. A marker shows the selected piece, and after a move the piece that moved.
#pragma once

#include "board/flat_board.h"
#include "board/piece_marker.h"

namespace Sanqo::Components {

class BoardBehavior final : public FlatBoard {
public:
    Platform::Handle<PieceMarker> pieceMarker;
    glm::vec2 MarkerOffset{0};

    void NewGame() override;
    void HandlePlayerTouch(glm::vec3 position, Core::PieceColor activeColor) override;
    Platform::Routine Move(std::string move, Core::PieceColor activeColor) override;
    Platform::Routine AnimMovePieceCoroutine(Platform::Handle<Platform::SceneObject> capturedPiece);

    PieceBehavior& NewPiece(Core::BoardPos boardPos, const Core::Piece& piece) override;
    void ShowMarker(const Platform::SceneObject& pieceObj) const;
    void HideMarker() const { pieceMarker->Toggle(false); }
};

}  // namespace Sanqo::Components
