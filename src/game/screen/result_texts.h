// The words that announce the end of a game, letter by letter. Each removes itself when it has played.
#pragma once

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace App::Components {

class ResultText : public Platform::Component {
public:
    static constexpr float LETTER_INTERVAL = 0.1f;
    static constexpr float LETTER_SECONDS = 0.5f;

    std::vector<Platform::Handle<Platform::Image>> TextChars;  // In the order in which they come in.
    float shownTime;

    // On scaled time. The callback is dropped if the text is destroyed before its end.
    void PlayAnim(Platform::Action callback);

protected:
    explicit ResultText(float shownTime) : shownTime(shownTime) {}

private:
    void Awake() override;

    // Puts a letter where its way in begins, moves it from there to its place, and takes the whole text away.
    virtual void Prepare(Platform::Image& letter) const = 0;
    virtual Platform::Tween Land(Platform::Image& letter) const = 0;
    virtual Platform::Tween Leave() const = 0;
};

// The letters are stamped down, and the text snaps shut.
class GameWinText : public ResultText {
public:
    GameWinText() : ResultText(3.25f) {}

private:
    void Prepare(Platform::Image& letter) const override;
    Platform::Tween Land(Platform::Image& letter) const override;
    Platform::Tween Leave() const override;
};

// The letters sink into place, and the text fades. Also for a draw.
class GameLoseText : public ResultText {
public:
    static constexpr float POS_Y_MOVE_AMOUNT = 50;

    GameLoseText() : ResultText(2.5f) {}

    Platform::Handle<Platform::CanvasGroup> WrapperCanvasGroup;

private:
    void Prepare(Platform::Image& letter) const override;
    Platform::Tween Land(Platform::Image& letter) const override;
    Platform::Tween Leave() const override;
};

}  // namespace App::Components
