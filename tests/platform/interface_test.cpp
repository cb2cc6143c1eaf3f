/*
 * Plays through the interface as a user would and checks the bounds, clicks, scroll offsets and
 * triangles that come out. The fixture spawns a canvas, and its helpers hang boxes, buttons, texts
 * and lists under it. A fixture test builds its objects and steps the runtime so that they are
 * placed, then moves the fingers or the wheel of hand and steps again so that the input is read.
 * Clicked names gather in one list, whose order tells which control answered when.
 */
#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "platform/render/draw_list_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class InterfaceTest : public Testing::RuntimeTest {
protected:
    SceneObject& Box(SceneObject& parent, const std::string& name, glm::vec2 size) {
        SceneObject& box = parent.AddChild(name);
        RectOf(box).Pin(glm::vec2(0.5f));
        RectOf(box).sizeDelta = size;
        return box;
    }

    SceneObject& AddButton(SceneObject& parent, const std::string& name, glm::vec2 size = {200, 100}) {
        SceneObject& box = Box(parent, name, size);
        box.Add<Button>().onClick.AddListener(box, [this, name] { clicks.push_back(name); });
        return box;
    }

    Text& AddText(SceneObject& parent, const std::string& words, glm::vec2 size = {0, 0}) {
        Text& text = Box(parent, "text", size).Add<Text>();
        text.text = words;
        return text;
    }

    // A window of 400 by 300 on twenty buttons, named by their numbers.
    template <class List>
    List& AddList() {
        List& list = Box(canvas, "list", {400, 300}).template Add<List>();
        SceneObject& content = list.Object().AddChild();
        // The stack runs along the list's own axis. Twenty buttons of 200 by 100 make a column
        // 2000 high or a row 4000 wide, and the tests' offsets follow from that.
        content.Add<StackLayout>().axis = list.axis;
        for (int i = 0; i < 20; ++i) AddButton(content, std::to_string(i));
        return list;
    }

    DrawList2D Draw() {
        DrawList2D list;
        runtime->ui.Draw(list);
        return list;
    }

    static Base::Rect Bounds(SceneObject& object) { return RectOf(object).placement.Bounds(); }

    static constexpr glm::vec2 MIDDLE{640, 360};
    SceneObject& canvas = Spawn([](SceneObject& object) { object.Add<Canvas>(); });
    std::vector<std::string> clicks;
};

// The height sets the scale, 1080 / 720 = 1.5. The safe area's corner is at 2560 - 60 = 2500 and
// 1080 - 40 = 1040, and the offset of 20 units takes 30 pixels off each, which gives 2470 and
// 1010. Back again, 30 pixels left of that corner are 20 units.
TEST_F(InterfaceTest, AnchorsFollowTheScalerAndTheSafeArea) {
    runtime->screen = {{2560, 1080}, {100, 0}, {60, 40}};
    canvas.Add<CanvasScaler>().matchWidthOrHeight = 1;
    SceneObject& safe = canvas.AddChild();
    safe.Add<SafeArea>();
    SceneObject& corner = Box(safe, "corner", {100, 40});
    RectOf(corner).Pin({1, 1}, {-20, -20});
    Step();
    EXPECT_EQ(Bounds(corner), (Base::Rect{{2320, 950}, {2470, 1010}}));
    EXPECT_EQ(RectOf(corner).ScreenToLocal({2440, 1010}), glm::vec2(-20, 0));
}

// The text wraps to two lines of 30, so the column is 120 high about y 360 and its row lies at 300
// to 350. The fixed box takes 100 of the row's 300, and flex gives rest the other 200. The
// inactive box would add to both width and height if it were counted.
TEST_F(InterfaceTest, AColumnTakesItsHeightFromWrappedTextAndARowSharesItsWidth) {
    SceneObject& column = Box(canvas, "column", {300, 0});
    column.Add<StackLayout>().spacing = 10;
    Text& text = AddText(column, "one two three four five six seven eight");
    text.lineHeight = 1.25f;
    SceneObject& row = column.AddChild();
    row.Add<StackLayout>().axis = Axis::Horizontal;
    Box(row, "fixed", {100, 50});
    Box(row, "gone", {100, 500}).SetActive(false);
    SceneObject& rest = row.AddChild();
    RectOf(rest).flex = 1;
    Step();
    EXPECT_EQ(Bounds(column).Size(), glm::vec2(300, 2 * 30 + 10 + 50));
    EXPECT_EQ(Bounds(rest), (Base::Rect{{590, 300}, {790, 350}}));
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
}

