/*
 * Finds an installed font file through fontconfig, opens it with FreeType, and measures and draws
 * its characters. The constructor locates the file, opens the library and the face, then measures
 * one model character for the midline. Has, Advance and Rasterize share that face and whatever was
 * last loaded into it, so each holds the mutex for its whole body and must not call another of
 * them. Measures are kept in ems; Rasterize alone works at a pixel size.
 */
#include "platform/text/font.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace Platform {
namespace {

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

struct FontFile {
    std::string path;
    int index = 0;  // Within a collection.
};

// Fontconfig answers with the nearest font it has, even when the family is absent. The name of the
// match is therefore compared with the wanted one, ignoring case.
FontFile FindInstalled(const std::string& family, int weight, std::string_view package) {
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* matchedName = nullptr;
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedName) != FcResultMatch ||
        FcStrCmpIgnoreCase(matchedName, name) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw FontError(fmt::format("the font \"{}\" is not installed{}{}", family,
                                    package.empty() ? "" : ": it comes in the package ", package));
    }
    // The path belongs to the matched pattern, so it is copied before that pattern is destroyed on
    // return. The index stays 0 if the pattern holds none.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct Font::Face {
    std::mutex mutex;  // A FreeType face serves one thread at a time.
    // Declared before the face so that it is destroyed after it. FT_Done_FreeType frees the faces
    // still open, and FT_Done_Face would then run on a dead one.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    std::unordered_map<char32_t, float> advances;
    // Written by the constructor alone, which is why Midline reads it without the lock.
    float midline = 0;
};

const Font& Font::Get(Typeface typeface) {
    if (typeface == Typeface::Brush) {
        static const Font BRUSH("AR PL UKai TW", 400, "fonts-arphic-ukai");
        return BRUSH;
    }
    // A request for either weight opens both. If a constructor throws, its static stays unbuilt
    // and the next call tries again.
    static const Font REGULAR("Inter", 400, "fonts-inter");
    static const Font BOLD("Inter", 600, "fonts-inter");
    return typeface == Typeface::Bold ? BOLD : REGULAR;
}

void Font::RequireAll() {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Brush}) Get(typeface);
}

Font::Font(const std::string& family, int weight, std::string_view package) : face(std::make_unique<Face>()) {
    const FontFile file = FindInstalled(family, weight, package);
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 &&
                        FT_New_Face(library, file.path.c_str(), file.index, &outlines) == 0;
    // Ownership passes before the check, so that a throw below still releases what was opened. Has
    // needs face->outlines too.
    face->library.reset(library);
    face->outlines.reset(outlines);
    if (!opened || FT_Load_Char(outlines, Has(U'國') ? U'國' : U'H', FT_LOAD_NO_SCALE) != 0) {
        throw FontError(fmt::format("the font \"{}\" cannot be read from {}", family, file.path));
    }
    const FT_Glyph_Metrics& model = outlines->glyph->metrics;
    // The mean of the ink's top and bottom, in ems. A top at 800 and a height of 900 put the
    // bottom at -100; in an em of 1000 that gives (1600 - 900) / 2 / 1000 = 0.35.
    face->midline = static_cast<float>(2 * model.horiBearingY - model.height) / 2 / outlines->units_per_EM;
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    const std::scoped_lock lock(face->mutex);
    return FT_Get_Char_Index(face->outlines.get(), character) != 0;
}

float Font::Advance(char32_t character) const {
    const std::scoped_lock lock(face->mutex);
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew) {
        FT_Face outlines = face->outlines.get();
        FT_Fixed units = 0;
        // Without scaling, the advance comes in font units, whatever size Rasterize set last: 1200
        // units in an em of 2000 give 0.6.
        FT_Get_Advance(outlines, FT_Get_Char_Index(outlines, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / outlines->units_per_EM;
    }
    return entry->second;
}

float Font::Midline() const {
    return face->midline;
}

Glyph Font::Rasterize(char32_t character, float size, float weight, float shift) const {
    const std::scoped_lock lock(face->mutex);
    FT_Face outlines = face->outlines.get();
    if (FT_Set_Char_Size(outlines, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Char(outlines, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    // Thickening grows an outline up and to the right only, so half of it is taken back.
    FT_GlyphSlot slot = outlines->glyph;
    const FT_Pos growth = ToFixed(weight * size);
    FT_Outline_Embolden(&slot->outline, growth);
    // A weight of 0.05 at size 20 grows the outline by one pixel, or 64. With a shift of a third
    // of a pixel, or 21, it moves by 21 - 32 = -11 across and -32 up.
    FT_Outline_Translate(&slot->outline, ToFixed(shift) - growth / 2, -growth / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& ink = slot->bitmap;
    Glyph glyph{{ink.width, ink.rows}, {slot->bitmap_left, slot->bitmap_top}};
    for (int y = 0; y < glyph.size.y; ++y) {
        // Rows in FreeType's bitmap lie `pitch` bytes apart, which may exceed the width. The copy
        // drops the padding, as Glyph::At expects.
        const unsigned char* row = ink.buffer + static_cast<std::ptrdiff_t>(y) * ink.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + ink.width);
    }
    return glyph;
}

}  // namespace Platform
