/*
 * Fills the picker's grid with the choices of one play option and ties each button to the matching
 * method of the listener. The base class clears the grid, builds the buttons and calls GoBack
 * after a click.
 */
#include "menu/menu_play_sub_item.h"

#include "menu/data/ui_constants.h"
#include "menu/menu_play.h"
#include "platform/scene/runtime.h"

using namespace App::Data;

MenuPlaySubItem::MenuPlaySubItem() : GameData(runtime.Shared<App::Data::GameData>()) {}

void MenuPlaySubItem::Start() {
    listener = TargetActionListener.Get();
}

void MenuPlaySubItem::InitSelection(int gameOption) {
    using Item = App::Managers::MenuPlay::PlayItemEnum;
    using Listener = ISubMenuSelectOptionListener;
    // Picking a mode goes through this picker too and changes currentGameOption, so the next visit
    // to the difficulties rebuilds them for the new mode.
    if (!SwitchTo(gameOption, currentGameOption)) return;

    const auto& icons = MenuIconResources;
    switch (Item{gameOption}) {
        case Item::GameMode:
            return Offer("playitem_game_mode_explain", GameModeChoices(icons), listener,
                         &Listener::OnGameModeSelected);
        case Item::Opponent:
            return Offer("playitem_opponent_explain", OpponentChoices(icons), listener,
                         &Listener::OnOpponentSelected);
        case Item::ComputerDifficulty:
            // SwitchTo has just hidden the tooltip, so it has to be shown again after that call.
            // The other options leave it hidden.
            Tooltip->SetActive(true);
            return Offer("playitem_difficulty_explain", DifficultyChoices(icons, GameData.gameMode), listener,
                         &Listener::OnDifficultySelected);
        case Item::Player1Color:
            return Offer("playitem_piece_color_explain", ColorChoices(icons), listener,
                         &Listener::OnPlayer1ColorSelected);
        case Item::GoFirstType:
            return Offer("playitem_go_first_explain", GoFirstChoices(icons), listener,
                         &Listener::OnGoFirstTypeSelected);
    }
}

void MenuPlaySubItem::GoBack() {
    SelectionPanelAnimator->SetTrigger(Fade);
    GameOptionPanelAnimator->SetTrigger(Fade);
}
