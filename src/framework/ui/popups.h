// The three dialogs. A button only raises its event, on every press; it neither hides nor destroys anything.
#pragma once

#include "framework/ui/anim_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace TolkUI::Popups {

// Yes and no are reported through separate events, so the owner of the dialog binds both and
// decides itself when to close it.
class PopupConfirm : public AnimPopup {
public:
    Platform::Handle<Platform::Text> txtMessage, txtBtnYes, txtBtnNo;
    Platform::Event<> OnBtnYesClickListener, OnBtnNoClickListener;

    void OnBtnYesClicked() { OnBtnYesClickListener.Raise(); }
    void OnBtnNoClicked() { OnBtnNoClickListener.Raise(); }
};

// Resuming, restarting and quitting are left to the listeners; these handlers touch neither the
// clock nor the scene.
class PopupGamePause : public AnimPopup {
public:
    Platform::Handle<Platform::Text> txtBtnResume, txtBtnRestart, txtBtnQuit;
    Platform::Event<> OnBtnResumeClickListener, OnBtnRestartClickListener, OnBtnQuitClickListener;

    void OnBtnResumeClicked() { OnBtnResumeClickListener.Raise(); }
    void OnBtnRestartClicked() { OnBtnRestartClickListener.Raise(); }
    void OnBtnQuitClicked() { OnBtnQuitClickListener.Raise(); }
};

class PopupGameResult : public AnimPopup {
public:
    Platform::Handle<Platform::Image> imgResult;

    using AnimPopup::Show;
    // The sprite goes in before SetNativeSize, which measures it. The bare Show() is the base's,
    // which the using-declaration keeps visible beside this overload.
    void Show(Platform::SpriteRef resultSprite) {
        imgResult->sprite = std::move(resultSprite);
        imgResult->SetNativeSize();
        Show();
    }
};

}  // namespace TolkUI::Popups
