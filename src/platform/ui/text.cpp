/*
 * Breaks rich text into lines, shrinks it to its box and paints it character by character. Break
 * parses the text again only when it or the typeface has changed, and leaves its result in
 * `lines`, which the fitting test and Paint then read; so painting has to follow a break at the
 * same size. LocalizedText only writes the translated string, and the next Break notices the
 * difference.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/runtime.h"
#include "platform/ui/painter.h"

namespace Platform {
namespace {

// In canvas units: text must still fit the very size that it asked for after a layout's arithmetic.
constexpr float SLACK = 0.05f;

}  // namespace

glm::vec2 Text::Break(float em, float width) {
    if (text != parsedText || typeface != parsedTypeface) {
        characters = ParseRichText(text, typeface);
        parsedText = text;
        parsedTypeface = typeface;
    }
    // Lines are measured in ems: a box 240 units wide at an em of 24 allows a little over 10.
    BreakLines(characters, wrap ? (width + SLACK) / em : UNLIMITED, tracking, lines);
    // The maximum needs at least one line, even for empty text.
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    return glm::vec2(widest, static_cast<float>(lines.size()) * lineHeight) * em;
}

bool Text::FitsAt(float em, glm::vec2 box) {
    const glm::vec2 extent = Break(em, box.x);
    // A word split to suit the width would pass the width test, so it is looked for separately.
    return extent.x <= box.x + SLACK && extent.y <= box.y + SLACK &&
           std::ranges::none_of(lines, &TextLine::splitsWord);
}

// Tries whole steps down and ends on the minimum itself: from 24 with a minimum of 22.5 it tries
// 24, 23 and 22.5. The minimum is returned even if it does not fit. The last try is always at the
// size returned, so `lines` matches it.
float Text::BreakToFit(glm::vec2 box) {
    float em = size;
    while (!FitsAt(em, box) && minSize > 0 && em > minSize) em = std::max(em - 1, minSize);
    return em;
}

Base::Rect Text::Extent() {
    const glm::vec2 box = Rect().frame.Size();
    const glm::vec2 extent = Break(BreakToFit(box), box.x);
    const glm::vec2 corner = (box - extent) * align;
    return {corner, corner + extent};
}

bool Text::Fits() {
    const glm::vec2 box = Rect().frame.Size();
    return FitsAt(BreakToFit(box), box);
}

glm::vec2 Text::Measure(float width) {
    return Break(size, width);
}

void Text::Paint(Painter& painter) {
    if (color.a <= 0) return;
    // Fitting is done in canvas units and only then scaled to pixels, so the breaks do not depend
    // on the screen's scale.
    const float em = BreakToFit(painter.placement.size) * painter.placement.pixelsPerUnit;
    const glm::vec2 box = painter.Area().max;
    const float pitch = lineHeight * em;
    const float height = static_cast<float>(lines.size()) * pitch;

    // Up is positive, so the first line is the highest. Two lines of pitch 20 centred in a height
    // of 100 have their middles at 60 and 40.
    float middle = (box.y - height) * align.y + height - pitch / 2;
    for (const TextLine& line : lines) {
        glm::vec2 pen((box.x - line.width * em) * align.x, middle - Font::Get(typeface).Midline() * em);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (characters[i].code != U' ') PaintCharacter(painter, i, pen, em);
            pen.x += (characters[i].advance + tracking) * em;
        }
        middle -= pitch;
    }
}

void Text::PaintCharacter(Painter& painter, std::size_t index, glm::vec2 pen, float emPixels) const {
    const StyledCharacter& character = characters[index];
    // The fraction of a pixel lost to the floor picks the subpixel picture; vertically the pen
    // goes to the nearest whole pixel.
    const glm::vec2 pixel(std::floor(pen.x), std::round(pen.y));
    const int subpixel = static_cast<int>((pen.x - pixel.x) * Atlas::SUBPIXELS);
    const auto& shape = painter.atlas.Find(*character.font, character.code, emPixels, weight, subpixel);

    // A lookup that adds nothing, so only characters posed through Character() take up an entry.
    const auto posed = poses.find(index);
    const CharacterPose pose = posed == poses.end() ? CharacterPose() : posed->second;
    const glm::vec2 center = pixel + shape.ink.Center();
    const glm::vec2 reach = shape.ink.Size() * (pose.scale / 2);
    const Base::Color ink(glm::vec3(character.color.value_or(color)), color.a * pose.opacity);

    // An enlarged character is taken from a larger picture of it, of which there are only a few sizes.
    constexpr float LARGEST_EM = 512;
    // At a scale of 3 and an em of 100 pixels this gives 2, since 4 would exceed the scale. The
    // quad keeps its size either way.
    float detail = 1;
    while (2 * detail <= pose.scale && 2 * detail * emPixels <= LARGEST_EM) detail *= 2;
    const auto& picture =
        detail > 1 ? painter.atlas.Find(*character.font, character.code, emPixels * detail, weight, 0)
                   : shape;
    painter.Quad({center - reach, center + reach}, picture.region, ink);
}

void LocalizedText::SetTerm(std::string_view newTerm) {
    term = newTerm;
    Translate();
}

void LocalizedText::SetParameter(const std::string& name, std::string_view value) {
    parameters[name] = value;
    Translate();
}

void LocalizedText::Translate() {
    // Without a term the text is emptied, but parameters set so far are kept for the next term.
    Object().Get<Text>().text = term.empty() ? "" : runtime.localization.Translate(term, parameters);
}

}  // namespace Platform
