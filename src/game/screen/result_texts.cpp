/*
 * Plays the words at the end of a game as one timed sequence. Awake puts the letters in their
 * hidden starting state, and PlayAnim brings them in by turns, holds the text and takes it away.
 * The base class keeps the timing, while the subclasses supply the start, landing and exit.
 */
#include "game/screen/result_texts.h"

namespace App::Components {

using namespace Platform;

void ResultText::Awake() {
    for (const Handle<Image>& letter : TextChars) {
        // A letter waits here for its turn, so without this it would show early, oversized or out
        // of place.
        letter->color.a = 0;
        Prepare(*letter);
    }
}

void ResultText::PlayAnim(Action callback) {
    Tween whole = Sequence();
    for (std::size_t i = 0; i < TextChars.size(); ++i) {
        Image& letter = *TextChars[i];
        // Letters overlap: the third starts at 0.2 s, before the first has landed at 0.5 s.
        const float at = LETTER_INTERVAL * static_cast<float>(i);
        whole.Insert(at, Animate(letter, letter.color.a, 1, LETTER_SECONDS));
        whole.Insert(at, Land(letter).SetEase(Ease::InOutSine));
    }
    StartTween(
        whole.AppendInterval(shownTime).Append(Leave()).OnComplete([this, callback = std::move(callback)] {
            Object().Destroy();
            InvokeIfSet(callback);
        }));
}

void GameWinText::Prepare(Image& letter) const {
    constexpr float START_SCALE = 6;
    glm::vec3& scale = letter.Object().local.scale;
    scale.x = scale.y = START_SCALE;
}

Tween GameWinText::Land(Image& letter) const {
    return Animate(letter, letter.Object().local.scale, glm::vec3(1), LETTER_SECONDS);
}

Tween GameWinText::Leave() const {
    // Only the height shrinks, so the text closes to a flat line.
    return Animate(*this, Object().local.scale.y, 0, 0.25f);
}

void GameLoseText::Prepare(Image& letter) const {
    letter.Rect().anchoredPosition.y = POS_Y_MOVE_AMOUNT;
}

Tween GameLoseText::Land(Image& letter) const {
    return Animate(letter, letter.Rect().anchoredPosition.y, 0, LETTER_SECONDS);
}

Tween GameLoseText::Leave() const {
    return Animate(*WrapperCanvasGroup, WrapperCanvasGroup->alpha, 0, 0.5f);
}

}  // namespace App::Components
