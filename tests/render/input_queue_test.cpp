/*
 * Pushes SDL events into the queue and checks what the input reports frame by frame. Each step
 * takes one frame from the queue and advances the input with it. Events that arrive together may
 * be spread over several frames, so that a quick press and its release are both seen. SDL counts y
 * downwards in points or fractions of the window, while the positions reported count upwards in
 * pixels.
 */
#include "platform/host/input_queue.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// A window of two pixels to the point.
class InputQueueTest : public testing::Test {
protected:
    void Button(Uint32 type, glm::ivec2 at, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        queue.Push({.button = {.type = type, .which = device, .button = button, .x = at.x, .y = at.y}});
    }
    void Move(glm::ivec2 to, glm::ivec2 by) {
        queue.Push({.motion = {.type = SDL_MOUSEMOTION, .x = to.x, .y = to.y, .xrel = by.x, .yrel = by.y}});
    }
    void Finger(Uint32 type, SDL_FingerID id, glm::vec2 at) {
        queue.Push({.tfinger = {.type = type, .fingerId = id, .x = at.x, .y = at.y}});
    }
    // The window is 100 points and 200 pixels each way. The lock is read anew at each step, so a
    // test can set it between two frames.
    void Step() { input.Advance(queue.NextFrame({{100, 100}, {200, 200}}, input.cursorLocked)); }

    InputQueue queue;
    Input input;
};

TEST_F(InputQueueTest, TwoClicksWithinOneFrameAreBothSeenWhereTheyWereMade) {
    for (const glm::ivec2 at : {glm::ivec2(10, 20), glm::ivec2(60, 90)}) {
        Move(at, {5, 5});
        Button(SDL_MOUSEBUTTONDOWN, at);
        Button(SDL_MOUSEBUTTONUP, at);
    }
    // A later move must not shift the clicks still waiting in the queue.
    Move({0, 0}, {-60, -90});

    // The point (10, 20) becomes x = 10 * 2 = 20 and y = 200 - 20 * 2 = 160.
    for (const glm::vec2 pixel : {glm::vec2(20, 160), glm::vec2(120, 20)}) {
        Step();
        EXPECT_TRUE(input.WasPointerPressed());
        EXPECT_EQ(input.PointerPosition(), pixel);
        EXPECT_EQ(input.Axis("Mouse X"), 0) << "the way to a press would jolt the camera";
        Step();
        EXPECT_TRUE(input.WasPointerReleased());
        EXPECT_EQ(input.PointerPosition(), pixel);
    }
}

TEST_F(InputQueueTest, MotionAndTheWheelAddUpForOneFrameAndALockedCursorStaysPut) {
    Button(SDL_MOUSEBUTTONDOWN, {50, 50}, SDL_BUTTON_RIGHT);
    Step();
    // Locked after the press has been taken in, so the pointer stays at (100, 100) although the
    // moves below end at (55, 40).
    input.cursorLocked = true;
    Move({52, 49}, {2, -1});
    Move({55, 40}, {3, -9});
    queue.Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1.5f}});
    Step();
    EXPECT_TRUE(input.IsPointerHeld(1));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));
    // The moves add up to 5 right and 10 up, which the axes report as 1 and 2.
    EXPECT_EQ(glm::vec2(input.Axis("Mouse X"), input.Axis("Mouse Y")), glm::vec2(1, 2));
    EXPECT_EQ(input.Wheel(), 1.5f);
    Step();
    EXPECT_EQ(input.Axis("Mouse X") + input.Wheel(), 0);
}

TEST_F(InputQueueTest, AFlickWithinOneFrameKeepsItsPhasesAndMakesNoMouseClick) {
    Finger(SDL_FINGERDOWN, 7, {0.25f, 0.25f});
    // SDL also sends touches as mouse events under this device id. They must not count as a click
    // on top of the touch.
    Button(SDL_MOUSEBUTTONDOWN, {25, 25}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERMOTION, 7, {0.75f, 0.25f});
    Finger(SDL_FINGERUP, 7, {0.75f, 0.25f});

    // A quarter of 200 pixels is 50, and three quarters are 150. The height is 200 - 50 = 150
    // throughout.
    for (const auto& [phase, x] :
         {std::pair(TouchPhase::Began, 50), {TouchPhase::Moved, 150}, {TouchPhase::Ended, 150}}) {
        Step();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].position, glm::vec2(x, 150));
        EXPECT_FALSE(input.IsHeld(Key::MouseLeft));
    }
}

TEST_F(InputQueueTest, LosingTheFocusLetsGoOfEverything) {
    queue.Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    Finger(SDL_FINGERDOWN, 1, {0.5f, 0.5f});
    queue.Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 1);
    // No key or finger is ever lifted here, so the release and the cancelling come from the loss
    // of focus.
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    // The cancelled touch stays listed for one frame, so its last phase can be read, and is then
    // dropped.
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace Platform