TEST_F(InterfaceTest, TextShrinksToFitOnlyWhenAllowedTo) {
    Text& text = AddText(canvas, "Grandmaster", {110, 100});
    Step();
    EXPECT_THAT(LayoutFaults(), ElementsAre("\"Grandmaster\" does not fit"));
    text.minSize = 12;
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());

    // These two boxes have no size, so the faults must come from the extent of the words and not
    // from the rectangle.
    AddText(canvas, "over");
    AddText(canvas, "out").Rect().Pin({0, 0}, {-10, 0});
    Step();
    EXPECT_THAT(LayoutFaults(),
                ElementsAre("\"over\" overlaps \"Grandmaster\"", "\"out\" is outside the safe area"));
}

// The result has one entry for each shown character. The last closing tag has no partner and #red
// is no hex colour, so both stay as text.
TEST(RichText, TagsNestAndWhatIsNoTagIsShown) {
    const auto text = ParseRichText("<b>a<color=#FF0000>b</color></b>c</b><color=#red>", Typeface::Regular);
    ASSERT_EQ(text.size(), std::string_view("abc</b><color=#red>").size());
    EXPECT_EQ(text[1].font, &Font::Get(Typeface::Bold));
    EXPECT_EQ(text[1].color, Base::Rgb(0xFF0000));
    EXPECT_EQ(text[2].font, &Font::Get(Typeface::Regular));
    EXPECT_FALSE(text[2].color);
}

// The wide button spans x 340 to 940 and the front one 540 to 740, so x 400 lies on the wide one
// alone. The drag presses one and lets go on the other, and the last finger is canceled, so
// neither adds a click.
TEST_F(InterfaceTest, AClickNeedsThePressAndTheReleaseOnTheTopmostControl) {
    AddButton(canvas, "behind", {600, 100});
    AddButton(canvas, "front");
    Step();
    Click(MIDDLE);
    Tap({400, 360});
    Drag(MIDDLE, {400, 360});
    hand.fingers = {{.position = MIDDLE}};
    Step();
    hand.fingers.front().canceled = true;
    Step();
    EXPECT_THAT(clicks, ElementsAre("front", "behind"));
}

TEST_F(InterfaceTest, ASecondFingerPressesNothing) {
    AddButton(canvas, "behind", {600, 100});
    AddButton(canvas, "front");
    Step();
    hand.fingers = {{1, MIDDLE}, {2, {400, 360}}};
    Step();
    hand.fingers.clear();
    Run(0.1f);
    EXPECT_THAT(clicks, ElementsAre("front"));
}

// A group of alpha 0, or one that blocks no raycasts, lets the click through to the button behind.
// One that blocks but is not interactable swallows it, and the pointer still counts as over the
// interface.
TEST_F(InterfaceTest, AGroupDecidesWhetherThePointerIsAnsweredStoppedOrLetThrough) {
    AddButton(canvas, "behind");
    auto& group = canvas.AddChild().Add<CanvasGroup>();
    AddButton(group.Object(), "front");
    const auto clicked = [&](float alpha, bool interactable, bool blocksRaycasts) {
        std::tie(group.alpha, group.interactable, group.blocksRaycasts) = {alpha, interactable,
                                                                           blocksRaycasts};
        Step();
        Click(MIDDLE);
        return std::exchange(clicks, {});
    };
    EXPECT_THAT(clicked(0, true, true), ElementsAre("behind"));
    EXPECT_THAT(clicked(1, true, false), ElementsAre("behind"));
    EXPECT_THAT(clicked(1, false, true), ElementsAre());
    EXPECT_TRUE(runtime->ui.IsPointerOver());
    Click({10, 10});
    EXPECT_FALSE(runtime->ui.IsPointerOver());
}

