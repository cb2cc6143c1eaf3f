/*
 * Checks the life of scene objects and of what hangs on them: components, loads, routines, tweens
 * and events. A Witness writes each of its callbacks into the fixture's trace, and a test compares
 * the trace as a whole, so both the calls and their order count. Take hands the trace over and
 * empties it, which lets a test look at one stretch of frames at a time.
 */
#include <gmock/gmock.h>

#include "harness/runtime_test.h"

namespace {

using namespace Platform;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Trace& trace) : trace(trace) {}
    bool throwsInUpdate = false;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        if (throwsInUpdate) throw std::runtime_error("broken update");
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) const { trace.push_back(Object().name + " " + what); }

    Trace& trace;
};

class SceneTest : public Testing::RuntimeTest {
protected:
    ~SceneTest() override { runtime.reset(); }  // The witnesses still write as they go.
    Trace Take() { return std::exchange(trace, {}); }

    // A member of the derived fixture dies before the base class's runtime does, so the destructor
    // must reset the runtime first, while this can still be written to.
    Trace trace;
};

TEST_F(SceneTest, ComponentsAllWakeBeforeAnyStartsAndInactiveOnesWait) {
    SceneObject& group = Spawn([&](SceneObject& object) {
        object.AddChild("a").Add<Witness>(trace);
        object.AddChild("b").Add<Witness>(trace);
        SceneObject& late = object.AddChild("late");
        late.Add<Witness>(trace);
        // This comes after the Add, yet the component must not wake: nothing wakes while the
        // function passed to Spawn is still building.
        late.SetActive(false);
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start",
                                    "a update", "b update"));

    // Switching an object off or on calls its components at once, but Destroy waits for the end of
    // the frame, so b still gets an update before its disable and destroy.
    group.Children()[0]->SetActive(false);
    group.Children()[1]->Destroy();
    group.Children()[2]->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable", "late awake", "late enable", "late start", "b update",
                                    "late update", "b disable", "b destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCall) {
    Root().AddChild("a").Add<Witness>(trace).throwsInUpdate = true;
    Root().AddChild("b").Add<Witness>(trace);
    Step();
    EXPECT_EQ(Take().back(), "b update");
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("broken update"));
}

TEST_F(SceneTest, AHeldLoadWaitsAtNineTenthsAndSparesKeptObjects) {
    runtime->scenes.Register("Next", [](SceneObject& root) { root.AddChild("new"); });
    const Handle<SceneObject> old = &Root().AddChild("old");
    // The call is made on a child, not on the top object, and the child must still be found under
    // the root after the load.
    Root().AddChild("kept").AddChild("inner").KeepAcrossLoads();

    EXPECT_EQ(runtime->scenes.LoadAsync("Unknown"), nullptr);
    const auto load = runtime->scenes.LoadAsync("Next");
    load->allowSceneActivation = false;
    Run(1);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->SetActive(true), std::logic_error);
    EXPECT_TRUE(Root().FindNamed("inner") && Root().FindNamed("new"));
}

// From the parent the child is 4, 2, 0 away. Halved for the scale and turned back by 90 degrees
// about y, that is 0, 1, 2.
TEST_F(SceneTest, WorldPlaceFollowsTheParents) {
    SceneObject& parent = Root().AddChild();
    parent.local = {{1, 0, 0}, Base::FromEuler({0, 90, 0}), glm::vec3(2)};
    SceneObject& child = parent.AddChild();
    child.SetWorldPosition({5, 2, 0});
    EXPECT_LT(glm::distance(child.local.position, {0, 1, 2}), 1e-5f);

    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many angles describe one
    // rotation. The conversion has to settle on a roll of 0.
    for (const glm::vec3 angles : {glm::vec3(30, -140, 10), glm::vec3(90, 45, 0)}) {
        child.SetWorldRotation(Base::FromEuler(angles));
        EXPECT_LT(glm::distance(Base::ToEuler(child.WorldRotation()), angles), 0.01f);
    }
}

