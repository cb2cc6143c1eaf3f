/*
 * Keeps three things in step for each play option: the field in GameData, the saved value and the
 * button that shows it. Show loads the saved values into the fields and draws the buttons. After
 * that a pick in the sub-menu arrives through the listener methods, which set the field, save it
 * and redraw. The difficulty depends on the mode, so a change of mode is followed through to the
 * difficulty as well.
 */
#include "menu/menu_play.h"

#include <algorithm>

#include "game/data/pref_keys.h"
#include "platform/scene/runtime.h"

namespace App::Managers {

using namespace Data;
using Sanqo::Core::PieceColor;
using Sanqo::Core::PlayerType;

namespace {

// These serve twice: when nothing has been saved yet, and when a loaded value turns out not to be
// on offer.
constexpr auto DEFAULT_MODE = GameData::GameMode::Classic;
constexpr auto DEFAULT_OPPONENT = PlayerType::Computer;
constexpr auto DEFAULT_DIFFICULTY = GameData::Difficulties::Easy;
constexpr auto DEFAULT_COLOR = PieceColor::Red;
constexpr auto DEFAULT_GO_FIRST = GameData::GoFirstType::Alternative;

// The result points into `choices` and must not be used after that container has gone. Null means
// that the value is not on offer.
template <class Value>
const Choice<Value>* Find(const Choices<Value>& choices, Value value) {
    const auto found = std::ranges::find(choices, value, &Choice<Value>::value);
    return found == choices.end() ? nullptr : &*found;
}

template <class Value>
void ShowValue(Components::ButtonMenuState& button, const Choices<Value>& choices, Value value) {
    if (const Choice<Value>* choice = Find(choices, value)) {
        button.SetTextValue(choice->term);
        button.SetIconValue(choice->icon);
    }
}

}  // namespace

MenuPlay::MenuPlay()
    : GameData(runtime.Shared<Data::GameData>()),
      MenuIconResources(runtime.Shared<Data::MenuIconResources>()) {}

void MenuPlay::Show() {
    const Platform::SaveData& saved = runtime.saveData;
    GameData.gameMode = saved.Load(PrefKeys::game_mode, DEFAULT_MODE);
    GameData.player1Color = saved.Load(PrefKeys::player1_color, DEFAULT_COLOR);
    GameData.goFirstType = saved.Load(PrefKeys::go_first, DEFAULT_GO_FIRST);
    GameData.Opponent = saved.Load(PrefKeys::opponent, DEFAULT_OPPONENT);
    GameData.difficulty = saved.Load(PrefKeys::difficulty, DEFAULT_DIFFICULTY);

    // The fields are all loaded before the first button is drawn, because the difficulty's choices
    // are looked up by the mode.
    UpdateGameModeValue();
    UpdateOpponentValue();
    UpdateDifficultyValue();
    UpdatePlayer1ColorValue();
    UpdateGoFirstValue();
}

// Goes through the selection handlers instead of setting the fields, so that a replaced value is
// also saved and shown. When all five values are on offer, nothing is written.
void MenuPlay::DropUnofferedValues() {
    const auto& icons = MenuIconResources;
    // The strengths on offer depend on the mode.
    if (!Find(GameModeChoices(icons), GameData.gameMode)) OnGameModeSelected(DEFAULT_MODE);
    if (!Find(DifficultyChoices(icons, GameData.gameMode), GameData.difficulty)) {
        OnDifficultySelected(DEFAULT_DIFFICULTY);
    }
    if (!Find(OpponentChoices(icons), GameData.Opponent)) OnOpponentSelected(DEFAULT_OPPONENT);
    if (!Find(ColorChoices(icons), GameData.player1Color)) OnPlayer1ColorSelected(DEFAULT_COLOR);
    if (!Find(GoFirstChoices(icons), GameData.goFirstType)) OnGoFirstTypeSelected(DEFAULT_GO_FIRST);
}

void MenuPlay::UpdateGameModeValue() {
    ShowValue(*btnGameMode, GameModeChoices(MenuIconResources), GameData.gameMode);
}

void MenuPlay::UpdateOpponentValue() {
    // The strength matters only against the computer. Hiding the button leaves the difficulty
    // itself untouched, so it reappears with its old value.
    btnDifficulty->Object().SetActive(GameData.Opponent == PlayerType::Computer);
    ShowValue(*btnOpponent, OpponentChoices(MenuIconResources), GameData.Opponent);
}

void MenuPlay::UpdateDifficultyValue() {
    ShowValue(*btnDifficulty, DifficultyChoices(MenuIconResources, GameData.gameMode), GameData.difficulty);
}

void MenuPlay::UpdatePlayer1ColorValue() {
    ShowValue(*btnPlayer1Color, ColorChoices(MenuIconResources), GameData.player1Color);
}

void MenuPlay::UpdateGoFirstValue() {
    ShowValue(*btnGoFirst, GoFirstChoices(MenuIconResources), GameData.goFirstType);
}

void MenuPlay::OnGameModeSelected(Data::GameData::GameMode gameMode) {
    GameData.gameMode = gameMode;
    runtime.saveData.Save(PrefKeys::game_mode, gameMode);
    UpdateGameModeValue();
    // The comparison relies on the enumerators of Difficulties running from weak to strong. The
    // lowered value is saved too: a player who goes from classic at a higher strength to dark and
    // back finds HARDEST_DARK_DIFFICULTY, not the earlier choice. Both branches redraw the
    // difficulty button.
    if (GameData.IsDarkChess() && GameData.difficulty > HARDEST_DARK_DIFFICULTY) {
        OnDifficultySelected(HARDEST_DARK_DIFFICULTY);
    } else {
        UpdateDifficultyValue();  // A strength that the old mode did not offer may be on offer now.
    }
}

void MenuPlay::OnOpponentSelected(PlayerType playerType) {
    GameData.Opponent = playerType;
    runtime.saveData.Save(PrefKeys::opponent, playerType);
    UpdateOpponentValue();
}

void MenuPlay::OnDifficultySelected(Data::GameData::Difficulties difficulty) {
    GameData.difficulty = difficulty;
    runtime.saveData.Save(PrefKeys::difficulty, difficulty);
    UpdateDifficultyValue();
}

void MenuPlay::OnPlayer1ColorSelected(PieceColor color) {
    GameData.player1Color = color;
    runtime.saveData.Save(PrefKeys::player1_color, color);
    UpdatePlayer1ColorValue();
}

void MenuPlay::OnGoFirstTypeSelected(Data::GameData::GoFirstType goFirstType) {
    GameData.goFirstType = goFirstType;
    runtime.saveData.Save(PrefKeys::go_first, goFirstType);
    UpdateGoFirstValue();
}

}  // namespace App::Managers
