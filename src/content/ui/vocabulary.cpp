/*
 * Composes the nodes that screens use out of smaller ones, by chaining steps. A surface is built
 * up on a single object: a drop shadow, then one image over another; Stack adds a layout with
 * children, and Pressable a button with its sound. Since steps run in order, defaults set here
 * give way to what a caller chains on afterwards. Icon and box sprites are fetched while a node is
 * described, shadow sprites and the click sound when it is built.
 */
#include "content/ui/vocabulary.h"

#include "content/sounds/sounds.h"
#include "platform/audio/sound_player.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Content::Ui {

using namespace Platform;

namespace {

constexpr float ICON_SHARE = 0.52f;  // Of a round button.

// The spacing of 16 is only a default: a later Spacing step replaces it, as in Rule.
Node Stack(const Node& node, Axis axis, std::vector<Node> children) {
    return node
        .With<StackLayout>([axis](StackLayout& stack) {
            stack.axis = axis;
            stack.spacing = 2 * SPACE;
        })
        .Holding(std::move(children));
}

Node Term(std::string term, float size, Typeface typeface) {
    return Literal("", size, typeface).With<LocalizedText>([term = std::move(term)](LocalizedText& text) {
        text.SetTerm(term);
    });
}

// The sprite fades over twice the blur, so spreading it by one blur puts half of the fade outside
// the box. The y axis points up here, so the negative offset lowers it: a blur of 32 by about
// 10.7.
Node Shadow(float radius, float blur, float darkness) {
    return Node().With<DropShadow>([=](DropShadow& shadow) {
        shadow.sprite = ShadowSprite(radius, blur);
        shadow.color = Faded(Base::BLACK, darkness);
        shadow.spread = blur;
        shadow.offset = {0, -blur / 3};
    });
}

// One more image on the same object, over those before it.
Node Coated(const Node& node, SpriteRef sprite, Base::Color color) {
    // Add, not With<Image>, which would find the image already there and repaint it rather than
    // lay another over it.
    return node.With([sprite = std::move(sprite), color](SceneObject& object) {
        auto& image = object.Add<Image>();
        image.sprite = sprite;
        image.color = color;
    });
}

// Works on an image that the node already has, so it goes after Coated; on a node without one it
// would add a new image.
Node Solid(const Node& node) {
    return node.With<Image>([](Image& image) { image.raycastTarget = true; });
}

// The label is pushed last and so follows any icon in the row. `term` is copied for the label and
// moved only at the end, into the name.
Node ButtonWith(std::vector<Node> parts, std::string term, Tone tone) {
    parts.push_back(Label(term).OneLine().Tint(ColorOn(tone)).Named("Label"));
    return Stack(Pressable(Surface(tone)), Axis::Horizontal, std::move(parts))
        .Padding(2 * SPACE, 0)
        .Height(BUTTON_SIZE)
        .Named(std::move(term));
}

Node Round(Tone tone, float size) {
    return Surface(tone, size / 2).Size(size, size);
}

}  // namespace

Node ScreenCanvas(int sortingOrder, std::vector<Node> children) {
    return Node()
        .With<Canvas>([=](Canvas& canvas) { canvas.sortingOrder = sortingOrder; })
        .With<CanvasScaler>([](CanvasScaler& scaler) {
            // A 1920 by 1080 screen becomes 1280 by 720 units, and the same screen upright 720 by
            // 1280.
            scaler.referenceResolution = glm::vec2(SHORT_SIDE);
            scaler.mode = CanvasScaler::Mode::Expand;
        })
        .Holding(std::move(children));
}

Node Safe(std::vector<Node> children) {
    return Node().With<SafeArea>().Holding(std::move(children));
}

Node Group(std::vector<Node> children) {
    return Node().Holding(std::move(children));
}

Node Column(std::vector<Node> children) {
    return Stack({}, Axis::Vertical, std::move(children));
}

Node Row(std::vector<Node> children) {
    return Stack({}, Axis::Horizontal, std::move(children));
}

Node Gap(float length) {
    return Node().Size(length, length);
}

Node Backdrop(float darkness) {
    return Solid(Picture(nullptr, Faded(INK, darkness))).With<SceneBlur>();
}

// Bottom to top: shadow, parchment, frame. The padding of 48 a side leaves 424 of the 520 units
// for the children. Width leaves the height alone, which lets it follow the content.
Node Card(std::vector<Node> children) {
    const Node sheet = Coated(Shadow(CORNER_RADIUS, 4 * SPACE, 0.6f), BoxSprite(), PARCHMENT);
    return Stack(Solid(Coated(sheet, FrameSprite(), OLD_GOLD)), Axis::Vertical, std::move(children))
        .Padding(6 * SPACE, 6 * SPACE)
        .Pin(CENTER)
        .Width(CARD_WIDTH);
}

Node Title(std::string term) {
    return Term(std::move(term), TITLE_SIZE, Typeface::Bold);
}

Node Label(std::string term) {
    return Term(std::move(term), LABEL_SIZE, Typeface::Bold);
}

Node Body(std::string term) {
    return Term(std::move(term), BODY_SIZE, Typeface::Regular);
}

Node Caption(std::string term) {
    return Term(std::move(term), CAPTION_SIZE, Typeface::Regular).Tint(FADED_INK);
}

