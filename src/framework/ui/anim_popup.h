// The base of the animated dialogs. The animator on its object has the states "PopupShow" and "PopupHide",
// whose ends call OnShown and OnHide. Hiding only plays the animation: the rest is up to the listeners.
#pragma once

#include <string_view>

#include "platform/motion/animator.h"
#include "platform/scene/scene_object.h"

namespace TolkUI::Popups {

class AnimPopup : public Platform::Component {
public:
    static constexpr std::string_view SHOW_STATE = "PopupShow";
    static constexpr std::string_view HIDE_STATE = "PopupHide";

    Platform::Event<> OnPopupShownListener;
    Platform::Event<> OnPopupHideListener;

    void Show() { Object().Get<Platform::Animator>().Play(SHOW_STATE); }
    void Hide() { Object().Get<Platform::Animator>().Play(HIDE_STATE); }

    virtual void OnShown() { OnPopupShownListener.Raise(); }
    virtual void OnHide() { OnPopupHideListener.Raise(); }
};

}  // namespace TolkUI::Popups