TEST_F(InterfaceTest, AControlMayBeDestroyedWhileItIsHeld) {
    SceneObject& button = AddButton(canvas, "doomed");
    Step();
    hand.fingers = {{.position = MIDDLE}};
    Step();
    button.Destroy();
    Step();
    hand.fingers.clear();
    Step();
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(InterfaceTest, AListScrollsInsteadOfClickingCoastsAndStopsAtItsEnds) {
    const auto& list = AddList<ScrollList>();
    Step();
    EXPECT_FALSE(IsShown("5"));
    Drag(MIDDLE, MIDDLE + glm::vec2(0, 140));
    const float letGoAt = list.Offset();
    EXPECT_GE(letGoAt, 140);
    Run(2);
    EXPECT_GT(list.Offset(), letGoAt + 30);
    EXPECT_THAT(clicks, ElementsAre());

    hand.wheel = -100;
    Run(3);
    // The end is where the last button meets the window's edge, 20 * 100 - 300 = 1700. The window
    // spans y 210 to 510, so button 16 then lies at 510 to 610, under the next click but clipped.
    EXPECT_EQ(list.Offset(), 1700);
    Click({640, 520});  // On a button, but above the window.
    Press("19");
    EXPECT_THAT(clicks, ElementsAre("19"));
}

TEST_F(InterfaceTest, ASnappingListRestsWithAnItemInItsMiddle) {
    auto& list = AddList<SnapScrollList>();
    list.ScrollTo(7, false);
    Step();
    EXPECT_EQ(Bounds(*canvas.FindNamed("7")).Center(), MIDDLE);
    // Buttons are 200 wide along this list, so a drag of 130 passes the halfway mark and the list
    // settles on 8, not back on 7.
    Drag(MIDDLE, MIDDLE - glm::vec2(130, 0), Key::MouseLeft, 40);
    Run(2);
    EXPECT_EQ(Bounds(*canvas.FindNamed("8")).Center(), MIDDLE);
    // Five quarter turns add up to 1.25 items, which leads from 8 to 9. A negative turn goes
    // towards higher numbers.
    for (int frame = 0; frame < 5; ++frame) list.Turn(-0.25f);
    EXPECT_EQ(list.CenteredIndex(), 9);
    list.ScrollTo(99, true);
    Step();
    EXPECT_FALSE(IsShown("19"));
    Run(2);
    EXPECT_EQ(Bounds(*canvas.FindNamed("19")).Center(), MIDDLE);
}

// A reference of 640 by 360 on a screen of 1280 by 720 doubles sizes, so the icon is painted at 80
// by 60. The second Draw has to reuse the first one's picture.
TEST_F(InterfaceTest, SpritesArePaintedOnceAtTheSizeShownAndShareABatchWithText) {
    std::vector<glm::ivec2> painted;
    const auto paint = [&](glm::ivec2 size) { return Bitmap(painted.emplace_back(size)); };
    canvas.Add<CanvasScaler>().referenceResolution = {640, 360};
    Box(canvas, "icon", {40, 30}).Add<Image>().sprite = std::make_shared<Sprite>(Sprite{.paint = paint});
    AddText(canvas, "Cờ tướng");
    Run(0.1f);
    EXPECT_THAT(painted, ElementsAre());
    Draw();
    EXPECT_EQ(Draw().batches.size(), 1);
    EXPECT_THAT(painted, ElementsAre(glm::ivec2(80, 60)));
}

// 0.625 is five eighths. Rays at each eighth of a turn cut a square into eight equal triangles, so
// the radial fill covers 6250 of 10000 just as the horizontal one does.
TEST_F(InterfaceTest, AFilledImageCoversItsShare) {
    auto& image = Box(canvas, "dial", {100, 100}).Add<Image>();
    Step();
    for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Radial}) {
        image.fill = fill;
        image.fillAmount = 0.625f;
        const DrawList2D list = Draw();
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int n) { return list.vertices[list.indices[i + n]].position; };
            area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        }
        EXPECT_NEAR(area, 6250, 1);
    }
}

}  // namespace
}  // namespace Platform
