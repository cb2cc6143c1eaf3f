/*
 * Builds the screen shown during a game: corner buttons, the thinking indicator, the pause popup,
 * and the templates for the confirmation and the result banners. Nodes describe the interface, and
 * applying them to an object creates it and fills the handles that GameUIManager and
 * ThinkingProgress use later. Clicks go back to GameUIManager, so both components must exist
 * before the nodes that refer to them are made. Two of the nodes are placed anew to suit the shape
 * of the room they are given.
 */
#include "content/game/game_screen.h"

#include "content/game/result_banners.h"
#include "content/sounds/sounds.h"
#include "content/ui/vocabulary.h"
#include "framework/ui/popups.h"
#include "game/screen/game_ui_manager.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Content {

using namespace Platform;
using namespace Ui;
using App::Components::ButtonConsumeItem;
using App::Components::ThinkingProgress;
using App::Managers::GameUIManager;
using TolkUI::Popups::PopupConfirm;

namespace {

constexpr int SCREEN_ORDER = 10;
// Clears a corner button and leaves a gap of two spaces beyond it.
constexpr float NEXT_TO_CORNER = MARGIN + BUTTON_SIZE + 2 * SPACE;

Node InCorner(const Node& node, glm::vec2 corner) {
    // Points the margin inwards from whichever corner is given: the top right gets (-MARGIN,
    // -MARGIN), the bottom left (MARGIN, MARGIN).
    return node.Pin(corner, (CENTER - corner) * 2.0f * MARGIN);
}

// The board leaves room above and below it in portrait, and otherwise at its sides: on a tablet, for no more
// than a button.
enum class Shape { Wide, Squarish, Portrait };

Node Placed(const Node& node, void (*place)(RectTransform&, Shape)) {
    return node.With<Adaptive>([place](Adaptive& adaptive) {
        // The rectangle belongs to the object that holds this component, so the reference lasts as
        // long as the function that uses it.
        adaptive.adapt = [place, &rect = adaptive.Rect()](glm::vec2 room) {
            constexpr float WIDE = 1.7f;
            // A room of 1920 by 1080 has a ratio of 1.78 and is Wide; one of 1000 by 800 has 1.25
            // and is Squarish, as is an exact square. Portrait is tested first, since a tall room
            // would pass the second test too.
            place(rect, room.y > room.x          ? Shape::Portrait
                        : room.x < WIDE * room.y ? Shape::Squarish
                                                 : Shape::Wide);
        };
    });
}

// In portrait the buttons form a row to the left of the camera button, and otherwise a column
// below it. The node must have a StackLayout, which Column gives it.
void PlaceFoldOut(RectTransform& rect, Shape shape) {
    const bool sideways = shape == Shape::Portrait;
    rect.Object().Get<StackLayout>().axis = sideways ? Axis::Horizontal : Axis::Vertical;
    rect.Pin(TOP_RIGHT, sideways ? -glm::vec2(NEXT_TO_CORNER, MARGIN) : -glm::vec2(MARGIN, NEXT_TO_CORNER));
}

// Next to the pause button.
void PlaceIndicator(RectTransform& rect, Shape shape) {
    // Half the difference in height between a button and the pill, which brings their middles into
    // line.
    const float centering = (BUTTON_SIZE - rect.sizeDelta.y) / 2;
    const bool dialOnly = shape == Shape::Squarish;
    // Set both ways, because the room can change shape and the word must come back when there is
    // space for it.
    rect.Object().FindInChildren<Text>()->Object().SetActive(!dialOnly);
    // As wide as it is high, the pill becomes a circle, its corner radius being half its height.
    rect.sizeDelta.x = dialOnly ? rect.sizeDelta.y : 0;
    rect.Object().Get<StackLayout>().padding.x = dialOnly ? 0 : 2 * SPACE;
    rect.Pin(TOP_LEFT, shape == Shape::Portrait
                           ? glm::vec2(NEXT_TO_CORNER, -MARGIN - centering)
                           : glm::vec2(MARGIN + (dialOnly ? centering : 0), -NEXT_TO_CORNER));
}

// For a button that comes and goes during a game.
class SpringsUp : public Component {
    // Runs whenever the button is shown. It sets the scale back first, so a spring that was cut
    // short does not affect the next, and it uses unscaled time so that a slowed or stopped game
    // clock does not hold it up.
    void OnEnable() override {
        SceneObject& object = Object();
        object.local.scale = glm::vec3(0.6f);
        StartTween(Animate(object, object.local.scale, glm::vec3(1), PANEL_SECONDS)
                       .SetEase(Ease::OutBack)
                       .SetTimeBase(TimeBase::Unscaled));
    }
};

// A corner button on a stand of its own, so that it springs from its middle.
Node OnStand(const Node& button, glm::vec2 corner) {
    // The button starts inactive, while the stand keeps its place and size in the corner.
    // Activating the button is what sets off the spring.
    return InCorner(Group({button.Pin(CENTER).With<SpringsUp>().Inactive()}).Size(BUTTON_SIZE, BUTTON_SIZE),
                    corner);
}

Node Badge(Tone tone, Node face) {
    constexpr float SIZE = 36;
    // The positive offset from the top right corner lets the badge stick out beyond its button.
    return Surface(tone, SIZE / 2)
        .Size(SIZE, SIZE)
        .Pin(TOP_RIGHT, glm::vec2(SPACE))
        .Holding({std::move(face)});
}

Node HelpButton(GameUIManager& screen) {
    return RoundButton("idea")
        .Part("Icon", Node().Tint(GOLD))
        .OnClick(screen, &GameUIManager::OnBtnHelpMoveClicked)
        .With<ButtonConsumeItem>([](ButtonConsumeItem& help) {
            const Sounds& sounds = Runtime::Current().Shared<Sounds>();
            help.audioActivate = sounds.hint;
            help.audioInactivate = sounds.refusal;
            // The round button must already have its SoundPlayer at this point, so this step has
            // to follow the making of the button.
            help.SoundPlayer = &help.Object().Get<SoundPlayer>();
            help.SoundPlayer->clip = nullptr;  // Those two take the place of a button's tick.

            const Node count = Literal("0", BODY_SIZE).Tint(PAPER).Into(help.txtItemCount);
            // AddTo creates the badge under the button straight away and gives back its object,
            // whose address is kept. The count's handle is filled in the same step.
            help.groupItemCount = &Badge(Tone::Cinnabar, count).AddTo(help.Object());
            // Sits on the same corner as the count, and so starts inactive.
            help.iconRewardAd = &Badge(Tone::Paper, Icon("video", 24).Tint(CINNABAR).Pin(CENTER))
                                     .Inactive()
                                     .AddTo(help.Object());
        })
        .Into(screen.btnHelpMove);
}

// The fold-out does not open itself. Its animator goes to CameraSubButtonsAnimator, and the camera
// button in the corner merely calls OnBtnCameraClicked, which leaves the opening and closing to
// GameUIManager.
Node CameraFoldOut(GameUIManager& screen) {
    const Node lock =
        RoundToggle("unlock", "lock").Into(screen.btnLockCamera).With<Toggle>([&screen](Toggle& toggle) {
            toggle.onValueChanged.AddListener(screen, &GameUIManager::OnBtnLockCameraClicked);
        });
    const Node buttons =
        Column({RoundButton("view").OnClick(screen, &GameUIManager::OnBtnResetCameraClicked), lock});

    return Placed(buttons, PlaceFoldOut)
        .TogglesOn(GameUIManager::Pop, screen.CameraSubButtonsAnimator, {.scale = 0.6f});
}

Node HeadsUpButtons(GameUIManager& screen) {
    // Undo and help start hidden on their stands and are handed to the screen as btnUndoMove and
    // btnHelpMove. The pause and camera buttons show whenever the group does.
    const Node undo =
        RoundButton("undo").OnClick(screen, &GameUIManager::OnBtnUndoMoveClicked).Into(screen.btnUndoMove);
    // Shrinking to its size, the group brings each button in from its own corner.
    return Group({Safe({InCorner(RoundButton("pause"), TOP_LEFT)
                            .OnClick(screen, &GameUIManager::OnBtnPauseClicked),
                        CameraFoldOut(screen),
                        InCorner(RoundButton("camera"), TOP_RIGHT)
                            .OnClick(screen, &GameUIManager::OnBtnCameraClicked),
                        OnStand(undo, BOTTOM_LEFT), OnStand(HelpButton(screen), BOTTOM_RIGHT)})})
        .TogglesOn(GameUIManager::Pop, {.scale = 1.12f})
        .Into(screen.GameButtonsParent)
        .Named("GameButtons");
}

Node ThinkingIndicator(ThinkingProgress& thinking) {
    constexpr float HEIGHT = 52, DIAL = 30;
    // The same ring is used for the sprite, the faint track and the spinner, so they cover one
    // another exactly.
    thinking.iconDeterminate = IconSprite("ring", DIAL);

    // The faint ring is the track, and the spinner turns over it. Its radial fill allows a part of
    // the ring to be drawn, and both its image and its animator go to ThinkingProgress.
    const Node dial = Group({Icon("ring", DIAL).Tint(Faded(GOLD, 0.16f)).Pin(CENTER),
                             Spinner(DIAL)
                                 .Pin(CENTER)
                                 .With<Image>([](Image& image) { image.fill = Image::Fill::Radial; })
                                 .Into(thinking.LoadingIcon)
                                 .Into(thinking.LoadingIconAnimator)})
                          .Size(DIAL, DIAL);
    const Node pill = Surface(Tone::Ink, HEIGHT / 2)
                          .With<StackLayout>([](StackLayout& row) { row.axis = Axis::Horizontal; })
                          .Holding({dial, Body("thinking").TextSize(CAPTION_SIZE).Tint(PARCHMENT)})
                          .With<Image>([](Image& image) { image.raycastTarget = true; })
                          .Spacing(SPACE)
                          .Height(HEIGHT);

    // PlaceIndicator expects a StackLayout on the pill and a Text somewhere below it, so neither
    // can be taken out of the pill without changing that function.
    return Placed(pill, PlaceIndicator).TogglesOn("Fade", thinking.PanelAnimator).Named("Thinking");
}

Node PausePopup(GameUIManager& screen) {
    constexpr glm::vec2 ABOVE_THE_BANNER(0, 3 * SPACE);
    // The icons keep to one column, whatever the lengths of the words.
    const auto choice = [](const char* icon, const char* term, Tone tone) {
        // Part reaches the child named "Icon" inside the finished button, so its name has to match
        // the one that IconButton gives it.
        return IconButton(icon, term, tone).Part("Icon", Node().Pin(LEFT, {MARGIN, 0}));
    };
    // The title and the icon and label of the first choice are handed to the screen, which can
    // then change them. The other two choices keep the words they have here.
    return Card({Crest("棋"), Title("paused").Into(screen.txtPauseTitle), Rule().Height(3 * SPACE),
                 choice("play", "resume", Tone::Cinnabar)
                     .Part("Icon", Node().Into(screen.imgBtnResumeIcon))
                     .Part("Label", Node().Into(screen.txtBtnResumeTitle))
                     .OnClick(screen, &GameUIManager::OnBtnResumeClicked),
                 choice("restart", "restart", Tone::Paper)
                     .OnClick(screen, &GameUIManager::OnBtnRestartClicked),
                 choice("home", "exit", Tone::Paper).OnClick(screen, &GameUIManager::OnBtnExitClicked)})
        .Pin(CENTER, ABOVE_THE_BANNER)
        .TogglesOn(GameUIManager::Fade, screen.PausePopupAnimator)
        .Named("PausePopup");
}

// Opens by itself, and begins to close at either answer.
void DressConfirmation(SceneObject& object) {
    constexpr float CLOSE_SECONDS = 0.1f;
    auto& popup = object.Add<PopupConfirm>();
    // Makes one of the two buttons. The label is taken by reference because the popup's own handle
    // is filled, and this happens when the card is applied to the object below.
    const auto answer = [&popup](const char* term, Tone tone, Handle<Text>& label,
                                 void (PopupConfirm::*click)()) {
        return TextButton(term, tone).Flex().Into(label).OnClick(popup, click);
    };
    // The trailing call applies the card to the object at once, so the pose and the animator that
    // follow work on a finished card.
    Card({Label("msg_quit_confirm").Into(popup.txtMessage), Rule().Height(3 * SPACE),
          Row({answer("no", Tone::Paper, popup.txtBtnNo, &PopupConfirm::OnBtnNoClicked),
               answer("yes", Tone::Cinnabar, popup.txtBtnYes, &PopupConfirm::OnBtnYesClicked)})})
        .Named("Confirmation")(object);

    const auto pose = PanelPose(object, ZOOM_IN);
    auto& group = object.Get<CanvasGroup>();
    // It opens under the pointer, where a double click would answer it unseen.
    const auto open = [pose, &group](float t) {
        pose(t);
        group.interactable = t >= 1;
    };
    // Puts the card in its first pose now, so that it is neither seen open nor able to be answered
    // before the animator's first step.
    open(0);
    // The names of the states come from PopupConfirm, so that it can play them. Closing runs the
    // same pose backwards: at t = 0.25 it stands where opening stood at 0.75, though it takes just
    // a tenth of a second.
    object.Add<Animator>()
        .AddState({std::string(PopupConfirm::SHOW_STATE), PANEL_SECONDS, open, [&popup] { popup.OnShown(); }})
        .AddState({std::string(PopupConfirm::HIDE_STATE), CLOSE_SECONDS, [pose](float t) { pose(1 - t); },
                   [&popup] { popup.OnHide(); }});
    // The popup listens to its own answers, so either one hides it, whatever other listeners do
    // with the answer.
    popup.OnBtnYesClickListener.AddListener(popup, &PopupConfirm::Hide);
    popup.OnBtnNoClickListener.AddListener(popup, &PopupConfirm::Hide);
}

}  // namespace

