// The list of puzzles. A click sets GameData up for one, without saving anything, and opens the gallery.
#pragma once

#include <string_view>
#include <vector>

#include "menu/data/chess_puzzle_data.h"
#include "menu/menu_level_select.h"

namespace App::Managers {

class MenuPuzzles : public Platform::Component {
public:
    static bool IsSolved(std::string_view solvedStates, int itemIndex);

    MenuPuzzles();

    Data::GameData& GameData;
    const Data::ChessPuzzleData& ChessPuzzleData;
    Platform::Handle<Platform::SceneObject> PuzzleButtonParent;
    Platform::Template prefabBtnPuzzle;  // Carries a PuzzleLevelItem.
    Platform::Handle<Platform::Animator> PuzzlePanelAnimator;
    Platform::Handle<MenuLevelSelect> LevelSelectManager;
    std::vector<Platform::Handle<Components::PuzzleLevelItem>> PuzzleItems;

    // Builds nothing when the buttons' parent has children already.
    void InitChessPuzzleButtons();

private:
    void Start() override;
    void OnPuzzleClicked(int index);
};

}  // namespace App::Managers
