// One piece on the three-dimensional board: what it shows, and every way in which it moves.
//
// The piece's own object travels, to places in the board's frame; its Body hops, by heights in the piece's
// own units. It makes one motion at a time: starting one ends the last and puts the selection out.
#pragma once

#include "game/data/piece_resource.h"
#include "platform/audio/sound_player.h"
#include "platform/render/highlight.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "rules/board_pos.h"
#include "rules/enum_utils.h"

namespace App::Components {

class PieceBehavior3D : public Platform::Component {
public:
    static constexpr float PIECE_MOVE_TIME_SEC = 0.5f;
    static constexpr float PIECE_CAPTURED_MOVE_TIME_SEC = 0.6f;
    static constexpr float PIECE_UNDO_MOVE_TIME_SEC = 0.75f;
    static constexpr float PIECE_MOVE_AMOUNT_Y_HIGH = 2.5f;
    static constexpr float PIECE_MOVE_AMOUNT_Y_MEDIUM = 1.5f;
    static constexpr float PIECE_MOVE_AMOUNT_Y_LOW = 0.75f;
    static constexpr float PIECE_SCALE_AMOUNT_RATIO = 1.4f;

    Sanqo::Core::PieceColor Color() const {
        return Sanqo::Core::EnumUtils::PieceColorFromPieceEnum(PieceType);
    }
    void SetBoardPos(Sanqo::Core::BoardPos boardPos) { BoardPos = boardPos; }
    // How far the body stands above its rest on the board, in the piece's own units.
    float BodyHeight() const { return Body->local.position.y - BodyLocalPosYInit; }

    // The selection and its outline change together.
    bool IsSelecting() const { return isSelecting; }
    void SetSelecting(bool selecting);
    void ToggleActive(bool isOn);

    // Dresses the piece from PieceType and isDark.
    void UpdatePiece();
    void RotateToFaceOpponent();
    // Ends every animation, and leaves the piece unselected, dressed, at its own size and colour, and at rest
    // at `position`: its body down on the board or, off the board, raised as a captured piece's is.
    void SetDown(glm::vec3 position);

    // --- Motions. Each starts at once, and returns a handle to wait on.

    // A near move slides now and then; all others hop.
    Platform::TweenHandle AnimMovePiece(glm::vec3 toBoardLocalPos, bool moveNear);
    Platform::TweenHandle AnimMovePieceNormal(glm::vec3 toPosition);
    Platform::TweenHandle AnimDragPiece(glm::vec3 toPosition);
    Platform::TweenHandle AnimMovePieceCapturing(glm::vec3 toBoardLocalPosition);
    // The body stays raised by PIECE_MOVE_AMOUNT_Y_HIGH until the next motion.
    Platform::TweenHandle AnimMoveCapturedPiece(glm::vec3 toPosition);
    Platform::TweenHandle AnimUndoMovePiece(glm::vec3 toPosition);
    // A hop on the spot.
    void AnimRefreshPosition();

    // --- Signals. They leave motion and selection alone, and start afresh when repeated.

    void AnimScaleHighlight();
    void AnimHit();

    void PlayMoveSound();
    void PlayMoveDragSound();
    void PlayCaptureSound();

    Platform::Handle<Platform::SceneObject> Body;
    Platform::Handle<Platform::MeshRenderer> FaceMesh;
    // These three may be absent.
    Platform::Handle<Platform::MeshRenderer> RingRenderer;
    Platform::Handle<Platform::Highlight> OutlineHighlight;
    Platform::Handle<Platform::SoundPlayer> soundPlayer;

    Sanqo::Core::PieceEnum PieceType = Sanqo::Core::PieceEnum::RedSoldier;  // Also while it lies face down.
    bool isDark = false;
    Sanqo::Core::BoardPos BoardPos;  // UNKNOWN while it is off the board.

private:
    void Awake() override { BodyLocalPosYInit = Body->local.position.y; }

    const Data::PieceResource& pieceResource() const;
    void PlaySound(const Platform::AudioClipRef& clip, float volume = 1);

    // Starts `tween` as the piece's motion, with the body `bodyHeight` above its rest.
    Platform::TweenHandle StartMotion(Platform::Tween tween, float bodyHeight = 0);
    Platform::Tween Travel(glm::vec3 to, float seconds) const;
    Platform::Tween Lift(float height, float seconds) const;
    Platform::Tween Hop(glm::vec3 to, float height) const;
    void EndPulse();
    void EndFlash();

    bool isSelecting = false;
    float BodyLocalPosYInit = 0;
    Platform::TweenHandle motion;
    Platform::TweenHandle pulse;
    glm::vec3 scaleBeforePulse{1};
    Platform::TweenHandle flashEnd;
    float overlayBeforeFlash = 0;
};

}  // namespace App::Components
