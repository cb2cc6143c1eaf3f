// What the controller does with the camera: views, zooms, the lock and the shake of a capture.
#include "game/game_manager.h"

namespace App::Managers {

void GameManager::initCamera() {
    mainCamera = Platform::Camera::Main();
    orbitCamera = &mainCamera->Object().Get<Orbit::OrbitCamera>();
    cameraShaker = &mainCamera->Object().Get<TolkCamera::CameraShaker>();

    orbitCamera->Target = boardBehavior->CameraTargetPoint;
    orbitCamera->SetCameraPositionWithView(CameraData.originalCamViews.at(currentCamView));
    // The button keeps its state from the last visit.
    orbitCamera->SetLocked(GameState.cameraLock);
}

void GameManager::OnCameraLockChanged(bool isLocked) {
    GameState.cameraLock = isLocked;
    orbitCamera->SetLocked(isLocked);
}

int GameManager::SeatView(PieceColor color) {
    return color == PieceColor::Black ? Data::CameraData::BLACK_VIEW : Data::CameraData::RED_VIEW;
}

void GameManager::SwitchCameraView() {
    RotateCamera((currentCamView + 1) % static_cast<int>(CameraData.originalCamViews.size()));
}

// Nothing here waits for a change of view to end, so none is dropped, and the camera ends at the one asked
// for last. The lock keeps the camera where the player put it, so a change asked for under it is dropped.
void GameManager::RotateCamera(int view) {
    if (GameState.cameraLock) return;
    currentCamView = view;
    orbitCamera->AnimRotateCamera(CameraData.originalCamViews.at(view), nullptr, CameraData.cameraMoveCurve);
}

void GameManager::ZoomCamera(float distance) {
    orbitCamera->AnimZoomCameraByDistance(distance, nullptr, CameraData.cameraEndGameZoom);
}

void GameManager::SetOrbitCameraPosition(glm::vec3 pos) {
    orbitCamera->SetHorizontal(pos.x);
    orbitCamera->SetVertical(pos.y);
    orbitCamera->SetDistance(pos.z);
}

glm::vec3 GameManager::GetOrbitCameraPos() const {
    return {orbitCamera->horizontal, orbitCamera->vertical, orbitCamera->Distance};
}

void GameManager::OnPieceCaptured(PieceColor /*capturedColor*/) {
    StartRoutine(ShakeCameraCoroutine());
}

Platform::Routine GameManager::ShakeCameraCoroutine() {
    constexpr float SETTLE_SECONDS = 0.25f;
    const Orbit::OrbitCamera::Hold hold = orbitCamera->HoldStill();
    cameraShaker->Shake();
    co_await Platform::Seconds(cameraShaker->duration + SETTLE_SECONDS, Platform::TimeBase::Unscaled);
}

}  // namespace App::Managers
