/*
 * Reads the interface's list of elements as a player would see it, so that a test can press things
 * by name, list the shown texts and collect faults in the layout. Press waits until CanPress
 * holds, and both rest on PointOn, which asks the interface's own raycast. LayoutFaults walks the
 * elements in their order, takes a later one as lying over the earlier ones, and compares it with
 * the items kept so far.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "harness/runtime_test.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Testing {

using namespace Platform;

namespace {

constexpr float TOLERANCE = 1.5f;  // Pixels.

// Rectangles that do not meet give an inverted one: x from 0 to 10 against 20 to 30 yields min 20
// and max 10. HasArea turns that down, so callers need no test of their own.
Base::Rect Intersection(const Base::Rect& a, const Base::Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Base::Rect& rect) {
    return rect.Size().x > TOLERANCE && rect.Size().y > TOLERANCE;
}

// An object counts as within itself; a null parent ends the climb with false.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

Text* ShownText(const Interface::Element& element) {
    Text* text = element.rect ? element.rect->Object().Find<Text>() : nullptr;
    return text && text->IsEnabled() && text->color.a > 0 && !text->text.empty() ? text : nullptr;
}

bool LacksACharacter(const Text& text) {
    return std::ranges::any_of(ParseRichText(text.text, text.typeface), [](const StyledCharacter& character) {
        return character.code != U'\n' && !character.font->Has(character.code);
    });
}

std::optional<glm::vec2> PointOn(const Interface& ui, std::string_view name) {
    for (const Interface::Element& element : ui.Elements()) {
        if (!element.rect || element.rect->Object().name != name) continue;
        // The clip comes first so that a row half scrolled away is tried where it still shows: y
        // from 0 to 100 clipped to 60 to 400 is tried at 80, not 50.
        const glm::vec2 middle = Intersection(element.bounds, element.rect->placement.clip).Center();
        const RectTransform* hit = ui.Raycast(middle);
        // The hit may be a child, such as a button's label; a hit elsewhere means that something
        // covers this point, and the search goes on to the next element of that name.
        if (hit && hit->placement.interactable && IsWithin(&hit->Object(), element.rect->Object()))
            return middle;
    }
    return {};
}

// A text or a control, with the part of the screen that it takes.
struct Item {
    const SceneObject* object;
    std::string label;
    Base::Rect area;
};

std::optional<Item> ItemOf(const Interface::Element& element) {
    if (!element.rect) return {};
    const SceneObject& object = element.rect->Object();
    const Placement& placement = element.rect->placement;
    if (Text* text = ShownText(element)) {
        const Base::Rect lines = text->Extent();
        const Base::Rect area{placement.ToScreen(lines.min * placement.pixelsPerUnit),
                              placement.ToScreen(lines.max * placement.pixelsPerUnit)};
        return Item{&object, '"' + text->text + '"', area};
    }
    const auto* button = object.Find<Button>();
    if (button && button->raycastTarget) return Item{&object, object.name, element.bounds};
    return {};
}

}  // namespace

void RuntimeTest::Press(std::string_view name, float limit) {
    if (!RunUntil([&] { return CanPress(name); }, limit)) {
        // FAIL returns from here, so the click below is reached only once a point was found.
        FAIL() << "\"" << name << "\" cannot be pressed; the screen shows "
               << testing::PrintToString(VisibleTexts());
    }
    Click(*PointOn(runtime->ui, name));
}

bool RuntimeTest::CanPress(std::string_view name) const {
    return PointOn(runtime->ui, name).has_value();
}

bool RuntimeTest::IsShown(std::string_view name) const {
    return std::ranges::any_of(runtime->ui.Elements(), [name](const Interface::Element& element) {
        return element.rect && element.rect->Object().name == name;
    });
}

std::vector<std::string> RuntimeTest::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Interface::Element& element : runtime->ui.Elements()) {
        if (const Text* text = ShownText(element)) texts.push_back(text->text);
    }
    return texts;
}

std::vector<std::string> RuntimeTest::LayoutFaults() const {
    std::vector<std::string> faults;
    std::vector<Item> items;
    const Base::Rect safe = runtime->screen.SafeArea();
    for (const Interface::Element& element : runtime->ui.Elements()) {
        std::optional<Item> item = ItemOf(element);
        if (!item) {
            if (!element.stopsPointer) continue;
            // What stops the pointer also hides what is behind it: items whose centre it covers
            // are dropped, or each would be reported against the popup's own.
            std::erase_if(items,
                          [&](const Item& behind) { return element.bounds.Contains(behind.area.Center()); });
            continue;
        }

        if (Text* text = ShownText(element)) {
            if (!text->Fits()) faults.push_back(item->label + " does not fit");
            if (LacksACharacter(*text)) faults.push_back(item->label + " has a character that no font has");
        }
        // A list is meant to cut off what has scrolled away.
        const Base::Rect& clip = element.rect->placement.clip;
        // A clip of another size than the screen marks a list; its items are cut to it and spared
        // the safe area test.
        if (clip.Size() != runtime->screen.size) {
            item->area = Intersection(item->area, clip);
        } else if (glm::length(Intersection(item->area, safe).Size() - item->area.Size()) > TOLERANCE) {
            faults.push_back(item->label + " is outside the safe area");
        }
        for (const Item& other : items) {
            // Only the later item is tested for being inside the earlier, so this counts on
            // parents being listed before their children.
            if (HasArea(Intersection(item->area, other.area)) && !IsWithin(item->object, *other.object)) {
                faults.push_back(fmt::format("{} overlaps {}", item->label, other.label));
            }
        }
        items.push_back(std::move(*item));
    }
    return faults;
}

}  // namespace Testing
