/*
 * Runs the gallery of environments, from showing it to loading the chosen scene. The pictures are
 * built on the first showing, and a tap moves the highlight and saves the choice at once. Start
 * goes through an interstitial advertisement to LoadGameScene, whose coroutine fades the panel,
 * puts up a loading screen and switches scenes. From the press of Start, isStarting blocks both
 * buttons.
 */
#include "menu/menu_level_select.h"

#include "framework/utils/coroutine_utils.h"
#include "game/data/pref_keys.h"
#include "menu/data/ui_constants.h"
#include "platform/scene/runtime.h"

namespace App::Managers {

using Data::Fade;
using Data::PrefKeys;
using Platform::Routine;
using TolkCommon::Utils::CoroutineUtils;

int MenuLevelSelect::SavedLevel() {
    Platform::Runtime& run = Platform::Runtime::Current();
    const int saved = run.saveData.Load(PrefKeys::level_select, 0);
    // With 4 environments a saved 4 or -1 gives 0, so the result can index the list as long as
    // that is not empty.
    return saved >= 0 && saved < std::ssize(run.Shared<Data::LevelData>().levelSceneName) ? saved : 0;
}

MenuLevelSelect::MenuLevelSelect()
    : levelData(runtime.Shared<Data::LevelData>()), GameData(runtime.Shared<Data::GameData>()) {}

void MenuLevelSelect::Start() {
    LevelSelectAnimator = &Object().Get<Platform::Animator>();
    SnapScrollList = &Object().Instantiate(PrefabSnapScrollList).Get<Platform::SnapScrollList>();
    GalleryItemParent = SnapScrollList->Object().Children().at(0).get();
}

void MenuLevelSelect::ShowLevelSelectPanel() {
    InitLevelSelection();
    LevelSelectAnimator->SetTrigger(Fade);
    MenuManager->ShowBannerAd();
}

void MenuLevelSelect::InitLevelSelection() {
    // This has to be set before the items are built, as AddItem highlights the one that matches
    // it.
    activeItem = SavedLevel();
    if (!std::exchange(hasItemInit, true)) {
        ClearItems();
        for (int index = 0; index < std::ssize(levelData.levelSprites); ++index) AddItem(index);
    }
    SnapScrollList->ScrollTo(activeItem, false);
}

void MenuLevelSelect::AddItem(int index) {
    auto& item = GalleryItemParent->Instantiate(PrefabGalleryItem).Get<Components::GalleryItem>();
    item.Object().name = levelData.GetLevelScene(index);
    item.ItemImage->sprite = levelData.levelSprites[index];
    item.txtName->SetTerm(levelData.GetLevelTerm(index));
    item.button->onClick.AddListener(*this, [this, index] { OnItemSelected(index); });
    item.ToggleActive(index == activeItem);
    GalleryItems.emplace_back(&item);
}

void MenuLevelSelect::OnItemSelected(int index) {
    Components::GalleryItem& chosen = *GalleryItems.at(index);
    // The old item is switched off before the new one goes on, so tapping the active item leaves
    // it highlighted.
    GalleryItems.at(activeItem)->ToggleActive(false);
    chosen.ToggleActive(true);
    activeItem = index;
    SnapScrollList->ScrollTo(index, true);
    runtime.saveData.Save(PrefKeys::level_select, activeItem);
}

void MenuLevelSelect::OnBtnBackClicked() {
    // Fade is a toggle, so going back during a start would turn the panel a second time.
    if (isStarting) return;
    MenuManager::HideBannerAd();
    // This panel goes out and the one for the current mode comes in: the puzzle panel for a
    // puzzle, otherwise the offline one.
    LevelSelectAnimator->SetTrigger(Fade);
    (GameData.IsPuzzleChess() ? PuzzleLevelAnimator : PlayOfflineAnimator)->SetTrigger(Fade);
}

void MenuLevelSelect::OnBtnStartClicked() {
    // A second press would ask for another advertisement and another load.
    if (std::exchange(isStarting, true)) return;
    MenuManager::HideBannerAd();
    MenuManager::ShowInterstitialAd(Platform::BoundTo(*this, [this] { LoadGameScene(); }));
}

Routine MenuLevelSelect::LoadLevelCoroutine() {
    LevelSelectAnimator->SetTrigger(Fade);
    co_await CoroutineUtils::WAIT_FOR_SECONDS_05;
    // The loading screen is made under the parent, because this panel has just been faded out.
    Object().Parent()->Instantiate(PrefabScreenLoading);
    const std::string sceneName = levelData.GetLevelScene(activeItem);
    co_await CoroutineUtils::WAIT_FOR_SECONDS_2;

    const auto load = runtime.scenes.LoadAsync(sceneName);
    if (!load) co_return;
    // Activation is held back until the load reports READY or done, so the loading screen stays up
    // meanwhile.
    load->allowSceneActivation = false;
    while (!load->isDone && load->progress < Platform::SceneLoad::READY) co_await Platform::NEXT_FRAME;
    load->allowSceneActivation = true;
}

}  // namespace App::Managers
