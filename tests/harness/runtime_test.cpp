/*
 * Owns the Runtime under test and moves it frame by frame. The gestures set `hand` and go through
 * Step, which passes it to the Runtime; exceptions and played clips are gathered by listeners that
 * Restart attaches to each new Runtime.
 */
#include "harness/runtime_test.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Platform;

RuntimeTest::RuntimeTest() {
    options.application = {
        .version = "1.2.3", .assetFolder = SANQO_TEST_ASSETS, .dataFolder = Base::Folder(dataFolder.Path())};
    Restart();
}

RuntimeTest::~RuntimeTest() {
    // Closed first, so that exceptions raised while shutting down are counted too.
    runtime.reset();
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

void RuntimeTest::Restart() {
    // The old run must end before the new one opens the same data folder; assignment alone would
    // build the new one first.
    runtime.reset();
    runtime = std::make_unique<Runtime>(options);
    runtime->application.OnException.AddListener(
        listener, [this](const std::string& what) { exceptions.push_back(what); });
    runtime->audio.OnPlay.AddListener(
        listener, [this](const AudioClipRef& clip, float) { sounds.push_back(clip->name); });
}

void RuntimeTest::Step(float seconds) {
    runtime->Step(seconds, hand);
    // Movement and wheel count for one frame; held keys stay down.
    hand.mouseDelta = glm::vec2(0);
    hand.wheel = 0;
    AfterStep();
}

void RuntimeTest::Run(float seconds) {
    for (int frames = Base::RoundToEven(seconds / FRAME); frames > 0; --frames) Step();
}

bool RuntimeTest::RunUntil(const std::function<bool()>& done, float limit) {
    for (int frames = Base::RoundToEven(limit / FRAME); frames > 0 && !done(); --frames) Step();
    return done();
}

void RuntimeTest::Click(glm::vec2 at) {
    Drag(at, at, Key::MouseLeft, 0);
}

void RuntimeTest::Tap(glm::vec2 at) {
    hand.fingers = {{.position = at}};
    Step();
    hand.fingers.clear();
    Step();
}

void RuntimeTest::Drag(glm::vec2 from, glm::vec2 to, Key button, int frames) {
    hand.mousePosition = from;
    hand.SetHeld(button, true);
    Step();
    // With no frames, as in Click, the division is never reached.
    for (int frame = 0; frame < frames; ++frame) {
        hand.mouseDelta = (to - from) / static_cast<float>(frames);
        hand.mousePosition += hand.mouseDelta;
        Step();
    }
    hand.SetHeld(button, false);
    Step();
}

}  // namespace Testing
