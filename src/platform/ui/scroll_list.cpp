/*
 * Moves content behind a window by `offset`, which grows towards the content's end. The pointer
 * sets it through Grab, Drag and Release, and the wheel through Turn. Update measures the speed
 * while the list is held, and otherwise lets `offset` glide to `goal`. Arrange then finds the
 * ends, places the content and sets the thumb. A snapping list keeps the index of an item instead
 * of a free goal, and FindEnds turns that index into `goal` at each Arrange.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/runtime.h"

namespace Platform {
namespace {

// The list closes on its goal exponentially. A fling sets the goal so that the glide begins at the speed
// that the pointer had.
constexpr float GLIDE_SECONDS = 0.16f;
// In canvas units. The glide alone would only come ever nearer to its goal, so the last bit is
// skipped.
constexpr float AT_REST = 0.25f;
// The part of the pointer's movement that the list follows once it is past an end.
constexpr float OVERSCROLL_GIVE = 0.35f;
constexpr float UNITS_PER_NOTCH = 120;

}  // namespace

void ScrollList::Grab() {
    held = true;
    velocity = 0;
    lastFrameOffset = offset;
}

void ScrollList::Drag(glm::vec2 distance) {
    const bool pastAnEnd = offset < firstOffset || offset > lastOffset;
    // Dragging left in a row, or up in a column, moves on towards the end. Past an end, 100 units
    // of drag move the list by 35.
    offset += (axis == Axis::Horizontal ? -distance.x : distance.y) * (pastAnEnd ? OVERSCROLL_GIVE : 1);
}

void ScrollList::Release() {
    held = false;
    // A speed of 1000 units a second puts the goal 160 units further on. The clamp in Settle also
    // brings back a list that was pulled past its end.
    Settle(offset + velocity * GLIDE_SECONDS);
}

void ScrollList::Turn(float notches) {
    // Counts from the goal and not from `offset`, so quick notches add up while the list is still
    // gliding.
    Settle(goal - notches * UNITS_PER_NOTCH);
}

void ScrollList::Settle(float coastingTo) {
    goal = std::clamp(coastingTo, firstOffset, lastOffset);
}

void ScrollList::Update() {
    const float seconds = runtime.clock.DeltaTime(TimeBase::Unscaled);
    if (seconds <= 0) return;
    if (held) {
        // Averaging evens out jitter. It also halves the speed in each frame that the pointer
        // rests, so a pause before letting go leaves no fling.
        velocity = glm::mix(velocity, (offset - lastFrameOffset) / seconds, 0.5f);
        lastFrameOffset = offset;
    } else {
        // Depends on the time passed and not on the number of frames: after 0.16 seconds about 37%
        // of the way is left.
        const float left = (offset - goal) * std::exp(-seconds / GLIDE_SECONDS);
        offset = std::abs(left) < AT_REST ? goal : goal + left;
    }
}

glm::vec2 ScrollList::Measure(float width) {
    if (Rect().Items().empty()) return glm::vec2(0);
    return Rect().Items().front()->Measure(axis == Axis::Horizontal ? UNLIMITED : width);
}

void ScrollList::Adjust(Placement& placement) const {
    const Base::Rect window = placement.Bounds();
    // Narrows the clip it was given, so a list inside another shows only what lies in both
    // windows.
    placement.clip = {glm::max(placement.clip.min, window.min), glm::min(placement.clip.max, window.max)};
}

bool ScrollList::Arrange(glm::vec2 size) {
    if (Rect().Items().empty()) return false;
    RectTransform& content = *Rect().Items().front();
    glm::vec2 contentSize = size;
    contentSize[Along()] = Measure(size.x)[Along()];

    // Must come before SetFrame, because a snapping list may jump to a new `offset` here.
    FindEnds(content, contentSize, size);
    // With y up, a column's content hangs from the window's top. A window of 400 and content of
    // 1000 put its corner at -600 for offset 0, and at -500 for offset 100.
    content.SetFrame(
        axis == Axis::Horizontal ? glm::vec2(-offset, 0) : glm::vec2(0, size.y - contentSize.y + offset),
        contentSize);
    if (thumb) PlaceThumb(contentSize[Along()], size[Along()]);
    return true;
}

void ScrollList::FindEnds(RectTransform& /*content*/, glm::vec2 contentSize, glm::vec2 windowSize) {
    // Content shorter than the window gives 0, so there is nowhere to scroll. The goal is settled
    // again since the content may have shrunk.
    lastOffset = std::max((contentSize - windowSize)[Along()], 0.0f);
    Settle(goal);
}

void ScrollList::PlaceThumb(float contentLength, float windowLength) {
    thumb->Object().SetActive(lastOffset > firstOffset + AT_REST);
    if (contentLength <= 0) return;
    // With content of 1000, a window of 400 and offset 100, the thumb spans 0.1 to 0.5 of a row,
    // or 0.5 to 0.9 of a column, measured from below. Past an end, the clamp shortens it.
    const float from = Base::Clamp01(offset / contentLength);
    const float to = Base::Clamp01((offset + windowLength) / contentLength);
    thumb->anchorMin[Along()] = axis == Axis::Horizontal ? from : 1 - to;
    thumb->anchorMax[Along()] = axis == Axis::Horizontal ? to : 1 - from;
}

// Only notes the wish. The index may be out of range until FindEnds clamps it at the next Arrange.
void SnapScrollList::ScrollTo(int index, bool animated) {
    centered = index;
    jumps = !animated;
}

void SnapScrollList::Turn(float notches) {
    // A touchpad turns by a fraction of a notch in every frame.
    float whole = 0;
    // Three turns of 0.4 add up to 1.2, which moves by one item and keeps 0.2.
    partNotch = std::modf(partNotch + notches, &whole);
    if (whole != 0) ScrollTo(centered - static_cast<int>(whole), true);
}

void SnapScrollList::FindEnds(RectTransform& content, glm::vec2 contentSize, glm::vec2 windowSize) {
    // The items need their frames now, since the stops are taken from them.
    content.ArrangeChildren(contentSize);
    stops.clear();
    for (const RectTransform* item : content.Items()) {
        const glm::vec2 center = item->frame.Center();
        // The offset at which the item sits in the middle of the window. In a column with content
        // of 1000 and a window of 400, a centre at y 700 is 300 from the top, so the stop is 300 -
        // 200 = 100. Stops near the start can be negative.
        stops.push_back((glm::vec2(center.x, contentSize.y - center.y) - windowSize * 0.5f)[Along()]);
    }
    if (stops.empty()) return;

    firstOffset = stops.front();
    lastOffset = stops.back();
    centered = std::clamp(centered, 0, static_cast<int>(stops.size()) - 1);
    // Set again at each Arrange, so the same item stays centred when sizes change.
    goal = stops[centered];
    if (std::exchange(jumps, false)) offset = goal;
}

void SnapScrollList::Settle(float coastingTo) {
    const auto distance = [coastingTo](float stop) { return std::abs(stop - coastingTo); };
    // Picks the stop nearest to where the glide would have ended, and the first of two equally
    // near. Without stops the index is 0.
    centered = static_cast<int>(std::ranges::min_element(stops, {}, distance) - stops.begin());
}

}  // namespace Platform
