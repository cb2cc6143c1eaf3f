/*
 * Checks how UTF-8 text is decoded, how much ink a rasterized glyph carries, and how a font that
 * is not installed is reported.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

// The int 0 sets the type of the sum, so small coverage values add up without wrapping.
int Ink(const Glyph& glyph) {
    return std::accumulate(glyph.coverage.begin(), glyph.coverage.end(), 0);
}

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(DecodeUtf8("aờ將🀄"), U"aờ將🀄");
    EXPECT_EQ(DecodeUtf8("a\xE5\xB0"), U"a\uFFFD\uFFFD") << "cut short";
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz"), U"\uFFFD\uFFFDz") << "overlong";
    // The first three bytes would encode U+D800. Each of them gives its own replacement, and the
    // stray FF gives the fourth.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80\xFF"), U"\uFFFD\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(Font, PaintsACharacterAtTheSizeAndWeightAskedFor) {
    const Font& brush = Font::Get(Typeface::Brush);
    const Glyph small = brush.Rasterize(U'將', 50);
    EXPECT_NEAR(small.size.y, 42, 6);
    // Four times the size covers 4 x 4 = 16 times the area, give or take half the small glyph's
    // ink.
    EXPECT_NEAR(Ink(brush.Rasterize(U'將', 200)), 16 * Ink(small), Ink(small) / 2);
    EXPECT_GT(Ink(brush.Rasterize(U'將', 50, 0.03f)), Ink(small) * 1.3);
    EXPECT_EQ(Ink(Font::Get(Typeface::Regular).Rasterize(U' ', 50)), 0);
}

TEST(Font, NamesAFontThatIsMissing) {
    EXPECT_THAT([] { Font("No Such Hand", 400); },
                testing::ThrowsMessage<FontError>(testing::EndsWith("\"No Such Hand\" is not installed")));
    EXPECT_THAT([] { Font("No Such Hand", 400, "fonts-no-such-hand"); },
                testing::ThrowsMessage<FontError>(testing::EndsWith(
                    "\"No Such Hand\" is not installed: it comes in the package fonts-no-such-hand")));
}

}  // namespace
}  // namespace Platform
