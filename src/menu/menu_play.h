// The play-options panel: sets up a classic or dark game. Every choice goes at once to GameData and to the
// save data.
#pragma once

#include "menu/menu_play_sub_item.h"
#include "menu/menu_widgets.h"

namespace App::Managers {

class MenuPlay : public Platform::Component, public MenuPlaySubItem::ISubMenuSelectOptionListener {
public:
    enum class PlayItemEnum { GameMode, Opponent, ComputerDifficulty, Player1Color, GoFirstType };
    using OptionButton = Platform::Handle<Components::ButtonMenuState>;

    MenuPlay();

    Data::GameData& GameData;
    const Data::MenuIconResources& MenuIconResources;
    OptionButton btnGameMode, btnOpponent, btnDifficulty, btnPlayer1Color, btnGoFirst;

    // Loads the saved choices as they are. To be called whenever the panel is entered: it is what replaces
    // the set-up that the puzzle list leaves in GameData.
    void Show();
    // To be called when the panel is left for a game. A loaded value that is not on offer gives way to its
    // default, which is what its button has been showing.
    void DropUnofferedValues();

    // A value that is not on offer leaves its button as it is.
    void UpdateGameModeValue();
    void UpdateOpponentValue();
    void UpdateDifficultyValue();
    void UpdatePlayer1ColorValue();
    void UpdateGoFirstValue();

    void OnGameModeSelected(Data::GameData::GameMode gameMode) override;
    void OnOpponentSelected(Sanqo::Core::PlayerType playerType) override;
    void OnDifficultySelected(Data::GameData::Difficulties difficulty) override;
    void OnPlayer1ColorSelected(Sanqo::Core::PieceColor color) override;
    void OnGoFirstTypeSelected(Data::GameData::GoFirstType goFirstType) override;
};

}  // namespace App::Managers
