// The gallery of environments, from which every game is started.
#pragma once

#include <vector>

#include "game/data/game_data.h"
#include "menu/data/level_data.h"
#include "menu/menu_manager.h"
#include "menu/menu_widgets.h"
#include "platform/ui/scroll_list.h"

namespace App::Managers {

class MenuLevelSelect : public Platform::Component {
public:
    // The saved choice, or the first environment when that no longer fits.
    static int SavedLevel();

    MenuLevelSelect();

    const Data::LevelData& levelData;
    const Data::GameData& GameData;
    Platform::Template PrefabSnapScrollList;  // Its first child is to hold the pictures.
    Platform::Template PrefabGalleryItem;
    Platform::Template PrefabScreenLoading;
    Platform::Handle<Managers::MenuManager> MenuManager;
    Platform::Handle<Platform::Animator> PlayOfflineAnimator;
    Platform::Handle<Platform::Animator> PuzzleLevelAnimator;

    void ShowLevelSelectPanel();
    // Moves to the saved choice, and builds the pictures the first time.
    void InitLevelSelection();
    void ClearItems() { GalleryItemParent->DestroyChildren(); }
    void OnItemSelected(int index);

    // Once Start has been pressed, neither does anything more.
    void OnBtnBackClicked();
    void OnBtnStartClicked();
    void LoadGameScene() { StartRoutine(LoadLevelCoroutine()); }

private:
    void Start() override;
    void AddItem(int index);
    Platform::Routine LoadLevelCoroutine();

    Platform::Handle<Platform::Animator> LevelSelectAnimator;
    Platform::Handle<Platform::SnapScrollList> SnapScrollList;
    Platform::Handle<Platform::SceneObject> GalleryItemParent;
    std::vector<Platform::Handle<Components::GalleryItem>> GalleryItems;
    int activeItem = 0;
    bool hasItemInit = false;
    bool isStarting = false;
};

}  // namespace App::Managers
