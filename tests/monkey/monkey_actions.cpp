/*
 * Turns random numbers into mouse, finger and window input, one action at a time. Act draws an
 * action by weight, and the actions write to the shared hand or the screen and then let time pass
 * in uneven steps. Random points, buttons and moves mostly end in Poke, which presses, steps,
 * releases and steps again. Since every choice is drawn from the one generator, adding, dropping
 * or reordering a draw changes what a seed plays.
 */
#include "monkey/monkey.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace Testing {

using namespace Platform;

void Monkey::Act() {
    struct Choice {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Choice CHOICES[] = {
        {26, &Monkey::PressAnyButton}, {30, &Monkey::MakeLegalMove}, {6, &Monkey::PokeSquare},
        {4, &Monkey::PokeAnywhere},    {3, &Monkey::DragMouse},      {4, &Monkey::DragFingers},
        {1, &Monkey::Resize},          {26, &Monkey::Idle},
    };
    // The weights add up to 100, so a roll from 0 to 99 finds an entry. A roll of 27 drops to 1
    // after the first and to -29 after the second, which makes a legal move.
    int roll = random.Range(0, 100);
    for (const Choice& choice : CHOICES) {
        if ((roll -= choice.weight) < 0) return (this->*choice.act)();
    }
}

void Monkey::UnevenStep() {
    constexpr float FRAME_TIMES[] = {0, 0.001f, FRAME, FRAME, 2 * FRAME, 0.05f, 0.1f, 0.1f, 0.25f, 0.33f};
    Step(random.Pick(FRAME_TIMES));
}

glm::vec2 Monkey::AnyPoint() {
    // Two declarations fix the order of the draws; as arguments of one call they could be
    // evaluated in either order and a seed would not repeat everywhere.
    const float x = random.Value(), y = random.Value();
    return glm::vec2(x, y) * runtime->screen.size;
}

// By mouse or by finger, and the world may move on between the press and the release.
void Monkey::Poke(glm::vec2 at) {
    if (random.Chance(0.5f)) {
        hand.mousePosition = at;
        hand.SetHeld(Key::MouseLeft, true);
    } else {
        hand.fingers = {{.id = random.Range(0, 3), .position = at}};
    }
    UnevenStep();
    // Lets go of both kinds of input, whichever was used, so nothing stays held for the next
    // action.
    hand.keys.reset();
    hand.fingers.clear();
    UnevenStep();
}

// Any that is on the screen, even one that is covered or on its way out.
void Monkey::PressAnyButton() {
    std::vector<glm::vec2> targets;
    for (const Interface::Element& element : runtime->ui.Elements()) {
        if (!element.rect || !element.rect->Object().Find<PointerHandler>()) continue;
        const std::string& name = element.rect->Object().name;
        const bool cutsGameShort = name == "exit" || name == "restart" || name == "pause";
        // These three get in less than a third of the time, so that games last long enough to get
        // somewhere.
        if (!cutsGameShort || random.Chance(0.3f)) targets.push_back(element.bounds.Center());
    }
    if (targets.empty()) return UnevenStep();
    const glm::vec2 target = random.Pick(targets);
    // The point is chosen once, so a repeat hits whatever lies there by then.
    do Poke(target);
    while (random.Chance(0.2f));
}

// Whether or not it is the player's turn.
void Monkey::MakeLegalMove() {
    if (!IsInGame()) return PressAnyButton();
    const std::vector<std::string> moves = LegalMoves();
    if (moves.empty()) return Idle();
    const std::string move = random.Pick(moves);
    Poke(ScreenPoint(move.substr(0, 2)));
    // The first poke lets time pass: the game may be gone, and the second point is worked out
    // afresh. For "h2e2" the pokes go to h2 and e2.
    if (IsInGame()) Poke(ScreenPoint(move.substr(2)));
}

void Monkey::PokeSquare() {
    Poke(IsInGame() ? ScreenPoint(random.Pick(Sanqo::Core::ALL_SQUARES).Notation()) : AnyPoint());
}

void Monkey::PokeAnywhere() {
    Poke(AnyPoint());
}

void Monkey::DragMouse() {
    const glm::vec2 from = AnyPoint(), to = AnyPoint();
    hand.wheel = static_cast<float>(random.Range(-8, 9));
    const Key button = random.Chance(0.7f) ? Key::MouseRight : Key::MouseLeft;
    Drag(from, to, button, random.Range(1, 5));
}

// One finger drags and more pinch. The system may take one away.
void Monkey::DragFingers() {
    for (int fingers = random.Range(1, 4); fingers > 0; --fingers) {
        hand.fingers.push_back({.id = fingers, .position = AnyPoint()});
        UnevenStep();
    }
    for (int frames = random.Range(1, 5); frames > 0; --frames) {
        // Each finger goes three tenths of the way to a new point: from 100 towards 500 it gets to
        // 220.
        for (InputFrame::Finger& finger : hand.fingers)
            finger.position = glm::mix(finger.position, AnyPoint(), 0.3f);
        // At least one finger was put down above, so there is a front one. It can be canceled in
        // the last frame alone, just before the rest lift.
        hand.fingers.front().canceled = frames == 1 && random.Chance(0.2f);
        UnevenStep();
    }
    hand.fingers.clear();
    UnevenStep();
}

void Monkey::Resize() {
    constexpr glm::vec2 SIZES[] = {{1280, 720}, {1024, 768}, {2340, 1080}, {720, 1280}, {320, 240}};
    runtime->screen.size = random.Pick(SIZES);
    runtime->screen.insetMin.x = random.Chance(0.3f) ? 40 : 0;
    UnevenStep();
}

void Monkey::Idle() {
    for (int frames = random.Range(1, 16); frames > 0; --frames) UnevenStep();
}

}  // namespace Testing
