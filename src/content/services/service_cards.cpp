/*
 * Builds the placeholder ads and the consent form as trees of nodes, and hands the four functions
 * that do so to InstallProviders. Each puts its tree together first and then applies it to the
 * object it was given. Banners and native ads share one strip, while the full-screen ad and the
 * consent form go through one modal frame that ties their fade to the card's leaving. Strips and
 * full-screen ads draw their sayings from a single count, so they take turns through the same
 * list.
 */
#include "content/services/service_cards.h"

#include <array>

#include "content/ui/vocabulary.h"
#include "framework/app/app_common_data.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "services/local/local_providers.h"

namespace Content {

using namespace Platform;
using namespace Services;
using namespace Services::Local;
using namespace Ui;

namespace {

constexpr int INLINE_AD_ORDER = 100;
constexpr int MODAL_ORDER = 200;
constexpr float WIDE_CARD = SHORT_SIDE - 12 * SPACE;
constexpr glm::vec2 BANNER_SIZE(CARD_WIDTH, 72);

// In place of something to sell, a card passes on a saying of the game's players.
struct Saying {
    const char* characters;
    const char* term;
};
constexpr std::array SAYINGS{Saying{"落子無悔", "saying_no_regret"},
                             Saying{"觀棋不語", "saying_watch_quietly"},
                             Saying{"棋逢對手", "saying_worthy_rival"}};

struct SayingsTold {
    std::size_t count = 0;
};

// Every call moves the count on: 0, 1 and 2 give the three sayings in order, and 3 wraps round to
// the first. A caller that needs both halves of a saying must keep the reference, since a second
// call gives the next one.
const Saying& NextSaying() {
    return SAYINGS[Runtime::Current().Shared<SayingsTold>().count++ % SAYINGS.size()];
}

// The enum's number is the index, so POINTS must follow the order of AdPosition. A value past the
// seventh makes `at` throw instead of reading beyond the table.
glm::vec2 PointOf(AdPosition position) {
    constexpr std::array POINTS{TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER};
    return POINTS.at(static_cast<std::size_t>(position));
}

Node AdTag(Base::Color color) {
    return Picture(OutlineSprite(SPACE), color)
        .Size(7 * SPACE, 4 * SPACE)
        .Holding({Label("ad_tag").TextSize(CAPTION_SIZE).Tint(color)});
}

// A strip that stops the pointer, as a real ad would.
Node Strip(glm::vec2 size, AdPosition position) {
    // The offset given to Pin runs from this point towards the centre, so the strip stands clear
    // of its edge; at CENTER it is zero.
    const glm::vec2 point = PointOf(position);
    return Surface(Tone::Ink)
        .With<Image>([](Image& image) { image.raycastTarget = true; })
        .With<StackLayout>([](StackLayout& row) { row.axis = Axis::Horizontal; })
        .Holding({AdTag(GOLD), Caption("ad_placeholder").OneLine().Tint(PARCHMENT).Align(LEFT).Flex(),
                  Brush(NextSaying().characters, LABEL_SIZE).Tint(GOLD)})
        .Spacing(2 * SPACE)
        .Padding(MARGIN, 0)
        .Size(size.x, size.y)
        .Pin(point, (CENTER - point) * 2.0f * SPACE);
}

void DressBanner(SceneObject& object, BannerSize size, AdPosition position) {
    Node strip = Strip(BANNER_SIZE, position);
    if (size == BannerSize::FullWidthAdaptive) {
        // Stretched between both sides at the height of its position, the strip takes its width
        // from the screen, and the negative width leaves a gap at the ends.
        strip = strip.Span({0, PointOf(position).y}, {1, PointOf(position).y}).Width(-2 * SPACE);
    }
    ScreenCanvas(INLINE_AD_ORDER, {Safe({strip})}).Named("BannerAd")(object);
}

void DressNativeOverlay(SceneObject& object, AdPosition position) {
    ScreenCanvas(INLINE_AD_ORDER, {Safe({Strip({CARD_WIDTH, 14 * SPACE}, position)})})
        .Named("NativeAd")(object);
}

// Fades in over everything, and out when the card leaves. From its first frame to its last it takes all
// input.
Node Modal(ModalCard& card, Node behind, std::vector<Node> content) {
    const Node sheet =
        Group({std::move(behind), Safe(std::move(content))})
            .TogglesOn("Fade", {.seconds = ModalCard::LEAVE_SECONDS})
            .With<Animator>([&card](Animator& animator) {
                // One trigger toggles the fade: set here it brings the sheet in, and set again by
                // OnLeaving it takes it out.
                animator.SetTrigger("Fade");
                card.OnLeaving.AddListener(animator, [&animator] { animator.SetTrigger("Fade"); });
            });
    // Kept outside the fading group, so that its hold on input does not depend on the fade, and
    // placed first, so that the sheet's buttons lie over it.
    const Node shield = Node().With<Widget>([](Widget& widget) { widget.raycastTarget = true; });
    return ScreenCanvas(MODAL_ORDER, {shield, sheet});
}

// The number and the bar run apart: the words follow the card's OnSecondsLeft, while the bar fills
// by its own tween over REWARD_SECONDS. Linear easing keeps its length in step with the time gone,
// and unscaled time keeps it moving when the game's clock is slowed.
Node Countdown(FullScreenCard& card) {
    const Node words = Label("ad_reward_in").Tint(CINNABAR).With<LocalizedText>([&card](LocalizedText& text) {
        card.OnSecondsLeft.AddListener(
            text, [&text](int left) { text.SetParameter("seconds", std::to_string(left)); });
    });
    const Node bar = Picture(BoxSprite(SPACE / 2), CINNABAR).With<Image>([](Image& image) {
        image.fillAmount = 0;
        image.StartTween(Animate(image, image.fillAmount, 1, FullScreenCard::REWARD_SECONDS)
                             .SetEase(Ease::Linear)
                             .SetTimeBase(TimeBase::Unscaled));
    });
    return Column({words, Picture(BoxSprite(SPACE / 2), PALE).Height(SPACE).Holding({bar})});
}

void DressFullScreen(SceneObject& object, FullScreenCard& card) {
    const Saying& saying = NextSaying();
    const Node wall = Picture(nullptr, INK).Holding({Picture(GradientSprite(BOTTOM), Faded(CINNABAR, 0.3f))});
    const Node label = Row({AdTag(GOLD), Body("ad_placeholder").Tint(PARCHMENT)})
                           .Height(BUTTON_SIZE)
                           .Pin(TOP_LEFT, {MARGIN, -MARGIN});
    const Node close =
        RoundButton("close").Pin(TOP_RIGHT, glm::vec2(-MARGIN)).OnClick(card, &FullScreenCard::Close);
    // A rewarded card shows the countdown where others have the continue button; the close button
    // is there for both.
    const Node poster =
        Card({Crest("棋"), Gap(SPACE), Brush(saying.characters, DISPLAY_SIZE), Body(saying.term),
              Rule().Height(3 * SPACE),
              card.isRewarded
                  ? Countdown(card)
                  : TextButton("ad_continue", Tone::Cinnabar).OnClick(card, &FullScreenCard::Close)})
            .Width(WIDE_CARD);
    Modal(card, wall, {label, poster, close}).Named("FullScreenAd")(object);
}

void DressConsentForm(SceneObject& object, ConsentForm& form) {
    // Both answers look alike: neither is the one that we would rather have.
    const Node answers = Row({TextButton("consent_decline").Flex().OnClick(form, &ConsentForm::Decline),
                              TextButton("consent_accept").Flex().OnClick(form, &ConsentForm::Accept)});
    const Node sheet = Card({Title("consent_title"), Rule(), Body("consent_text"),
                             Label("consent_question").Height(7 * SPACE).OneLine(), answers})
                           .Width(WIDE_CARD);
    Modal(form, Backdrop(0.8f), {sheet}).Named("ConsentForm")(object);
}

// The intro, the half second on either side of it, and the home panel's entrance. A debug build has no intro.
float SecondsUntilHome(Runtime& runtime) {
    if (runtime.application.isDebugBuild) return 0;
    return runtime.Shared<TolkCommon::AppCommonData>().PreloadAnimDuration + 1 + PANEL_SECONDS;
}

}  // namespace

void InstallOnDeviceServices(Runtime& runtime) {
    // The delay is worked out once, here, so the intro's duration must be set before this call.
    InstallProviders({DressBanner, DressNativeOverlay, DressFullScreen, DressConsentForm},
                     SecondsUntilHome(runtime));
}

}  // namespace Content