void AddGameScreen(SceneObject& root) {
    root.Instantiate([](SceneObject& object) {
        // Added first, as the nodes below take references to both components and fill their
        // fields.
        auto& screen = object.Add<GameUIManager>();
        auto& thinking = object.Add<ThinkingProgress>();
        object.Add<SoundPlayer>();

        screen.ThinkingProgress = &thinking;
        screen.spriteIconView = IconSprite("eye");
        // Stored as a function, not run here: the confirmation is built on the object it is given
        // when the screen asks for one.
        screen.PrefabPopupConfirm = DressConfirmation;
        // Both languages are prepared for each result, and the choice between them is left to
        // GameUIManager.
        screen.PrefabGameWinTextEn = WinBanner(U"VICTORY");
        screen.PrefabGameWinTextVi = WinBanner(U"THẮNG");
        screen.PrefabGameLoseTextEn = LossBanner(U"DEFEAT");
        screen.PrefabGameLoseTextVi = LossBanner(U"THUA");
        screen.PrefabGameDrawTextEn = DrawBanner(U"DRAW");
        screen.PrefabGameDrawTextVi = DrawBanner(U"HÒA");

        // Listed from back to front: the backdrop lies over the indicator and the buttons, and the
        // pause popup over the backdrop. The empty group comes last, so popups placed in it appear
        // above the rest. The backdrop is not wrapped in Safe and so is not held to the safe area.
        ScreenCanvas(
            SCREEN_ORDER,
            {Safe({ThinkingIndicator(thinking)}), HeadsUpButtons(screen),
             Backdrop().TogglesOn(GameUIManager::Fade, FADE_IN).Into(screen.DarkBlur).Named("Backdrop"),
             Safe({PausePopup(screen)}), Group().Into(screen.CanvasPopup)})
            .Named("GameScreen")(object);
    });
}

}  // namespace Content
