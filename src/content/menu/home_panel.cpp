// The screens that carry the game's name: the intro, the home panel and the loading screen.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "content/menu/menu.h"
#include "framework/ui/label_app_version.h"
#include "framework/utils/link_utils.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Content::MenuPanels {

using namespace Platform;
using namespace Ui;
using App::Managers::MenuManager;

namespace {

constexpr float SMALL_BUTTON = 64;
constexpr Base::Color SHADE = Faded(INK, 0.88f);  // Keeps the title readable over the brightest place.

Node Spaced(const Node& text, float tracking) {
    return text.With<Text>([=](Text& letters) {
        letters.tracking = tracking;
        letters.lineHeight = 1.15f;
    });
}

// Left without a position, because the intro centres it and the home panel moves it with the shape
// of the screen.
Node Logo() {
    return Column({
                      Brush("象棋", 148).Tint(GOLD),
                      Row({Spaced(Literal("SANQO", 56), 0.2f).Tint(PAPER), Seal("弈", 46)}).Align(CENTER),
                      Spaced(Caption("home_subtitle"), 0.42f).Tint(PALE),
                  })
        .Spacing(1.5f * SPACE);
}

Node MainButtons(const Menu& menu) {
    // The returned action holds its own copies of `prepare` and the transition, since it outlives
    // this function. Preparation runs first, so the panel has its values before it comes into
    // view.
    const auto opens = [&menu](const Component& panel, Action prepare) {
        return [prepare, go = Leads(menu.home, panel.Object())] {
            // The puzzles pass an empty action, which must not be called.
            if (prepare) prepare();
            go();
        };
    };
    return Column({
        IconButton("play", "home_play", Tone::Cinnabar)
            .OnClick(menu.play, opens(menu.play, [&play = menu.play] { play.Show(); })),
        IconButton("puzzle", "home_puzzles", Tone::Ink).OnClick(menu.puzzles, opens(menu.puzzles, {})),
        IconButton("settings", "home_settings", Tone::Ink)
            .OnClick(menu.settings,
                     opens(menu.settings, [&settings = menu.settings] { settings.LoadValues(); })),
    });
}

Node CornerButtons(const Menu& menu) {
    const auto small = [](const std::string& icon) { return RoundButton(icon, Tone::Ink, SMALL_BUTTON); };
    std::vector<Node> buttons;
    // The rating and further games buttons appear only where there is a store. The privacy button
    // is added after them, and so ends the row with or without them.
    if (TolkCommon::Utils::LinkUtils::HasStore()) {
        buttons = {small("star").OnClick(menu.manager, &MenuManager::OnBtnRateAppClicked),
                   small("more").OnClick(menu.manager, &MenuManager::OnMoreGamesClicked)};
    }
    buttons.push_back(small("shield").OnClick(menu.privacy, Leads(menu.home, menu.privacy.Object())));
    return Row(buttons).Pin(TOP_RIGHT, glm::vec2(-MARGIN));
}

// Shows on a screen that is wider than tall, or on one that is not.
Node OnlyWhen(bool wide, std::vector<Node> children) {
    // Hides by opacity, so the group stays in the scene and can return when the screen is turned.
    // The CanvasGroup must be added before the Adaptive that looks it up.
    return Group(std::move(children)).With<CanvasGroup>().With<Adaptive>([wide](Adaptive& adaptive) {
        adaptive.adapt = [wide, &group = adaptive.Object().Get<CanvasGroup>()](glm::vec2 room) {
            // A square screen counts as tall: at 800 by 800 the comparison is false, so the group
            // with `wide` false is the one shown.
            group.alpha = (room.x > room.y) == wide ? 1 : 0;
        };
    });
}

// A point of the parent, in parts of its size, and an offset from it.
struct Spot {
    glm::vec2 point;
    glm::vec2 offset;
};

// Pins the node at `wide` on a screen that is wider than tall, and otherwise at `tall`.
Node Placed(const Node& node, Spot wide, Spot tall) {
    return node.Width(WIDE_BUTTON).With<Adaptive>([=](Adaptive& adaptive) {
        adaptive.adapt = [=, &rect = adaptive.Rect()](glm::vec2 room) {
            // The same test as in OnlyWhen. The two must agree, or the title and buttons would
            // lose the shade behind them.
            const Spot& spot = room.x > room.y ? wide : tall;
            rect.Pin(spot.point, spot.offset);
        };
    });
}

// Behind the title and the buttons. It moves in with them from a notch, and still reaches the screen's edges.
Node SideShade() {
    constexpr float BLEED = 200, SOLID = 280, FADING = 420;
    // The negative inset carries the row 200 units out of the safe area. Of the solid part's 480
    // units, 280 remain inside, and the fade ends 700 units in.
    return Safe({Row({Picture(nullptr, SHADE).Width(BLEED + SOLID),
                      Picture(GradientSprite(LEFT), SHADE).Width(FADING)})
                     .Spacing(0)
                     .Inset(-BLEED, -BLEED)
                     .With<StackLayout>([](StackLayout& row) { row.align = LEFT; })});
}

// The same for a tall screen, in parts of its height.
Node EndShades() {
    // Heights count from the bottom of the screen. The shade is solid above 0.74, fades out down
    // to 0.54, leaves the board clear to 0.42, and deepens again towards the bottom.
    constexpr float BUTTONS_END = 0.42f, BOARD_ENDS = 0.54f, TITLE_BEGINS = 0.74f;
    return Group({Picture(nullptr, SHADE).Span({0, TITLE_BEGINS}, TOP_RIGHT),
                  Picture(GradientSprite(TOP), SHADE).Span({0, BOARD_ENDS}, {1, TITLE_BEGINS}),
                  Picture(GradientSprite(BOTTOM), SHADE).Span(BOTTOM_LEFT, {1, BUTTONS_END})});
}

// Three pieces that hop one after the other.
Node HoppingPieces() {
    constexpr float HOP = 2.5f * SPACE, SECONDS = 1.2f, LAG = 0.16f;
    // The sprites' sizes are read below, so these icons must be filled in before the loading
    // screen is built.
    const auto& icons = Runtime::Current().Shared<App::Data::MenuIconResources>();
    std::vector<Node> pieces;
    for (const SpriteRef& sprite :
         {icons.icPieceColorRed, icons.icGameModeDarkchess, icons.icPieceColorBlack}) {
        // The count before the piece is added is its index, so the lags are 0, 0.16 and 0.32 of
        // the loop, about 0.19 seconds apart.
        const float lag = LAG * static_cast<float>(pieces.size());
        pieces.push_back(
            Picture(sprite).Size(sprite->size.x, sprite->size.y).With<Animator>([=](Animator& animator) {
                // The lower half of the sine is cut off, so each piece hops for 0.6 seconds and
                // rests for 0.6. One loop is one whole period, so it repeats without a jump, even
                // for a piece whose lag puts its start below 0.
                const auto pose = [=, &rect = RectOf(animator.Object())](float t) {
                    rect.anchoredPosition.y =
                        HOP * std::max(0.0f, std::sin((t - lag) * glm::two_pi<float>()));
                };
                animator.AddState({.name = "Hop", .seconds = SECONDS, .pose = pose, .loop = true});
            }));
    }
    return Row(pieces).Spacing(SPACE);
}

}  // namespace

