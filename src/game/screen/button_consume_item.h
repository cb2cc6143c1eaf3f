// A button that spends an item: it shows how many are in stock, or that an advertisement would bring more.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <string>

#include "platform/audio/sound_player.h"
#include "platform/ui/text.h"

namespace App::Components {

class ButtonConsumeItem : public Platform::Component {
public:
    Platform::Handle<Platform::SceneObject> groupItemCount;
    Platform::Handle<Platform::SceneObject> iconRewardAd;
    Platform::Handle<Platform::Text> txtItemCount;
    Platform::AudioClipRef audioActivate;
    Platform::AudioClipRef audioInactivate;
    Platform::Handle<Platform::SoundPlayer> SoundPlayer;

    void ShowItemCount(int itemNumber);
    void ShowRewardAdPromo() { ShowCounter(false); }
    void SetActive(bool active) { Object().SetActive(active); }
    void PlaySound(bool active) { SoundPlayer->PlayOneShot(active ? audioActivate : audioInactivate); }
    // The number drops into place from far above.
    void AnimReceiveItem();

    void SetText(std::string text) { txtItemCount->text = std::move(text); }
    void SetTextColor(glm::u8vec4 color) { txtItemCount->color = Base::Color(color) / 255.0f; }

private:
    void ShowCounter(bool inStock);
};

}  // namespace App::Components