// A routine outlives the expression that made it, so it takes a pointer and values. A reference to
// a temporary string would dangle after the first wait.
Routine Note(Trace* trace, std::string text, Wait wait) {
    co_await wait;
    if (text == "throw") throw std::runtime_error("broken routine");
    trace->push_back(text);
}

Routine Story(Trace* trace) {
    trace->push_back("begun");
    co_await Note(trace, "frame", NEXT_FRAME);
    co_await Routine();
    co_await Note(trace, "second", Seconds(1));
    co_await Note(trace, "throw", NEXT_FRAME);
    trace->push_back("unreachable");
}

// The wait for a frame ends even while time is frozen, but the second counts scaled time only. So
// five frozen seconds bring no more than the first note, and the next one comes in the last frame
// of a full second.
TEST_F(SceneTest, RoutinesNestWaitOnScaledTimeAndPassExceptionsUp) {
    const RoutineHandle story = runtime->routines.Start(*runtime, Story(&trace));
    EXPECT_THAT(Take(), ElementsAre("begun"));

    runtime->clock.timeScale = 0;
    Run(5);
    runtime->clock.timeScale = 1;
    Run(1 - FRAME);
    EXPECT_THAT(Take(), ElementsAre("frame"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("second"));

    Run(1);
    EXPECT_FALSE(story.IsRunning());
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_THAT(std::exchange(exceptions, {}), ElementsAre("broken routine"));
}

// Destroys its object from within a routine, a tween and an event, and leaves each with more to do.
class SelfDestructor : public Component {
public:
    int touches = 0;
    Event<> event;

    Routine Go() {
        // A shared_ptr made with a deleter calls it even for a null pointer, so this runs when the
        // routine's frame is destroyed. It writes to the component, which must therefore outlive
        // the frame.
        const std::shared_ptr<void> onExit(nullptr, [this](void*) { ++touches; });
        event.AddListener(*this, [this] { Object().Destroy(); });
        event.AddListener(*this, [this] { ++touches; });
        StartTween(Sequence()
                       .AppendCallback([this] { event.Raise(); })
                       .Append(Animate(Object(), Object().local.position.x, 1, 1)));
        DelayedCall(0.5f, [] { ADD_FAILURE(); });
        Object().Destroy();
        for (;; ++touches) co_await NEXT_FRAME;
    }
};

TEST_F(SceneTest, WhatIsBoundToAnObjectEndsWithIt) {
    const Handle<SelfDestructor> component = &Root().AddChild().AddChild().Add<SelfDestructor>();
    Event<> outside;
    outside.AddListener(*component, [] { ADD_FAILURE(); });
    // The runtime starts this tween, but Animate is given the object whose scale it writes, so the
    // tween has to end with that object.
    runtime->tweens.Start(*runtime, Animate(component->Object(), component->Object().local.scale.x, 2, 1));
    const RoutineHandle routine = component->StartRoutine(component->Go());
    component->Object().Parent()->Destroy();
    Run(1);
    outside.Raise();
    EXPECT_FALSE(component);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(Root().Children().empty());
}

// The first listener adds another, cancels the second and deletes the event while Raise is going
// through them. The added and the cancelled one must stay silent, and the third must still get its
// 7 although the event is gone.
TEST_F(SceneTest, AnEventSurvivesItsListenersChangingOrDeletingIt) {
    auto event = std::make_unique<Event<int>>();
    Scope cancelled;
    event->AddListener(*runtime, [&](int) {
        event->AddListener(*runtime, [&](int) { trace.push_back("added"); });
        cancelled.Cancel();
        event.reset();
    });
    event->AddListener(cancelled, [&](int) { trace.push_back("cancelled"); });
    event->AddListener(*runtime, [&](int value) { trace.push_back(std::to_string(value)); });
    event->Raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

}  // namespace