Node Literal(std::string words, float size, Typeface typeface) {
    return Node().With<Text>([=](Text& text) {
        text.text = words;
        text.size = size;
        text.typeface = typeface;
        text.color = INK;
    });
}

Node Brush(std::string characters, float size) {
    return Literal(std::move(characters), size, Typeface::Brush).With<Text>([](Text& text) {
        text.wrap = false;
        text.lineHeight = 1;
        text.weight = 0.018f;
    });
}

Node Picture(SpriteRef sprite, Base::Color color) {
    return Coated({}, std::move(sprite), color);
}

Node Icon(const std::string& name, float size) {
    return Picture(IconSprite(name, size), INK).Size(size, size).Named("Icon");
}

Node Spinner(float size) {
    return Icon("spinner", size).Tint(GOLD).With([](SceneObject& object) {
        // A whole turn ends in the pose it began with, so the loop does not jump.
        const auto pose = [&object](float turn) {
            object.local.rotation = Base::FromEuler({0, 0, -360 * turn});
        };
        object.Add<Animator>().AddState({.name = "Spin", .seconds = 1, .pose = pose, .loop = true});
    });
}

Node Rule() {
    // The two lines share the room left by the diamond, each up to 72 long.
    const Node line = Picture(nullptr, OLD_GOLD).Height(1).MaxSize(9 * SPACE).Flex();
    const Node diamond = Picture(BoxSprite(1.5f), OLD_GOLD).Size(SPACE, SPACE).With([](SceneObject& object) {
        object.local.rotation = Base::FromEuler({0, 0, 45});
    });
    return Row({line, diamond, line}).Spacing(SPACE).Height(SPACE);
}

Node Seal(std::string character, float size) {
    // A crest's seal of 64 has its rim about 4.6 inside the edge and a character of 44.8, which
    // lies over the rim as the later child.
    const float rim = size / 14;
    return Picture(BoxSprite(size / 7), CINNABAR)
        .Size(size, size)
        .Holding({Picture(OutlineSprite(size / 11, size / 40), Faded(PAPER, 0.85f)).Inset(rim, rim),
                  Brush(std::move(character), size * 0.7f).Tint(PAPER)});
}

Node Crest(std::string character) {
    constexpr float SIZE = 8 * SPACE;
    // Raised by 32, half its side, so that the card's edge runs through its middle.
    return Seal(std::move(character), SIZE).Pin(TOP, {0, SIZE / 2});
}

Node Surface(Tone tone, float radius) {
    const auto surface = [radius](float shade, Base::Color fill, Base::Color edge) {
        return Coated(Coated(Shadow(radius, SPACE, shade), BoxSprite(radius), fill), OutlineSprite(radius),
                      edge);
    };
    if (tone == Tone::Paper) return surface(0.14f, PAPER, Faded(OLD_GOLD, 0.55f));
    if (tone == Tone::Parchment) return surface(0.45f, PARCHMENT, Faded(PAPER, 0.7f));
    if (tone == Tone::Cinnabar) return surface(0.35f, CINNABAR, Faded(GOLD, 0.55f));
    return surface(0.3f, Faded(INK, 0.82f), Faded(GOLD, 0.6f));
}

Base::Color ColorOn(Tone tone) {
    return tone == Tone::Ink ? PARCHMENT : tone == Tone::Cinnabar ? PAPER : INK;
}

// To be applied once to a node: a second time would reuse the Button but add another SoundPlayer
// and listener, and the click would play twice.
Node Pressable(const Node& node) {
    return node.With<Button>([](Button& button) {
        button.pressedScale = 0.96f;
        button.pressedTint = Base::Rgb(0xD6CEC4);
        button.hoverScale = 1.02f;
        auto& player = button.Object().Add<SoundPlayer>();
        player.clip = Runtime::Current().Shared<Sounds>().button;
        button.onClick.AddListener(player, &SoundPlayer::Play);
    });
}

Node TextButton(std::string term, Tone tone) {
    return ButtonWith({}, std::move(term), tone);
}

Node IconButton(const std::string& icon, std::string term, Tone tone) {
    // Icons get an accent, so this differs from ColorOn except on cinnabar.
    const Base::Color color = tone == Tone::Ink ? GOLD : tone == Tone::Cinnabar ? PAPER : CINNABAR;
    return ButtonWith({Icon(icon).Tint(color)}, std::move(term), tone);
}

Node RoundButton(const std::string& icon, Tone tone, float size) {
    return Pressable(Round(tone, size))
        .Holding({Icon(icon, size * ICON_SHARE).Tint(ColorOn(tone)).Pin(CENTER)})
        .Named(icon);
}

Node RoundToggle(const std::string& offIcon, const std::string& onIcon, float size) {
    const Node off = Icon(offIcon, size * ICON_SHARE).Tint(PARCHMENT).Pin(CENTER);
    const Node on = Round(Tone::Cinnabar, size)
                        .Pin(CENTER)
                        .Holding({Icon(onIcon, size * ICON_SHARE).Tint(PAPER).Pin(CENTER)});
    // The step captures copies of both descriptions and makes them children when the toggle is
    // built. `on` is as large as the button, so it covers the ink surface while it is shown.
    return Pressable(Round(Tone::Ink, size).With<Toggle>([=](Toggle& toggle) {
               toggle.whenOff = &off.AddTo(toggle.Object());
               toggle.whenOn = &on.AddTo(toggle.Object());
           }))
        .Named(onIcon);
}

}  // namespace Content::Ui
