// The game's fonts, found among those installed on the system. They need no runtime and may be used from any
// thread, so a texture's recipe can paint characters.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class Typeface {
    Regular,  // Latin letters with all the Vietnamese marks.
    Bold,
    Brush,  // Chinese characters in brush script.
};

class FontError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// How much of each pixel a character's ink covers, 0 to 255. It is cut to the ink; row 0 is the top row.
struct Glyph {
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  // Of the top left corner: right of the pen and above the baseline.
    std::vector<std::uint8_t> coverage;

    // 0 outside the bitmap.
    std::uint8_t At(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < size.x && y < size.y;
        return inside ? coverage[static_cast<std::size_t>(y) * size.x + x] : 0;
    }
};

class Font {
public:
    // Throws FontError when the font is not installed.
    static const Font& Get(Typeface typeface);
    // Opens them all, so that a missing one is found at start-up.
    static void RequireAll();

    // Throws FontError rather than take the substitute that the system offers, naming `package`, where
    // given, as the one that installs it. `weight` is as in CSS.
    Font(const std::string& family, int weight, std::string_view package = {});
    ~Font();

    bool Has(char32_t character) const;
    // How far the character moves the pen, in ems.
    float Advance(char32_t character) const;
    // How far above the baseline the middle of a line of capitals, or of Chinese characters, lies, in ems.
    float Midline() const;

    // `size` is the em in pixels. `weight` thickens the strokes by that part of an em, and `shift` moves the
    // ink to the right by that part of a pixel.
    Glyph Rasterize(char32_t character, float size, float weight = 0, float shift = 0) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace Platform
