// The one look of the interface: ink, parchment, cinnabar and a little gold. Lengths are canvas units, of
// which the shorter side of any screen has 720.
#pragma once

#include "base/maths.h"

namespace Content::Ui {

inline constexpr float SHORT_SIDE = 720;

// Text is INK, FADED_INK or CINNABAR on parchment; and PARCHMENT, PALE or GOLD on ink. On cinnabar it is
// PAPER.
inline constexpr Base::Color INK = Base::Rgb(0x1F1814);
inline constexpr Base::Color FADED_INK = Base::Rgb(0x66564A);
inline constexpr Base::Color PAPER = Base::Rgb(0xFFFAEF);
inline constexpr Base::Color PARCHMENT = Base::Rgb(0xF4EAD5);
inline constexpr Base::Color PALE = Base::Rgb(0xD9CBB0);
inline constexpr Base::Color CINNABAR = Base::Rgb(0xB23422);
inline constexpr Base::Color GOLD = Base::Rgb(0xDDB669);
inline constexpr Base::Color OLD_GOLD = Base::Rgb(0xB08A45);  // For lines on parchment.

constexpr Base::Color Faded(Base::Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

inline constexpr float CAPTION_SIZE = 19;
inline constexpr float BODY_SIZE = 23;
inline constexpr float LABEL_SIZE = 27;
inline constexpr float TITLE_SIZE = 36;
inline constexpr float DISPLAY_SIZE = 84;

inline constexpr float SPACE = 8;  // Every gap is a multiple of it.
inline constexpr float MARGIN = 3 * SPACE;
inline constexpr float CORNER_RADIUS = 14;
inline constexpr float BUTTON_SIZE = 76;  // A thumb's.
inline constexpr float ICON_SIZE = 36;
inline constexpr float CARD_WIDTH = 520;

inline constexpr float PANEL_SECONDS = 0.25f;

// Points of a rectangle, for pinning and aligning.
inline constexpr glm::vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr glm::vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr glm::vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

}  // namespace Content::Ui
