// Text with the tags <b> and <color=#RRGGBB>, turned into characters and broken into lines. Lengths are in
// ems, so one parse serves every size.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "platform/text/font.h"

namespace Platform {

struct StyledCharacter {
    char32_t code = 0;
    const Font* font = nullptr;
    float advance = 0;
    std::optional<Base::Color> color;
};

// Tags nest. What is not a tag, or closes none, is shown as it stands. A character that the typeface lacks
// comes from the brush script.
std::vector<StyledCharacter> ParseRichText(std::string_view text, Typeface typeface);

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;
};

// Breaks at line feeds and, to keep within `width`, at spaces, or inside a word that is wider than a line.
// `tracking` is added between characters. There is always one line at least.
void BreakLines(std::span<const StyledCharacter> text, float width, float tracking,
                std::vector<TextLine>& lines);

}  // namespace Platform
