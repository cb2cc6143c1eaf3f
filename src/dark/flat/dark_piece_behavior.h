#pragma once

#include "board/piece_behavior.h"

namespace DarkChess::Components {

// A piece of the dark flat board, which shows by its own picture that it is selected or has just moved.
class DarkPieceBehavior final : public Sanqo::Components::PieceBehavior {
public:
    Platform::TextureRef normalSprite, highlightSprite;

    void ToggleHighlight(bool highlight) { SpriteView->texture = highlight ? highlightSprite : normalSprite; }

private:
    void Awake() override {
        PieceBehavior::Awake();
        ToggleHighlight(false);
    }
};

}  // namespace DarkChess::Components
