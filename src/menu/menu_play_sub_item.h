// The picker of the play options.
#pragma once

#include "menu/option_picker.h"

namespace App::Managers {
// A forward declaration is enough here, and needed: menu_play.h includes this header, as MenuPlay
// derives from the listener below.
class MenuPlay;
}

class MenuPlaySubItem : public App::Components::OptionPicker {
public:
    // One method for each PlayItemEnum value. A click calls it before the picker goes back.
    class ISubMenuSelectOptionListener {
    public:
        virtual void OnGameModeSelected(App::Data::GameData::GameMode gameMode) = 0;
        virtual void OnOpponentSelected(Sanqo::Core::PlayerType playerType) = 0;
        virtual void OnDifficultySelected(App::Data::GameData::Difficulties difficulty) = 0;
        virtual void OnPlayer1ColorSelected(Sanqo::Core::PieceColor color) = 0;
        virtual void OnGoFirstTypeSelected(App::Data::GameData::GoFirstType goFirstType) = 0;

    protected:
        // Protected, so nobody can delete a listener through this interface.
        ~ISubMenuSelectOptionListener() = default;
    };

    MenuPlaySubItem();

    Platform::Handle<App::Managers::MenuPlay> TargetActionListener;
    const App::Data::GameData& GameData;
    Platform::Handle<Platform::Animator> SelectionPanelAnimator;
    Platform::Handle<Platform::Animator> GameOptionPanelAnimator;

    // `gameOption` is a MenuPlay::PlayItemEnum; any other number leaves the grid empty.
    void InitSelection(int gameOption) override;
    void GoBack() override;

private:
    void Start() override;

    // The buttons' actions refer to this member itself, not to a copy, and read it when clicked.
    Platform::Handle<ISubMenuSelectOptionListener> listener;
    // No option has this number, so the first real one builds its grid.
    int currentGameOption = -1;
};
