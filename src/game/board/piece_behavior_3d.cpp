/*
 * Dresses a piece and runs its animations on three separate tracks: the motion, a pulse of its
 * size and a flash of its outline. Motions are built from Travel, which moves the object, and
 * Lift, which moves the body, and go through StartMotion, which ends the one before. The pulse and
 * the flash store the value they disturb, so that cutting them short can restore it. SetDown ends
 * all three tracks. Heights count from the body's rest, which Awake has to record first.
 */
#include "game/board/piece_behavior_3d.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace App::Components {
namespace {

using namespace Platform;
using Sanqo::Core::PieceColor;

constexpr float HOP_SHARE_OF_NEAR_MOVES = 0.7f;
constexpr float SLIDE_VOLUME = 0.25f;
constexpr float PULSE_SECONDS = 0.5f;  // Each way.
constexpr float FLASH_SECONDS = 0.5f;
constexpr Base::Color FLASH_COLOR = Base::Rgb(0xFF0000);

}  // namespace

const Data::PieceResource& PieceBehavior3D::pieceResource() const {
    return runtime.Shared<Data::PieceResource>();
}

void PieceBehavior3D::SetSelecting(bool selecting) {
    isSelecting = selecting;
    ToggleActive(selecting);
}

// Changes the outline alone; isSelecting keeps its value, so a piece can be outlined without being
// selected.
void PieceBehavior3D::ToggleActive(bool isOn) {
    if (OutlineHighlight) OutlineHighlight->highlighted = isOn;
}

void PieceBehavior3D::UpdatePiece() {
    const Data::PieceResource& resource = pieceResource();
    if (RingRenderer)
        RingRenderer->material = Color() == PieceColor::Red ? resource.redRingMat : resource.blkRingMat;
    // A face-down piece shows its colour but not its kind, although PieceType already holds it.
    FaceMesh->mesh = isDark ? resource.GetDarkPieceMesh(Color()) : resource.GetPieceMesh(PieceType);
}

void PieceBehavior3D::RotateToFaceOpponent() {
    SceneObject& face = FaceMesh->Object();
    // The half turn is applied in the world's frame, about its vertical, so the face stays flat
    // however its mesh is oriented. A second call undoes the first.
    face.SetWorldRotation(Base::FromEuler({0, 180, 0}) * face.WorldRotation());
}

void PieceBehavior3D::SetDown(glm::vec3 position) {
    SetSelecting(false);
    // The tweens end before anything is placed, or they would go on moving what is set here.
    motion.Kill();
    EndPulse();
    EndFlash();
    UpdatePiece();
    Object().local.position = position;
    // BoardPos must be up to date by now, as it decides the height: with a rest of 0.1, the body
    // goes to 0.1 on the board and to 2.6 off it.
    Body->local.position.y = BodyLocalPosYInit + (BoardPos.HasMean() ? 0 : PIECE_MOVE_AMOUNT_Y_HIGH);
}

TweenHandle PieceBehavior3D::StartMotion(Tween tween, float bodyHeight) {
    SetSelecting(false);
    motion.Kill();
    // An interrupted hop may have left the body in the air, so the height is set outright and not
    // carried over.
    Body->local.position.y = BodyLocalPosYInit + bodyHeight;
    motion = StartTween(std::move(tween));
    return motion;
}

Tween PieceBehavior3D::Travel(glm::vec3 to, float seconds) const {
    return Animate(Object(), Object().local.position, to, seconds);
}

Tween PieceBehavior3D::Lift(float height, float seconds) const {
    return Animate(*Body, Body->local.position.y, BodyLocalPosYInit + height, seconds);
}

// The body rises for 0.25 seconds and falls for 0.25, so it lands just as the object's 0.5 seconds
// of travel end.
Tween PieceBehavior3D::Hop(glm::vec3 to, float height) const {
    const Ease ease = pieceResource().MovingEase;
    return Sequence()
        .Append(Travel(to, PIECE_MOVE_TIME_SEC).SetEase(ease))
        .Join(Lift(height, PIECE_MOVE_TIME_SEC / 2).SetEase(ease).ThereAndBack());
}

TweenHandle PieceBehavior3D::AnimMovePiece(glm::vec3 toBoardLocalPos, bool moveNear) {
    // A draw of 0.8 slides and one of 0.5 hops. A far move hops without drawing a number.
    const bool slides = moveNear && runtime.random.Value() > HOP_SHARE_OF_NEAR_MOVES;
    return slides ? AnimDragPiece(toBoardLocalPos) : AnimMovePieceNormal(toBoardLocalPos);
}

TweenHandle PieceBehavior3D::AnimMovePieceNormal(glm::vec3 toPosition) {
    return StartMotion(Hop(toPosition, PIECE_MOVE_AMOUNT_Y_LOW).OnComplete([this] { PlayMoveSound(); }));
}

