/*
 * Checks how values move over time: easing and key curves on their own, then tweens, animators and
 * camera shakes that the runtime advances. Step takes one frame, of a given length where the test
 * needs exact positions, and Run lets a stretch of time pass. Setting the clock's timeScale to 0
 * separates what follows game time from what follows real time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "harness/runtime_test.h"
#include "platform/motion/animator.h"
#include "platform/motion/curve.h"
#include "platform/render/camera.h"

namespace {

using namespace Platform;
using MotionTest = Testing::RuntimeTest;

// The curves are compared at a quarter because the InOut ones pass through 0.5 at the half
// whatever their power. OutCubic, for one, gives 1 - 0.75^3 = 0.57813.
TEST(Ease, MatchesTheStandardCurves) {
    const struct {
        Ease ease;
        float atQuarter;
    } cases[] = {{Ease::Linear, 0.25f},        {Ease::InOutSine, 0.14645f}, {Ease::InQuad, 0.0625f},
                 {Ease::OutQuad, 0.4375f},     {Ease::OutCubic, 0.57813f},  {Ease::InQuart, 0.00391f},
                 {Ease::InOutQuint, 0.01563f}, {Ease::InExpo, 0.00552f},    {Ease::OutBack, 0.81741f}};
    for (const auto& [ease, atQuarter] : cases) EXPECT_NEAR(Evaluate(ease, 0.25f), atQuarter, 1e-4f);
}

// A key is time, value, slope in and slope out. A slope of 2 over half a second makes a straight
// line from 0 to 1, while slopes left at 0 ease both ends: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
TEST(Curve, FollowsItsSlopesAndHoldsItsEnds) {
    const Curve straight{{{0, 0, 2, 2}, {0.5f, 1, 2, 2}}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.1f), 0.2f);
    EXPECT_EQ(straight.Evaluate(-1), 0);
    EXPECT_EQ(straight.Evaluate(9), 1);
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.Evaluate(0.25f)), 0.15625f);
}

// The x steps run from 0 to 1 and 1 to 2 seconds, y goes up and back within the first, and z runs
// from 0.5 to 1.5. So at 0.75 x is 7.5, y is halfway back at 2 and z is 0.25. The second x step
// starts from the 10 it finds.
TEST_F(MotionTest, ASequenceLaysOutItsStepsAndEachBeginsFromWhatItFinds) {
    glm::vec3 value(0);
    std::vector<std::string> calls;
    const auto linear = [&](float& property, float to, float seconds) {
        return Animate(*runtime, property, to, seconds).SetEase(Ease::Linear);
    };
    const Tween sequence = Sequence()
                               .Append(linear(value.x, 10, 1))
                               .Join(linear(value.y, 4, 0.5f).ThereAndBack())
                               .AppendCallback([&] { calls.push_back(fmt::format("at {}", value.x)); })
                               .Append(linear(value.x, 20, 1))
                               .Insert(0.5f, linear(value.z, 1, 1))
                               .OnComplete([&] { calls.emplace_back("done"); });

    const TweenHandle running = runtime->tweens.Start(*runtime, sequence);
    Step(0.75f);
    EXPECT_EQ(value, glm::vec3(7.5f, 2, 0.25f));
    Step(0.75f);
    EXPECT_EQ(value, glm::vec3(15, 0, 1));
    Step(0.5f);
    EXPECT_FALSE(running.IsRunning());

    value = glm::vec3(0);
    runtime->tweens.Start(*runtime, sequence);
    // The callback must still see x at 10, so each step is brought to its end before the next one
    // begins.
    Step(60);  // One long frame skips nothing.
    EXPECT_EQ(value, glm::vec3(20, 0, 1));
    EXPECT_THAT(calls, testing::ElementsAre("at 10", "done", "at 10", "done"));
}

TEST_F(MotionTest, AFreezeHoldsTweensButNotDelayedCallsAndAKillCompletesNothing) {
    float value = 0;
    int called = 0;
    const TweenHandle tween =
        runtime->tweens.Start(*runtime, Animate(*runtime, value, 1, 1).OnComplete([] { ADD_FAILURE(); }));
    runtime->tweens.DelayedCall(*runtime, 2, [&] { ++called; });
    Step(0.5f);
    runtime->clock.timeScale = 0;
    Run(3);
    EXPECT_EQ(called, 1);

    runtime->clock.timeScale = 1;
    tween.Kill();
    Run(1);
    // The default ease has reached 0.75 at half time. The kill leaves the value there instead of
    // taking it to 1.
    EXPECT_EQ(value, 0.75f);
}

TEST_F(MotionTest, ASequenceGoesNoFurtherThanTheStepThatKillsItOrItsOwner) {
    Scope scope;
    TweenHandle running;
    // The kill goes first, since it leaves the scope uncancelled for the second pass. One frame of
    // 60 seconds would carry the whole sequence through if nothing checked after the callback.
    for (const Action& drop : {Action([&] { running.Kill(); }), Action([&] { scope.Cancel(); })}) {
        float value = 0;
        running = runtime->tweens.Start(scope, Sequence()
                                                   .Append(Animate(*runtime, value, 1, 1))
                                                   .AppendCallback(drop)
                                                   .Append(Animate(*runtime, value, 2, 1))
                                                   .OnComplete([] { ADD_FAILURE(); }));
        Step(60);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(MotionTest, AToggleTurnsRoundInMidFlightWhileTimeIsFrozen) {
    float shown = -1;
    auto& animator = Root().AddChild().Add<Animator>().MakeToggle("Fade", 1, [&](float t) { shown = t; });
    runtime->clock.timeScale = 0;
    EXPECT_EQ(shown, 0);

    // No state answers to this trigger, and it has to pass without effect.
    animator.SetTrigger("Pop");
    animator.SetTrigger("Fade");
    EXPECT_TRUE(animator.IsInState("In"));
    Step(0.75f);
    // Turning round starts from the 0.75 reached, so a quarter of a second later the value is 0.5.
    animator.SetTrigger("Fade");
    Step(0.25f);
    EXPECT_EQ(shown, 0.5f);
    Run(1);
    EXPECT_EQ(shown, 0);
}

TEST_F(MotionTest, AClipRaisesItsEndOnceAndMayMoveOnFromThere) {
    int ends = 0;
    auto& animator = Root().AddChild().Add<Animator>();
    const auto onEnd = [&] {
        ++ends;
        animator.SetTrigger("ToNormal");
    };
    animator.AddState({"Normal"})
        .AddState({"Press", 0.5f, {}, onEnd})
        .AddTransition("Press", "ToNormal", "Normal");
    animator.Play("Press");
    Run(0.4f);
    EXPECT_EQ(ends, 0);
    Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animator.IsInState("Normal"));
}

TEST_F(MotionTest, OverlappingShakesLeaveTheCameraWhereItWasSent) {
    auto& camera = Root().AddChild().Add<Camera>();
    camera.Shake(0.4f, {1, 1, 0}, 5);
    Run(0.1f);
    EXPECT_NE(camera.EyePosition(), glm::vec3(0));
    camera.Shake(0.4f, {1, 1, 0}, 5);
    // The camera is moved in the middle of both shakes. A shake that put back the position it had
    // started from would undo the move, so its offset has to stay apart from local.position.
    camera.Object().local.position = {1, 2, 3};
    Run(0.4f);
    EXPECT_EQ(camera.EyePosition(), glm::vec3(1, 2, 3));
}

}  // namespace
