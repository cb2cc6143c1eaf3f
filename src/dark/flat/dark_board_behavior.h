// A dark game on a flat board. A face-down piece's object knows only its colour, and is replaced by one of
// its true kind when it has moved. A marker shows a general in check.
#pragma once

#include "board/flat_board.h"
#include "board/piece_marker.h"
#include "dark/flat/dark_piece_behavior.h"

namespace DarkChess::Components {

class DarkBoardBehavior final : public Sanqo::Components::FlatBoard {
    using PieceColor = Sanqo::Core::PieceColor;

public:
    static constexpr std::string_view LOG_TAG = "DarkPieceBehavior:";

    // Every template carries a DarkPieceBehavior.
    Platform::Template prefabRedHidden, prefabBlackHidden;
    Platform::Handle<Sanqo::Components::PieceMarker> threatMarker;
    Platform::AudioClipRef soundNewGame, soundSelect, soundMove, soundEat, soundIncorrect;
    Platform::Handle<Platform::SoundPlayer> SoundPlayer;

    void NewGame() override;
    // A touch beside the board turns the highlights off but keeps the selection.
    void HandlePlayerTouch(glm::vec3 position, PieceColor activeColor) override;
    Platform::Routine Move(std::string move, PieceColor activeColor) override;
    // `darkActualPiece` is what the mover turns out to be, if it lay face down.
    Platform::Routine AnimMovePieceCoroutine(Sanqo::Core::PiecePtr darkActualPiece,
                                             Platform::Handle<Platform::SceneObject> capturedPiece);

    DarkPieceBehavior* GetPiece(Sanqo::Core::BoardPos boardPos) const;
    const Platform::Template& GetPiecePrefab(PieceColor color, std::string_view pieceLetter) const override;
    DarkPieceBehavior& NewPiece(Sanqo::Core::BoardPos boardPos, const Sanqo::Core::Piece& piece) override;

    void ShowThreatGeneral(PieceColor color) const;
    void TinkleThreat(PieceColor color) const;
    void HideThreat() const { threatMarker->Toggle(false); }
    void UpdateThreatPosition(PieceColor color) const;
    void HideRecentMoveMarker() const;

private:
    Platform::Routine PlayLegalMove(Platform::Handle<Platform::SceneObject> capturedPiece);

    Platform::Handle<DarkPieceBehavior> recentMovePiece;
};

}  // namespace DarkChess::Components