TweenHandle PieceBehavior3D::AnimDragPiece(glm::vec3 toPosition) {
    PlayMoveDragSound();
    return StartMotion(Travel(toPosition, PIECE_MOVE_TIME_SEC));
}

TweenHandle PieceBehavior3D::AnimMovePieceCapturing(glm::vec3 toBoardLocalPosition) {
    // Lands without a sound of its own; the capture sound follows when the taken piece sets off.
    return StartMotion(Hop(toBoardLocalPosition, PIECE_MOVE_AMOUNT_Y_MEDIUM));
}

TweenHandle PieceBehavior3D::AnimMoveCapturedPiece(glm::vec3 toPosition) {
    PlayCaptureSound();
    // The lift has no way back: it is over in 0.3 of the 0.6 seconds and leaves the body raised,
    // at the height SetDown gives a captured piece.
    return StartMotion(
        Sequence()
            .Append(Travel(toPosition, PIECE_CAPTURED_MOVE_TIME_SEC).SetEase(Ease::InQuart))
            .Join(Lift(PIECE_MOVE_AMOUNT_Y_HIGH, PIECE_CAPTURED_MOVE_TIME_SEC / 2).SetEase(Ease::InExpo)),
        -pieceResource().eatPieceYOffset);
}

TweenHandle PieceBehavior3D::AnimUndoMovePiece(glm::vec3 toPosition) {
    // A captured piece is parked low to make up for its raised body. With the body down again, it would
    // come home through the table and the board.
    float& height = Object().local.position.y;
    // A piece parked at -0.3 and bound for 0 starts from 0; one that is already higher keeps its
    // height.
    height = std::max(height, toPosition.y);
    return StartMotion(Travel(toPosition, PIECE_UNDO_MOVE_TIME_SEC).SetEase(Ease::OutBack));
}

void PieceBehavior3D::AnimRefreshPosition() {
    // Nothing here moves the object, so the caller must have put it in its place already, as Deal
    // does.
    StartMotion(Sequence()
                    .Append(Lift(PIECE_MOVE_AMOUNT_Y_LOW, PIECE_MOVE_TIME_SEC / 2).ThereAndBack())
                    .SetEase(pieceResource().MovingEase));
}

void PieceBehavior3D::AnimScaleHighlight() {
    // A pulse still running is undone first, so that the true size is the one stored. From 0.05
    // the piece widens to 0.07; caught at 0.06 it would otherwise widen to 0.084 and then stay at
    // 0.06.
    EndPulse();
    glm::vec3& scale = Object().local.scale;
    scaleBeforePulse = scale;
    const glm::vec3 widened = scale * glm::vec3(PIECE_SCALE_AMOUNT_RATIO, 1, PIECE_SCALE_AMOUNT_RATIO);
    pulse = StartTween(Animate(Object(), scale, widened, PULSE_SECONDS).SetEase(Ease::InQuad).ThereAndBack());
}

void PieceBehavior3D::EndPulse() {
    // The stored scale means something only while a pulse runs; restoring it at another time would
    // bring back an old size, or the initial 1.
    if (!pulse.IsRunning()) return;
    pulse.Kill();
    Object().local.scale = scaleBeforePulse;
}

void PieceBehavior3D::AnimHit() {
    if (!OutlineHighlight) return;
    // As with the pulse, the overlay is put back before it is stored, so a repeated hit doesn't
    // keep the flash as the normal look.
    EndFlash();
    overlayBeforeFlash = OutlineHighlight->overlay;
    OutlineHighlight->HitFlash(FLASH_COLOR, FLASH_SECONDS, 1);
    flashEnd = DelayedCall(FLASH_SECONDS, [this] { OutlineHighlight->SetOverlay(overlayBeforeFlash); });
}

// A running flashEnd is the sign that a flash is under way. Killing the call means that its work,
// restoring the overlay, must be done here.
void PieceBehavior3D::EndFlash() {
    if (!flashEnd.IsRunning()) return;
    flashEnd.Kill();
    OutlineHighlight->SetOverlay(overlayBeforeFlash);
}

void PieceBehavior3D::PlaySound(const AudioClipRef& clip, float volume) {
    if (soundPlayer) soundPlayer->PlayOneShot(clip, volume);
}

void PieceBehavior3D::PlayMoveSound() {
    PlaySound(pieceResource().SoundMove);
}

void PieceBehavior3D::PlayMoveDragSound() {
    PlaySound(pieceResource().SoundDrag, SLIDE_VOLUME);
}

void PieceBehavior3D::PlayCaptureSound() {
    PlaySound(pieceResource().SoundEat);
}

}  // namespace App::Components
