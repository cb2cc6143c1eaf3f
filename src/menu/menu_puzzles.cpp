/*
 * Builds one button for each puzzle and, on a click, writes a complete puzzle set-up into GameData
 * before the gallery opens. The solved marks come from one preference string that is read once,
 * when the buttons are built.
 */
#include "menu/menu_puzzles.h"

#include <fmt/core.h>

#include "game/data/pref_keys.h"
#include "menu/data/ui_constants.h"
#include "platform/scene/runtime.h"

namespace App::Managers {

// The zero-based index is searched for as three digits, so 7 becomes "007". Without the padding, 7
// would also be found in "017".
bool MenuPuzzles::IsSolved(std::string_view solvedStates, int itemIndex) {
    return solvedStates.find(fmt::format("{:03}", itemIndex)) != solvedStates.npos;
}

MenuPuzzles::MenuPuzzles()
    : GameData(runtime.Shared<Data::GameData>()), ChessPuzzleData(runtime.Shared<Data::ChessPuzzleData>()) {}

void MenuPuzzles::Start() {
    // Sized before the buttons are built, since the building loop runs over this vector.
    PuzzleItems.resize(ChessPuzzleData.puzzleFens.size());
    InitChessPuzzleButtons();
}

void MenuPuzzles::InitChessPuzzleButtons() {
    const std::string solvedStates = runtime.preferences.GetString(Data::PrefKeys::puzzle_solved_states);
    if (!PuzzleButtonParent->Children().empty()) return;

    for (int index = 0; index < std::ssize(PuzzleItems); ++index) {
        auto& item = PuzzleButtonParent->Instantiate(prefabBtnPuzzle).Get<Components::PuzzleLevelItem>();
        item.Object().name = fmt::format("puzzle_{}", index + 1);
        // `at` throws when there are fewer names than positions.
        item.SetData(index, ChessPuzzleData.puzzleNames.at(index), IsSolved(solvedStates, index));
        // `index` is captured by value because the loop variable changes and then goes.
        item.button->onClick.AddListener(*this, [this, index] { OnPuzzleClicked(index); });
        PuzzleItems[index] = &item;
    }
}

void MenuPuzzles::OnPuzzleClicked(int index) {
    GameData.gameMode = Data::GameData::GameMode::Puzzle;
    GameData.puzzleIndex = index;
    GameData.player1Color = Sanqo::Core::PieceColor::Red;
    GameData.goFirstType = Data::GameData::GoFirstType::AlwaysRed;
    GameData.customFen = ChessPuzzleData.puzzleFens[index];
    GameData.Opponent = Sanqo::Core::PlayerType::Computer;
    GameData.difficulty = Data::GameData::Difficulties::Grandmaster;

    PuzzlePanelAnimator->SetTrigger(Data::Fade);
    LevelSelectManager->ShowLevelSelectPanel();
}

}  // namespace App::Managers
