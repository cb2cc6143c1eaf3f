/*
 * Builds the banners for a win, a loss and a draw as templates that add a result text component
 * and then a group of layers, listed from the back to the front. The text component has to exist
 * first, because Word hands it the image of every letter. The other moving layers are pure
 * functions of the seconds since the banner appeared, and LandingTime ties them to the letters
 * through the constants of ResultText. The seal, and on a win the sunburst and petals, are timed
 * for one letter interval after the last letter lands.
 */
#include "content/game/result_banners.h"

#include <cmath>

#include "base/random.h"
#include "content/game/result_art.h"
#include "content/modelling/painting.h"
#include "content/ui/vocabulary.h"
#include "game/screen/result_texts.h"

namespace Content {

using namespace Platform;
using namespace Ui;
using namespace App::Components;
using Base::Color;

namespace {

constexpr float RIBBON_HEIGHT = 184;
constexpr float RIBBON_WIDTH = 1560;  // Its ends are off the narrower screens.
constexpr float LARGEST_PIECE = 132;
constexpr float SEAL_SIZE = 104;
// The seal's lower edge comes 2 * SPACE below the ribbon's upper edge, so it overlaps the silk.
constexpr glm::vec2 SEAL_PLACE(0, RIBBON_HEIGHT / 2 + SEAL_SIZE / 2 - 2 * SPACE);
constexpr float LONGEST_SECONDS = 6;  // No banner lasts longer.

constexpr Color LACQUER = Base::Rgb(0x7C160E);
constexpr Color JADE = Base::Rgb(0x143C36);
constexpr Color BLOSSOM = Base::Rgb(0xF6C3BC);

// Poses the node by the seconds since the banner appeared, on the same clock as its letters.
Node Moving(const Node& node, std::function<void(SceneObject&, float seconds)> pose) {
    // The CanvasGroup is added first because Pose looks it up.
    return node.With<CanvasGroup>().With([pose = std::move(pose)](SceneObject& object) {
        auto& animator = object.Add<Animator>();
        animator.timeBase = TimeBase::Scaled;
        // The state's time runs from 0 to 1 and is turned back into seconds: 0.25 is 1.5 seconds.
        animator.AddState(
            {"Play", LONGEST_SECONDS, [pose, &object](float t) { pose(object, t * LONGEST_SECONDS); }});
        // Posed at once, so that a layer that starts out hidden doesn't show before the animator's
        // first step.
        pose(object, 0);
    });
}

// Sets opacity, scale and rotation outright, so each pose is independent of the last. The position
// is left alone, and stays where Pin put it.
void Pose(SceneObject& object, float opacity, glm::vec2 scale, float degrees = 0) {
    object.Get<CanvasGroup>().alpha = opacity;
    object.local.scale = {scale, 1};
    object.local.rotation = Base::FromEuler({0, 0, degrees});
}

// When the letter of that index comes to rest.
float LandingTime(std::size_t letter) {
    // With an interval of 0.2 and 0.5 seconds for a letter, the letter of index 2 would land at
    // 0.9. Given the word's length, it returns the moment one interval after the last landing.
    return ResultText::LETTER_INTERVAL * static_cast<float>(letter) + ResultText::LETTER_SECONDS;
}

// Falls slowly, which leaves a moment to see the last move, and has lifted again by `until`.
Node Shade(float until = LONGEST_SECONDS) {
    return Moving(Picture(nullptr, INK), [until](SceneObject& object, float t) {
        // The product of a rise and a fall: by default it is full from 1.1 to 5.5 seconds, and
        // gone at 6.
        Pose(object, 0.66f * Ramp(0, 1.1f, t) * Ramp(until, until - 0.5f, t), glm::vec2(1));
    });
}

Node Ribbon(Color silk) {
    const auto thread = [](glm::vec2 edge, float inset, float width) {
        return Picture(RibbonSprite(), GOLD)
            .Size(RIBBON_WIDTH, width)
            .Pin(edge, (CENTER - edge) * 2.0f * inset);
    };
    const Node ribbon = Picture(RibbonSprite(), silk)
                            .Size(RIBBON_WIDTH, RIBBON_HEIGHT)
                            .Pin(CENTER)
                            .Holding({Picture(GlowSprite(), Faded(GOLD, 0.22f)), thread(TOP, 0, 3),
                                      thread(TOP, SPACE, 1), thread(BOTTOM, SPACE, 1), thread(BOTTOM, 0, 3)});
    return Moving(ribbon, [](SceneObject& object, float t) {
        // The ribbon unrolls sideways from its middle, taking the glow and the threads with it as
        // its children.
        Pose(object, Ramp(0, 0.15f, t), {Evaluate(Ease::OutCubic, t / 0.45f), 1});
    });
}

// Pressed on, a little askew, at that time.
Node Stamp(const char* character, float at) {
    return Moving(Seal(character, SEAL_SIZE).Pin(CENTER, SEAL_PLACE), [at](SceneObject& object, float t) {
        constexpr float SECONDS = 0.25f;
        // Reaches 1 at `at`, having started a quarter of a second earlier. For a landing at 2
        // seconds, at 1.875 it is 0.5 squared, or 0.25, and the seal is still 2.05 times its size.
        const float down = Evaluate(Ease::InQuad, (t - at) / SECONDS + 1);
        Pose(object, down, glm::vec2(glm::mix(2.4f, 1.0f, down)), glm::mix(24.0f, 5.0f, down));
    });
}

Node Sunburst(float at) {
    constexpr float SIZE = 940, DEGREES_A_SECOND = -9;
    return Moving(Picture(SunburstSprite(), GOLD).Size(SIZE, SIZE).Pin(CENTER, SEAL_PLACE),
                  [at](SceneObject& object, float t) {
                      const float grown = Evaluate(Ease::OutCubic, (t - at) / 0.7f);
                      Pose(object, 0.75f * grown, glm::vec2(grown), DEGREES_A_SECOND * t);
                  });
}

Node Ripple(float at) {
    return Moving(Picture(RippleSprite(), GOLD), [at](SceneObject& object, float t) {
        const float spread = Evaluate(Ease::OutCubic, (t - at) / 0.6f);
        // Before `at` the spread is 0, which alone would give full opacity, so the waiting ripple
        // is hidden explicitly.
        Pose(object, t < at ? 0 : 1 - spread, glm::vec2(0.9f + spread));
    });
}

// Thrown from `from` at time `at`. The air soon stops it, and it flutters down.
Node Petal(Base::Random& random, Color color, glm::vec2 from, glm::vec2 reach, float at) {
    const float size = random.Range(16.0f, 30.0f), life = random.Range(2.2f, 3.1f),
                sinking = random.Range(60.0f, 120.0f);
    const float phase = random.Range(0.0f, 6.0f), spin = random.Range(-160.0f, 160.0f);

    return Moving(Picture(PetalSprite(), color).Size(size, size).Pin(CENTER),
                  [=](SceneObject& object, float t) {
                      // Held at 0 until the throw, which keeps the petal at `from` and fully
                      // clear.
                      const float age = std::max(t - at, 0.0f);
                      // Covers half of the reach in the first 0.2 seconds and 97 percent within
                      // one second.
                      const float thrown = 1 - std::exp(-3.5f * age);
                      const glm::vec2 drift(14 * std::sin(2.5f * age + phase), -sinking * age);
                      // The drift is scaled by `thrown` as well. Its sine is seldom 0 at the
                      // start, and without the scaling the petal would jump aside as it is thrown.
                      RectOf(object).anchoredPosition = from + (reach + drift) * thrown;
                      // The width swings between 0.4 and 1, which looks like a petal turning over.
                      // The phase also sets the starting angle, so the petals don't move in step.
                      Pose(object, Ramp(0, 0.1f, age) * Ramp(life, life - 0.7f, age),
                           {0.7f + 0.3f * std::sin(6 * age + phase), 1}, 60 * phase + spin * age);
                  });
}

Node PetalBurst(float at) {
    // The fixed seed repeats the same burst at every win. Another draw from it, here or in Petal,
    // changes all the petals that follow.
    Base::Random random(8);
    std::vector<Node> petals(64);
    for (Node& petal : petals) {
        // The angles run from about -20 to 200 degrees, a fan that opens upwards. The square root
        // spreads the petals evenly over its area; without it they would crowd near the seal.
        const float angle = random.Range(-0.35f, 3.5f), force = std::sqrt(random.Range(0.08f, 1.0f));
        const glm::vec2 reach = glm::vec2(620 * std::cos(angle), 300 * std::sin(angle)) * force;
        // Gold is listed twice, so it is picked about half of the time.
        petal = Petal(random, random.Pick(std::array{GOLD, GOLD, BLOSSOM, PAPER}), SEAL_PLACE, reach, at);
    }
    return Group(std::move(petals));
}

Node PetalFall() {
    Base::Random random(4);
    std::vector<Node> petals(12);
    for (Node& petal : petals) {
        const glm::vec2 from(random.Range(-420.0f, 340.0f), random.Range(200.0f, 360.0f));
        petal = Petal(random, Faded(PALE, 0.8f), from, {60, 0}, random.Range(0.2f, 1.2f));
    }
    return Group(std::move(petals));
}

// The pieces take their paints in turn, and are as large as the screen's width allows.
Node Word(ResultText& text, const std::u32string& word, const std::vector<Color>& paints, bool ripples) {
    std::vector<Node> places;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Node piece =
            Picture(LetterPieceSprite(word[i], paints[i % paints.size()])).With<Image>([&text](Image& image) {
                text.TextChars.emplace_back(&image);
            });
        // The row lays out and resizes these groups, not the images themselves. The ripple goes
        // first, to lie behind its piece.
        places.push_back(ripples ? Group({Ripple(LandingTime(i)), piece}) : Group({piece}));
    }
    return Row(std::move(places)).Spacing(0).Pin(CENTER).With<Adaptive>([](Adaptive& adaptive) {
        // Refers to the row's own list of children, so the sizes follow the pieces that are there
        // when the room changes.
        adaptive.adapt = [&pieces = adaptive.Object().Children()](glm::vec2 room) {
            // With 600 units free, six pieces get 100 each, while four would get 150 and are held
            // to 132.
            const float size =
                std::min(LARGEST_PIECE, (room.x - 2 * MARGIN) / static_cast<float>(pieces.size()));
            for (const auto& piece : pieces) RectOf(*piece).sizeDelta = glm::vec2(size);
        };
    });
}

Template QuietBanner(std::u32string word, Color silk, std::vector<Color> paints, const char* seal) {
    // Copies its arguments, because the template is run after this function has returned.
    return [=](SceneObject& object) {
        auto& text = object.Add<GameLoseText>();
        // Built and applied within this call, while `text` is still the component just added; Word
        // keeps a reference to it until then.
        Group({Shade(), PetalFall(), Ribbon(silk), Word(text, word, paints, false),
               Stamp(seal, LandingTime(word.size()))})
            .With<CanvasGroup>()
            .Into(text.WrapperCanvasGroup)
            .Named("Result")(object);
    };
}

}  // namespace

Template WinBanner(std::u32string word) {
    return [word = std::move(word)](SceneObject& object) {
        auto& text = object.Add<GameWinText>();
        // One moment for the sunburst, the petals and the seal, so that they go off together.
        const float climax = LandingTime(word.size());
        // The banner leaves by snapping shut, which would show the edges of the shade.
        const float leaves = LandingTime(word.size() - 1) + text.shownTime;
        Group({Shade(leaves), Sunburst(climax), Ribbon(LACQUER), PetalBurst(climax),
               Word(text, word, {CINNABAR}, true), Stamp("勝", climax)})
            .Named("Result")(object);
    };
}

Template LossBanner(std::u32string word) {
    return QuietBanner(std::move(word), INK, {INK}, "敗");
}

Template DrawBanner(std::u32string word) {
    return QuietBanner(std::move(word), JADE, {CINNABAR, INK}, "和");
}

}  // namespace Content
