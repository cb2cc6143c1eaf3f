/*
 * Drives the game's buttons, popups, result display and advertisements, and answers the game's
 * reports. A single stage says what holds the screen, and most popups and results may begin only
 * from Playing. Timed steps and popup listeners that belong to a stage are tied to stageSteps, and
 * Unwind ends them together with the popup, the backdrop and the time freeze. The game calls in
 * through GameState.GameActions, which Awake points here, and requests go back through
 * GameState.GameUIActions.
 */
#include "game/screen/game_ui_manager.h"

#include "base/log_utils.h"
#include "dark/darkchess_engine_behavior.h"
#include "framework/app/app_common_manager.h"
#include "framework/ui/popups.h"
#include "framework/utils/coroutine_utils.h"
#include "framework/utils/time_utils.h"
#include "game/data/pref_keys.h"
#include "game/event_analytics.h"
#include "game/game_manager.h"
#include "game/screen/result_texts.h"
#include "services/ads/ads_manager.h"

namespace App::Managers {

using namespace Platform;
using App::Utils::EventAnalytics;
using Sanqo::Core::PlayerType;
using TolkAdmob::AdsManager;
using TolkCommon::Utils::TimeUtils;
using Waits = TolkCommon::Utils::CoroutineUtils;

namespace {

constexpr std::string_view BANNER_UNIT = "banner_game";
constexpr std::string_view INTERSTITIAL_UNIT = "ins_game";
constexpr std::string_view REWARDED_UNIT = "rewarded_game";

// Seconds of unscaled time.
constexpr float FIRST_BUTTONS_DELAY = 1.5f;
// The popup starts at 0.25 and the freeze comes at 0.75, which gives the fade half a second before
// time stops.
constexpr float PAUSE_POPUP_DELAY = 0.25f;
constexpr float PAUSE_FREEZE_DELAY = 0.75f;
constexpr float UNDO_HIDE_DELAY = 0.1f;
constexpr float REWARD_AD_DELAY = 0.5f;

// A trigger only toggles, so it is set when there is something to change.
void Turn(Animator& toggle, TriggerId trigger, bool in) {
    if (toggle.IsInState(Animator::IN) != in) toggle.SetTrigger(trigger);
}

}  // namespace

GameUIManager::GameUIManager()
    : GameData(runtime.Shared<Data::GameData>()),
      GameState(runtime.Shared<Data::GameState>()),
      GameSounds(runtime.Shared<Data::GameSounds>()) {}

void GameUIManager::Awake() {
    GameState.GameActions = this;
    const bool againstComputer = GameData.Opponent == PlayerType::Computer;
    // Help needs both the player's setting, on by default, and a computer opponent. Without it no
    // help stock is given out and no rewarded ad is loaded in advance.
    helpMoveEnabled = runtime.saveData.Load(Data::PrefKeys::setting_move_idea, true) && againstComputer;

    GameButtonsAnimator = &GameButtonsParent->Get<Animator>();
    DarkBlurBgAnimator = &DarkBlur->Get<Animator>();
    SoundPlayer = &Object().Get<Platform::SoundPlayer>();

    // Here the thinking time can be worked out from the strength, so the progress display can run
    // towards a known end.
    if (GameData.IsDarkChess() && againstComputer) {
        const int strength = GameManager::GetComputerStrengthFromDifficulty(GameData.difficulty);
        ThinkingProgress->ToggleDeterminateMode(GetDarkchessThinkingTime(strength));
    }
}

void GameUIManager::Start() {
    btnLockCamera->isOn = GameState.cameraLock;
    DelayedCall(FIRST_BUTTONS_DELAY, [this] { ShowGameButtons(); });
    LoadBannerAd();
}

void GameUIManager::OnDestroy() {
    UnfreezeTime();  // A freeze would outlast the scene, and its popup would not.
    AdsManager::DestroyBannerAd();
    AdsManager::DestroyInterstitialAd();
    AdsManager::DestroyRewardedAd();
}

// --- A game's beginning and end

void GameUIManager::OnNewGame(PieceColor /*startColor*/) {
    // GameEndCoroutine rewords the pause popup for a finished game; these three lines turn it
    // back.
    txtPauseTitle->SetTerm("paused");
    txtBtnResumeTitle->SetTerm("resume");
    imgBtnResumeIcon->overrideSprite = nullptr;
    OnUndoMoveAvailable(false);
    UpdateBtnHelpMoveVisible(helpMoveEnabled);

    // The stock is handed out only while gameCount is 1. Later games go on with what is left, so a
    // restart does not refill it.
    if (GameState.gameCount == 1 && helpMoveEnabled) {
        GameState.helpMoveCount = GameState.GetInitHelpMove(GameData.gameMode);
        UpdateTextHelpMoveCount();
    }
    LoadInterstitialAd();
    LoadRewardedAd();
}

void GameUIManager::OnRestartGame() {
    // The old game may have ended while its restart was on the way.
    Unwind(Stage::Playing);
    ShowGameButtons();
    // The game learns through OnAdClosedAction that the advertisement is over.
    ShowInterstitialAd(BoundTo(*this, [this] { GameState.GameUIActions->OnAdClosedAction(); }));
}

void GameUIManager::OnGameMate(PieceColor winColor, bool isLocalPlayerWin) {
    AnnounceResult(false, winColor, isLocalPlayerWin);
}

void GameUIManager::OnGameDraw() {
    // The colour is only a filler: ShowResultTitle does not read it for a draw.
    AnnounceResult(true, PieceColor::Black, false);
}

void GameUIManager::AnnounceResult(bool isDraw, PieceColor winColor, bool isLocalPlayerWin) {
    // Once the player has confirmed the exit, a late result is ignored. In other stages the result
    // takes over and closes whatever popup is open.
    if (stage == Stage::Leaving) return;
    // Must come before the routine starts, since Unwind cancels everything in stageSteps.
    Unwind(Stage::Announcing);
    runtime.routines.Start(stageSteps, GameEndCoroutine(isDraw, winColor, isLocalPlayerWin));
}

Routine GameUIManager::GameEndCoroutine(bool isDraw, PieceColor winColor, bool isLocalPlayerWin) {
    HideGameButtons();
    ShowResultTitle(isDraw, winColor);
    // The pause popup also serves as the end-of-game popup, so its resume button is renamed before
    // it is shown.
    txtBtnResumeTitle->SetTerm("inspect");
    imgBtnResumeIcon->overrideSprite = spriteIconView;
    co_await Waits::WAIT_FOR_SECONDS_025;

    OnUndoMoveAvailable(false);
    UpdateBtnHelpMoveVisible(false);
    SoundPlayer->PlayOneShot(isLocalPlayerWin ? GameSounds.soundGameWin : GameSounds.soundGameLose);
    co_await Waits::WAIT_FOR_SECONDS_025;

    // Kept in stageObject, so that Unwind removes the text however the stage ends.
    stageObject = &CanvasPopup->Instantiate(ResultTextTemplate(isDraw, isLocalPlayerWin));
    stageObject->Get<Components::ResultText>().PlayAnim(BoundTo(stageSteps, [this] {
        // ShowPausePopup does nothing outside Playing, so the announcement has to be unwound
        // first.
        Unwind(Stage::Playing);
        ShowPausePopup();
    }));
}

void GameUIManager::ShowResultTitle(bool isDraw, PieceColor winColor) {
    LocalizedText& title = *txtPauseTitle;
    const auto translated = [this](PieceColor color) {
        return runtime.localization.Translate(ToString(color));
    };

    if (isDraw) {
        title.SetTerm(GameState.isPerpetualMove ? "game_result_draw_perpetual" : "game_result_draw");
    } else if (GameState.isPerpetualMove) {
        title.SetTerm("game_result_win_perpetual");
        title.SetParameter("win_color", translated(winColor));
        title.SetParameter("loss_color", translated(Opposite(winColor)));
    } else {
        title.SetTerm("game_result_win_checkmate");
        title.SetParameter("win_color", ToString(winColor));
    }
}

const Template& GameUIManager::ResultTextTemplate(bool isDraw, bool isLocalPlayerWin) const {
    // Vietnamese has its own set of result texts; every other language gets the English one.
    const bool vi = runtime.localization.LanguageCode() == "vi";
    if (isDraw) return vi ? PrefabGameDrawTextVi : PrefabGameDrawTextEn;
    if (isLocalPlayerWin) return vi ? PrefabGameWinTextVi : PrefabGameWinTextEn;
    return vi ? PrefabGameLoseTextVi : PrefabGameLoseTextEn;
}

// --- The heads-up buttons

void GameUIManager::ShowGameButtons() {
    // Delayed calls may arrive after a popup has opened, and the stage test then drops them. Code
    // that returns to Playing must therefore call this itself, after Unwind.
    if (stage == Stage::Playing) Turn(*GameButtonsAnimator, Pop, true);
}

void GameUIManager::HideGameButtons() {
    Turn(*CameraSubButtonsAnimator, Pop, false);
    Turn(*GameButtonsAnimator, Pop, false);
}

void GameUIManager::OnUndoMoveOK() {
    // The offer comes back with a later OnMoveMade, not when the undo ends.
    DelayedCall(UNDO_HIDE_DELAY, [this] { OnUndoMoveAvailable(false); });
}

// --- Pause, restart and exit

void GameUIManager::OnBtnPauseClicked() {
    HideGameButtons();
    ShowPausePopup();
}

void GameUIManager::ShowPausePopup() {
    if (stage != Stage::Playing) return;
    stage = Stage::Paused;
    runtime.tweens.DelayedCall(stageSteps, PAUSE_POPUP_DELAY, [this] {
        // Moving on to a confirmation changes the stage but does not cancel stageSteps, so this
        // step has to look again. The freeze below needs no such test, as the confirmation keeps
        // it.
        if (stage != Stage::Paused) return;
        Turn(*DarkBlurBgAnimator, Fade, true);
        Turn(*PausePopupAnimator, Fade, true);
        ShowBannerAd();
    });
    runtime.tweens.DelayedCall(stageSteps, PAUSE_FREEZE_DELAY, FreezeTime);
}

// Leaves the backdrop, the freeze and the stage alone, so that a confirmation can take them over.
// Unwind deals with those when play resumes.
void GameUIManager::ClosePausePopup() {
    HideBannerAd();
    Turn(*PausePopupAnimator, Fade, false);
}

// Ends the current stage, whichever it is, and enters the next. The pause popup is closed while
// stage still says Paused, and anything meant for the new stage must be started after this
// returns.
void GameUIManager::Unwind(Stage next) {
    if (stage == Stage::Paused) ClosePausePopup();
    if (stageObject) stageObject->Destroy();
    Turn(*DarkBlurBgAnimator, Fade, false);
    // Without this, a pause closed after 0.5 seconds would still freeze time at 0.75, with no
    // popup left to end it.
    stageSteps.Cancel();
    UnfreezeTime();
    stage = next;
}

void GameUIManager::OnBtnResumeClicked() {
    if (stage != Stage::Paused) return;
    Unwind(Stage::Playing);
    ShowGameButtons();
}

void GameUIManager::OnBtnRestartClicked() {
    AskFromPausePopup("msg_restart_confirm", Stage::Playing, &GameUIManager::RestartGameConfirmedCoroutine);
}

void GameUIManager::OnBtnExitClicked() {
    // Leaving keeps the buttons from coming back and results from being announced while the exit
    // is under way.
    AskFromPausePopup("msg_quit_confirm", Stage::Leaving, &GameUIManager::ExitGameConfirmedCoroutine);
}

// The backdrop and the freeze, due or done, pass from the pause popup to the confirmation.
void GameUIManager::AskFromPausePopup(std::string_view term, Stage whenConfirmed,
                                      Routine (GameUIManager::*confirmed)()) {
    // A second click finds the stage at Confirming and is ignored, so two confirmations cannot
    // stack up.
    if (stage != Stage::Paused) return;
    ClosePausePopup();
    stage = Stage::Confirming;

    OpenConfirmation(term, [=, this](bool yes) {
        // Taken out of stageObject first, because Unwind would destroy the popup at once.
        // HandleConfirmPopupCoroutine destroys it after a short wait.
        const Handle<SceneObject> popup = std::exchange(stageObject, nullptr);
        Unwind(yes ? whenConfirmed : Stage::Playing);
        // The restart or the quit's report comes a moment later, and nothing of the game may land in between.
        if (yes) GameState.GameUIActions->OnEndGameConfirmed();
        // Started on the component and not in stageSteps, so that a later Unwind does not cut the
        // answer short. After a no, the empty Routine is never awaited.
        StartRoutine(HandleConfirmPopupCoroutine(popup, yes, yes ? (this->*confirmed)() : Routine()));
    });
}

// Gives the message. The first answer ends the stage, and so no second one is heard.
LocalizedText& GameUIManager::OpenConfirmation(std::string_view term, std::function<void(bool)> onAnswer) {
    stageObject = &CanvasPopup->Instantiate(PrefabPopupConfirm);
    auto& popup = stageObject->Get<TolkUI::Popups::PopupConfirm>();
    popup.OnBtnYesClickListener.AddListener(stageSteps, [onAnswer] { onAnswer(true); });
    popup.OnBtnNoClickListener.AddListener(stageSteps, [onAnswer] { onAnswer(false); });

    auto& message = popup.txtMessage->Object().Get<LocalizedText>();
    message.SetTerm(term);
    return message;
}

Routine GameUIManager::HandleConfirmPopupCoroutine(Handle<SceneObject> popup, bool isConfirmed,
                                                   Routine confirmActionCoroutine) {
    // After a no the buttons return at once; after a yes that is left to the confirmed action, and
    // the exit never shows them.
    if (!isConfirmed) ShowGameButtons();
    co_await Waits::WAIT_FOR_SECONDS_01;
    popup->Destroy();
    if (isConfirmed) co_await std::move(confirmActionCoroutine);
}

Routine GameUIManager::RestartGameConfirmedCoroutine() {
    co_await Waits::WAIT_FOR_SECONDS_05;
    // The end of a game hides the help button, so it is put back before the restart is requested.
    UpdateBtnHelpMoveVisible(helpMoveEnabled);
    ShowGameButtons();
    GameState.GameUIActions->OnRestartGameTriggered();
}

Routine GameUIManager::ExitGameConfirmedCoroutine() {
    EventAnalytics::EventGameQuit(GameData, GameState);
    co_await Waits::WAIT_FOR_SECONDS_05;
    // The scene changes only through the callback handed to the advertisement.
    ShowInterstitialAd(HandleExitGame);
}

// Needs no instance: it reaches the scenes through Runtime::Current(), so it can be handed over as
// a plain callback.
void GameUIManager::HandleExitGame() {
    TolkCommon::Managers::AppCommonManager::FreshStartOff();
    Runtime::Current().scenes.Load("MenuScene");
}

void GameUIManager::FreezeTime() {
    TimeUtils::FreezeTime(true);
}

// Unwind calls this on leaving any stage, whether or not the freeze had already come.
void GameUIManager::UnfreezeTime() {
    TimeUtils::FreezeTime(false);
}

// --- Help moves

// A press that was kept for a better moment may find a popup open, and then it is dropped: nothing is started
// under a popup, and the help button is there again when play resumes.
void GameUIManager::OnHelpMoveReady(bool isReady) {
    if (!isReady || stage != Stage::Playing) return;

    // Nothing is taken from the stock here; OnHelpMoveOK does that once the move is on the board.
    // With no stock and no advertisement ready, the press only plays its sound and requests one
    // for a later press.
    const bool inStock = GameState.helpMoveCount > 0;
    btnHelpMove->PlaySound(inStock);
    if (inStock) {
        GameState.GameUIActions->OnHelpMoveActivate();
    } else if (!AdsManager::IsRewardedAdReady()) {
        AdsManager::RequestRewardedAd(REWARDED_UNIT);
    } else {
        // Set before the routine's first wait, so that another help press or a pause cannot open a
        // second popup meanwhile.
        stage = Stage::Offering;
        runtime.routines.Start(stageSteps, ShowPopupRewardAdOfferRoutine());
    }
}

void GameUIManager::OnHelpMoveOK() {
    --GameState.helpMoveCount;
    ++GameState.helpMoveUsedCurrentGame;
    ++GameState.totalHelpMoveUsed;
    // When the last item is spent, the count goes from 1 to 0 and the button changes to its
    // advertisement icon.
    UpdateTextHelpMoveCount();
}

void GameUIManager::UpdateTextHelpMoveCount() {
    if (GameState.helpMoveCount > 0) {
        btnHelpMove->ShowItemCount(GameState.helpMoveCount);
    } else {
        btnHelpMove->ShowRewardAdPromo();
    }
}

Routine GameUIManager::ShowPopupRewardAdOfferRoutine() {
    HideGameButtons();
    co_await Waits::WAIT_FOR_SECONDS_025;
    Turn(*DarkBlurBgAnimator, Fade, true);
    co_await Waits::WAIT_FOR_SECONDS_025;

    LocalizedText& message = OpenConfirmation("msg_reward_ad_move_idea", [this](bool yes) {
        // Unwind also cancels the routine that opened this popup, so an answer given before its
        // last wait is over leaves time running.
        Unwind(Stage::Playing);
        yes ? ShowRewardAd() : ShowGameButtons();
    });
    message.SetParameter("reward_help_move_num",
                         std::to_string(GameState.GetRewardedHelpMove(GameData.gameMode)));
    co_await Waits::WAIT_FOR_SECONDS_05;
    FreezeTime();
}

void GameUIManager::ShowRewardAd() {
    DelayedCall(REWARD_AD_DELAY, [this] {
        ShowGameButtons();
        // Checked again, because the advertisement that was ready when the offer opened may be
        // gone by now. The player then gets no reward, and a new one is requested.
        if (!AdsManager::IsRewardedAdReady()) return AdsManager::RequestRewardedAd(REWARDED_UNIT);
        AdsManager::ShowRewardedAd(
            BoundTo(*this, [this](const Services::Reward& reward) { OnUserEarnedReward(reward); }), nullptr);
    });
}

void GameUIManager::OnUserEarnedReward(const Services::Reward& reward) {
    TolkCommon::Utils::LogUtils::Log("OnUserEarnedReward: reward=" + reward.type);
    // Set and not added: the offer is made only when the stock is empty, so nothing is lost.
    GameState.helpMoveCount = GameState.GetRewardedHelpMove(GameData.gameMode);
    // The new number must be in place before AnimReceiveItem, which animates the text's first
    // character.
    UpdateTextHelpMoveCount();
    btnHelpMove->AnimReceiveItem();
    EventAnalytics::EventUserEarnedHelpMove(GameData, GameState);
}

float GameUIManager::GetDarkchessThinkingTime(int strength) {
    return Darkchess::ChessEngine::DarkchessEngineBehavior::ThinkingTimeForStrength(strength);
}

// --- Advertisements

void GameUIManager::LoadBannerAd() {
    // Loaded when the scene starts, but shown only together with the pause popup.
    AdsManager::LoadBannerAd(BANNER_UNIT, TolkAdmob::BannerPosition::BOTTOM, TolkAdmob::BannerAdSize::BANNER);
}

void GameUIManager::ShowBannerAd() {
    AdsManager::ShowBannerAd();
}

void GameUIManager::HideBannerAd() {
    AdsManager::HideBannerAd();
}

void GameUIManager::LoadInterstitialAd() {
    AdsManager::LoadInterstitialAd(INTERSTITIAL_UNIT);
}

void GameUIManager::ShowInterstitialAd(Action proceed) {
    // Restart and exit both go on from proceed, so neither continues by itself after this call.
    AdsManager::ShowInterstitialAd(std::move(proceed));
}

void GameUIManager::LoadRewardedAd() const {
    if (helpMoveEnabled) AdsManager::RequestRewardedAd(REWARDED_UNIT);
}

}  // namespace App::Managers
