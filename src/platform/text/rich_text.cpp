/*
 * Turns tagged UTF-8 text into styled characters, then cuts these into lines. ParseRichText feeds
 * each candidate tag to a Style, which holds the open tags, and decodes the text between tags,
 * giving each character the style of that moment. BreakLines works on the result alone, calling
 * NextLine from where the last line ended, so the same characters can be broken again for another
 * width.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "platform/text/utf8.h"

namespace Platform {
namespace {

struct Style {
    int boldDepth = 0;
    std::vector<Base::Color> colors;

    // False for what is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "<b>") {
            ++boldDepth;
        } else if (tag == "</b>" && boldDepth > 0) {
            --boldDepth;
        } else if (tag == "</color>" && !colors.empty()) {
            colors.pop_back();
        } else {
            return OpenColor(tag);
        }
        return true;
    }

    bool OpenColor(std::string_view tag) {
        constexpr std::string_view OPENING = "<color=#";
        constexpr std::size_t DIGITS = 6;
        if (!tag.starts_with(OPENING) || tag.size() != OPENING.size() + DIGITS + 1) return false;
        std::uint32_t hex = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so it must stop
        // exactly at the closing bracket: "<color=#12345G>" is refused and shown as text.
        if (std::from_chars(&tag[OPENING.size()], &tag.back(), hex, 16).ptr != &tag.back()) return false;
        colors.push_back(Base::Rgb(hex));
        return true;
    }
};

StyledCharacter Styled(char32_t code, Typeface typeface, const Style& style) {
    const Font* font = &Font::Get(style.boldDepth > 0 ? Typeface::Bold : typeface);
    // A line feed keeps the typeface's own font, because it is not drawn and needs no glyph.
    if (code != U'\n' && !font->Has(code)) font = &Font::Get(Typeface::Brush);
    StyledCharacter character{code, font, font->Advance(code)};
    if (!style.colors.empty()) character.color = style.colors.back();
    return character;
}

TextLine NextLine(std::span<const StyledCharacter> text, std::size_t begin, float width, float tracking) {
    TextLine line{begin, begin};
    std::optional<TextLine> upToLastSpace;
    for (; line.end < text.size() && text[line.end].code != U'\n'; ++line.end) {
        // Saved before the space is added, so the line's width leaves the space out, and before
        // the width test, so a space that does not fit can itself be the break.
        if (text[line.end].code == U' ') upToLastSpace = line;
        const bool isFirst = line.end == begin;
        const float wider = line.width + text[line.end].advance + (isFirst ? 0 : tracking);
        // The first character is taken even if it is too wide, or BreakLines would never advance.
        // With advances of 1, no tracking and a width of 5, "ab cde" overflows at "e" and goes
        // back to "ab", while "abcdefg" is split after "e".
        if (wider > width && !isFirst) {
            line.splitsWord = true;
            return upToLastSpace.value_or(line);
        }
        line.width = wider;
    }
    return line;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, Typeface typeface) {
    std::vector<StyledCharacter> characters;
    Style style;
    while (!text.empty()) {
        const std::size_t closing = text.find('>');
        if (closing != text.npos && style.Apply(text.substr(0, closing + 1))) {
            text.remove_prefix(closing + 1);
            continue;
        }
        // The search starts at 1 so that a "<" which opens no tag is taken as text and the loop
        // moves on. In "a<b>c" the first pass takes "a", the second the tag.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        for (const char32_t code : DecodeUtf8(plain)) characters.push_back(Styled(code, typeface, style));
        text.remove_prefix(plain.size());
    }
    return characters;
}

void BreakLines(std::span<const StyledCharacter> text, float width, float tracking,
                std::vector<TextLine>& lines) {
    lines = {NextLine(text, 0, width, tracking)};
    // A line feed at the very end still leaves one character to pass, which gives an empty last
    // line.
    while (lines.back().end < text.size()) {
        // The space or line feed at a break belongs to neither line.
        lines.push_back(
            NextLine(text, lines.back().end + (lines.back().splitsWord ? 0 : 1), width, tracking));
    }
}

}  // namespace Platform
