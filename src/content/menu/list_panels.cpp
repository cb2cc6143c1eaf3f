// The two panels that scroll: the puzzle list and the gallery.
#include "content/menu/menu.h"
#include "content/menu/menu_icons.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_list.h"

namespace Content::MenuPanels {

using namespace App::Components;
using namespace App::Managers;
using namespace Platform;
using namespace Ui;

namespace {

// With `widenCells` set on the grid in PuzzlePanel, this width is where a cell starts from, not a
// fixed size.
constexpr glm::vec2 PUZZLE_SIZE(280, 88);
constexpr float PUZZLE_LIST_WIDTH = 1280;
constexpr glm::vec2 PICTURE_SIZE(512, 288);
constexpr float GALLERY_HEIGHT = 380;

// Turns an empty object into one puzzle button. PuzzlePanel hands this function over as the
// prefab. The item component goes on first, because each `Into` below stores a finished part in
// one of its fields.
void DressPuzzle(SceneObject& object) {
    // Every number is drawn at one size, the largest of the type scale at which the list's three-digit
    // numbers keep a space clear of the ring on each side. Only a wider one would shrink.
    constexpr float DISC = 56, RING = 1.5f;
    auto& item = object.Add<PuzzleLevelItem>();
    const Node number = Picture(OutlineSprite(DISC / 2, RING), OLD_GOLD)
                            .Size(DISC, DISC)
                            .Holding({Literal("", CAPTION_SIZE)
                                          .OneLine()
                                          .Tint(CINNABAR)
                                          .Inset(RING + SPACE, 0)
                                          .Into(item.txtIndex)});
    const Node name = Literal("", BODY_SIZE).Align(LEFT).With<Text>([](Text& text) {
        text.minSize = CAPTION_SIZE - 2;
        text.lineHeight = 1.25f;
    });
    // The toggle only shows whether the puzzle is solved. Both flags are off so that it can't be
    // switched by hand and leaves presses to the button it lies on.
    const Node solved = Group().With<Toggle>([](Toggle& toggle) {
        toggle.interactable = toggle.raycastTarget = false;
        toggle.whenOn = &Picture(TickSprite()).Size(36, 36).Named("Solved").AddTo(toggle.Object());
        // The group around the tick is only 1 by 1, so it serves as a point. The 36-wide tick is
        // centred on it and reaches 17.5 beyond it on each side.
        RectOf(*toggle.whenOn).Pin(CENTER);
    });
    Sheet()
        .Into(item.button)
        .Holding({
            Row({number, name.Flex().Into(item.txtName)}).Spacing(1.5f * SPACE).Padding(1.5f * SPACE, SPACE),
            solved.Size(1, 1).Pin(TOP_RIGHT, glm::vec2(-1.5f * SPACE)).Into(item.toggleSolved),
        })(object);
}

void DressPicture(SceneObject& object) {
    constexpr float MAT = 1.5f * SPACE;
    auto& item = object.Add<GalleryItem>();
    const Node picture = Picture(nullptr).Size(PICTURE_SIZE.x, PICTURE_SIZE.y).Pin(TOP, {0, -MAT});
    // White with an alpha of 0: the tick is in place from the start but can't be seen until its
    // colour is changed.
    const Node tick =
        Picture(TickSprite(), Faded(Base::WHITE, 0)).Size(56, 56).Pin(TOP_RIGHT, glm::vec2(-MAT));
    // The height is that of the picture, one mat above it and 7 * SPACE below. The picture hangs
    // one mat from the top, so the strip that is left at the bottom is just as high as the name
    // pinned there. Change one and the other must follow.
    Sheet()
        .Size(PICTURE_SIZE.x + 2 * MAT, PICTURE_SIZE.y + MAT + 7 * SPACE)
        .Into(item.button)
        .Holding({picture.Into(item.ItemImage).Holding({tick.Into(item.ActiveIcon)}),
                  Label("").OneLine().Size(PICTURE_SIZE.x, 7 * SPACE).Pin(BOTTOM).Into(item.txtName)})(
            object);
}

}  // namespace

Node PuzzlePanel(const Menu& menu) {
    MenuPuzzles& puzzles = menu.puzzles;
    puzzles.prefabBtnPuzzle = DressPuzzle;
    const Node grid = Node().With<GridLayout>([](GridLayout& layout) {
        layout.cellSize = PUZZLE_SIZE;
        layout.spacing = glm::vec2(2 * SPACE);
        layout.padding = {MARGIN, 2 * SPACE};
        layout.widenCells = true;
    });
    const Node thumb =
        Picture(BoxSprite(SPACE / 4), GOLD).Pin(RIGHT, {-SPACE, 0}).Size(SPACE / 2, -4 * SPACE);
    const Node list =
        Group({grid.Into(puzzles.PuzzleButtonParent)}).With<ScrollList>([thumb](ScrollList& scroll) {
            // The thumb is added in here because it needs the scroll list's object as its parent,
            // and the list keeps a pointer to the rectangle that results.
            scroll.thumb = &RectOf(thumb.AddTo(scroll.Object()));
        });
    const Node edge = Picture(nullptr, Faded(GOLD, 0.4f)).Size(-2 * MARGIN, 1);
    return Page(Title("home_puzzles"), puzzles, Leads(puzzles.Object(), menu.home))
        .Holding({Group({list, edge.Span(TOP_LEFT, TOP_RIGHT), edge.Span(BOTTOM_LEFT, BOTTOM_RIGHT)})
                      .MaxSize(PUZZLE_LIST_WIDTH)
                      .With<RectTransform>([](RectTransform& rect) {
                          // With the pivot at the bottom, the height that is taken off comes away
                          // at the top, where the header is. With a pivot in the middle, half of
                          // it would be lost at the bottom.
                          rect.pivot = BOTTOM;
                          rect.sizeDelta.y = -HEADER_HEIGHT;
                      })});
}

Node GalleryPanel(const Menu& menu) {
    // The two stand above the middle, which leaves the bottom of the screen to the banner.
    constexpr float LIST_Y = 6 * SPACE;
    // Counted down from the middle of the list: half its height, which is 190, then a gap of 2 *
    // SPACE, then half the button, as the button is placed by its centre.
    constexpr float START_Y = LIST_Y - GALLERY_HEIGHT / 2 - 2 * SPACE - BUTTON_SIZE / 2;

    MenuLevelSelect& gallery = menu.gallery;
    gallery.PrefabGalleryItem = DressPicture;
    gallery.PrefabScreenLoading = LoadingScreen();
    gallery.PrefabSnapScrollList = Group({Row({}).Spacing(MARGIN)})
                                       .With<SnapScrollList>()
                                       .Pin(CENTER, {0, LIST_Y})
                                       .Span(LEFT, RIGHT)
                                       .Height(GALLERY_HEIGHT);
    // Going back is left to the gallery's own handler, where the puzzle page has a fixed pair of
    // panels to switch. The handler may hold `gallery` by reference after this returns, since that
    // names the component and not a local.
    return Group({
        Page(Title("title_gallery"), gallery, [&gallery] { gallery.OnBtnBackClicked(); }),
        IconButton("play", "start", Tone::Cinnabar)
            .Width(WIDE_BUTTON)
            .Pin(CENTER, {0, START_Y})
            .OnClick(gallery, &MenuLevelSelect::OnBtnStartClicked),
    });
}

}  // namespace Content::MenuPanels
