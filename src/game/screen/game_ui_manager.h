// The game's screen: the heads-up buttons, the popups, the stock of help moves, the result, and every
// advertisement of the game scene. It talks to the controller through the GameState and never sees the board.
//
// One popup is open at a time, and only an open popup freezes game time: closing it lets time run and calls
// off whatever it had still to do. The end of a game closes any popup, because its result has the floor.
#pragma once

#include <string_view>

#include "game/data/game_sounds.h"
#include "game/data/game_state.h"
#include "game/screen/button_consume_item.h"
#include "game/screen/thinking_progress.h"
#include "platform/ui/controls.h"

namespace Services {
struct Reward;
}

namespace App::Managers {

class GameUIManager : public Platform::Component, public IGameActions {
    template <class T>
    using Handle = Platform::Handle<T>;
    using PieceColor = Sanqo::Core::PieceColor;
    using Routine = Platform::Routine;

public:
    using IGameUIActions = Managers::IGameUIActions;

    static constexpr Platform::TriggerId Fade = "Fade";  // Toggles the pause popup and the backdrop.
    static constexpr Platform::TriggerId Pop = "Pop";    // Toggles a group of buttons.

    GameUIManager();

    // --- Wired by the scene. The screen's own object also has a SoundPlayer.

    Handle<Platform::SceneObject> CanvasPopup;  // Confirmations and result texts are made under it.
    Handle<Platform::SceneObject> GameButtonsParent;
    Handle<Platform::SceneObject> DarkBlur;
    Handle<Platform::Animator> PausePopupAnimator;  // The pause popup is also the result popup.
    Handle<Platform::Animator> CameraSubButtonsAnimator;
    Handle<Platform::LocalizedText> txtPauseTitle;
    Handle<Platform::LocalizedText> txtBtnResumeTitle;
    Handle<Platform::Image> imgBtnResumeIcon;
    Platform::SpriteRef spriteIconView;
    Handle<Platform::Button> btnUndoMove;
    Handle<Platform::Toggle> btnLockCamera;
    Handle<Components::ButtonConsumeItem> btnHelpMove;
    Handle<Components::ThinkingProgress> ThinkingProgress;

    Platform::Template PrefabPopupConfirm;
    Platform::Template PrefabGameWinTextEn, PrefabGameWinTextVi;
    Platform::Template PrefabGameLoseTextEn, PrefabGameLoseTextVi;
    Platform::Template PrefabGameDrawTextEn, PrefabGameDrawTextVi;

    // --- From the controller.

    void OnNewGame(PieceColor startColor) override;
    void OnRestartGame() override;
    void OnGameMate(PieceColor winColor, bool isLocalPlayerWin) override;
    void OnGameDraw() override;
    void OnUndoMoveAvailable(bool available) override { btnUndoMove->Object().SetActive(available); }
    void OnUndoMoveOK() override;
    void OnHelpMoveAvailable(bool available) override { UpdateBtnHelpMoveVisible(available); }
    void OnHelpMoveReady(bool isReady) override;
    void OnHelpMoveOK() override;
    void OnOpponentThinking(bool active) override { ThinkingProgress->AnimChangeVisibility(active); }

    // --- From the controls.

    void OnBtnPauseClicked();
    void OnBtnCameraClicked() { CameraSubButtonsAnimator->SetTrigger(Pop); }
    void OnBtnLockCameraClicked(bool isLocked) { GameState.GameUIActions->OnCameraLockChanged(isLocked); }
    void OnBtnResetCameraClicked() { GameState.GameUIActions->OnSwitchCameraViewTriggered(); }
    void OnBtnUndoMoveClicked() { GameState.GameUIActions->OnUndoMoveTriggered(); }
    void OnBtnHelpMoveClicked() { GameState.GameUIActions->OnHelpMoveTriggered(); }
    void OnBtnResumeClicked();
    void OnBtnRestartClicked();
    void OnBtnExitClicked();

    // --- The steps that those are made of.

    void HideGameButtons();
    // Does nothing while another popup is open.
    void ShowPausePopup();
    void UpdateBtnHelpMoveVisible(bool available) { btnHelpMove->SetActive(available); }
    void UpdateTextHelpMoveCount();
    void LoadRewardedAd() const;
    void ShowRewardAd();
    void OnUserEarnedReward(const Services::Reward& reward);

    static void FreezeTime();
    static void UnfreezeTime();
    static void LoadBannerAd();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void LoadInterstitialAd();
    static void ShowInterstitialAd(Platform::Action proceed);
    static float GetDarkchessThinkingTime(int strength);
    static void HandleExitGame();

private:
    // What has the player's attention. A popup counts from the moment it is asked for.
    enum class Stage { Playing, Paused, Confirming, Offering, Announcing, Leaving };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Only while playing.
    void ShowGameButtons();
    void ClosePausePopup();
    // Takes away all that the present stage has put up, lets time run, and goes on to the next.
    void Unwind(Stage next);

    Platform::LocalizedText& OpenConfirmation(std::string_view term, std::function<void(bool yes)> onAnswer);
    void AskFromPausePopup(std::string_view term, Stage whenConfirmed, Routine (GameUIManager::*confirmed)());
    Routine HandleConfirmPopupCoroutine(Handle<Platform::SceneObject> popup, bool isConfirmed,
                                        Routine confirmActionCoroutine);
    Routine RestartGameConfirmedCoroutine();
    Routine ExitGameConfirmedCoroutine();
    Routine ShowPopupRewardAdOfferRoutine();

    void AnnounceResult(bool isDraw, PieceColor winColor, bool isLocalPlayerWin);
    Routine GameEndCoroutine(bool isDraw, PieceColor winColor, bool isLocalPlayerWin);
    void ShowResultTitle(bool isDraw, PieceColor winColor);
    const Platform::Template& ResultTextTemplate(bool isDraw, bool isLocalPlayerWin) const;

    const Data::GameData& GameData;
    Data::GameState& GameState;
    const Data::GameSounds& GameSounds;
    Handle<Platform::Animator> GameButtonsAnimator;
    Handle<Platform::Animator> DarkBlurBgAnimator;
    Handle<Platform::SoundPlayer> SoundPlayer;
    bool helpMoveEnabled = false;

    Stage stage = Stage::Playing;
    Platform::Scope stageSteps;                 // What the stage has still to do.
    Handle<Platform::SceneObject> stageObject;  // Its confirmation or result text.
};

}  // namespace App::Managers