Node Intro() {
    return Logo().Pin(CENTER).Named("Intro");
}

Node LoadingScreen() {
    // The pieces and texts are children of the dark picture, so they fade with it.
    return Picture(nullptr, INK)
        .Holding({Column({HoppingPieces(), Gap(SPACE), Brush("觀棋不語真君子", 44).Tint(GOLD),
                          Body("loading").Tint(PALE)})
                      .Pin(CENTER)})
        .TogglesOn("Fade", {.seconds = 2 * PANEL_SECONDS})
        .With<App::Components::StartEnabled>()
        .Named("LoadingScreen");
}

Node HomePanel(const Menu& menu) {
    constexpr float SIDE = 8 * SPACE;
    // The shades come first, to lie behind the rest. The tall one stays out of the safe area to
    // cover the whole screen, while the wide one makes its own allowance for a notch.
    return Group({
        OnlyWhen(true, {SideShade()}),
        OnlyWhen(false, {EndShades()}),
        Safe({
            Placed(Logo(), {LEFT, {SIDE, 165}}, {TOP, {0, -12 * SPACE}}),
            Placed(MainButtons(menu), {LEFT, {SIDE, -150}}, {BOTTOM, {0, 10 * SPACE}}),
            CornerButtons(menu),
            Literal("", CAPTION_SIZE, Typeface::Regular)
                .Tint(PALE)
                .Pin(BOTTOM_LEFT, {MARGIN, 2 * SPACE})
                .With<TolkUI::Label::LabelAppVersion>(),
        }),
    });
}

}  // namespace Content::MenuPanels
