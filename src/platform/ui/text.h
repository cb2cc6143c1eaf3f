#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/localization/localization.h"
#include "platform/text/rich_text.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

// How one character differs from its place in the text. It is scaled about its own middle.
struct CharacterPose {
    float scale = 1;
    float opacity = 1;
};

// UTF-8 text, which may hold <b> and <color=#RRGGBB> tags.
class Text : public Widget {
public:
    std::string text;
    Typeface typeface = Typeface::Regular;
    float size = 24;    // The em, in canvas units.
    float minSize = 0;  // Above 0, text that does not fit its rectangle shrinks as far as this.
    Base::Color color = Base::WHITE;
    glm::vec2 align{0.5f};  // (0, 0) is bottom left.
    bool wrap = true;
    float lineHeight = 1.35f;  // These three are in ems.
    float tracking = 0;
    float weight = 0;  // Thickens the strokes.

    // The per-character animator: the pose lives as long as the text, so its fields can be tweened.
    CharacterPose& Character(std::size_t index) { return poses[index]; }

    // Where the lines stood in the last frame, from the rectangle's bottom left corner, and whether they
    // kept inside it with every word whole.
    Base::Rect Extent();
    bool Fits();

    glm::vec2 Measure(float width) override;
    void Paint(Painter& painter) override;

private:
    // Both fill `lines`. The first gives their extent, the second the size that suits the box.
    glm::vec2 Break(float em, float width);
    float BreakToFit(glm::vec2 box);
    bool FitsAt(float em, glm::vec2 box);
    void PaintCharacter(Painter& painter, std::size_t index, glm::vec2 pen, float emPixels) const;

    std::map<std::size_t, CharacterPose> poses;
    std::string parsedText;
    Typeface parsedTypeface = Typeface::Regular;
    std::vector<StyledCharacter> characters;
    std::vector<TextLine> lines;
};

// Keeps the Text of its object at the translation of a term. Every change shows at once.
class LocalizedText : public Component {
public:
    const std::string& Term() const { return term; }
    void SetTerm(std::string_view newTerm);
    void SetParameter(const std::string& name, std::string_view value);

private:
    void Translate();

    std::string term;
    Localization::Parameters parameters;
};

}  // namespace Platform
