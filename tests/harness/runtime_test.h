// The fixture for everything that needs a running app: a Runtime on a temporary data folder, a hand to work
// the mouse and the touch screen, and a clock that moves only when told.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/runtime.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Testing {

class RuntimeTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    RuntimeTest();
    // Fails the test for any exception that reached the platform and was not taken out of `exceptions`.
    ~RuntimeTest() override;

    // Ends the run and begins a new one with `options`, on the same data folder.
    void Restart();

    Platform::SceneObject& Root() const { return runtime->scene.Root(); }
    Platform::SceneObject& Spawn(const Platform::Template& dress) const { return Root().Instantiate(dress); }

    // One frame with `hand` as its input.
    void Step(float seconds = FRAME);
    virtual void AfterStep() {}
    void Run(float seconds);
    // Steps until `done` holds; false when it still does not after `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float limit = 30);

    // Whole gestures, in screen pixels. Each steps a few frames.
    void Click(glm::vec2 at);
    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to, Platform::Key button = Platform::Key::MouseLeft, int frames = 10);

    // The interface as the last frame showed it. Controls go by the names of their objects.
    //
    // Waits until a control of that name can be reached, as a player would, and clicks its middle. Fails the
    // test when none can within `limit` seconds.
    void Press(std::string_view name, float limit = 5);
    // Whether a click on its middle would reach it now.
    bool CanPress(std::string_view name) const;
    bool IsShown(std::string_view name) const;
    std::vector<std::string> VisibleTexts() const;
    // One line for each text that does not fit or cannot be drawn, and each text or control that is outside
    // the safe area or overlaps another. What a panel in front covers does not count.
    std::vector<std::string> LayoutFaults() const;

    LogCapture log;
    TempFolder dataFolder;
    Platform::RuntimeOptions options;
    Platform::InputFrame hand;
    std::vector<std::string> exceptions;
    std::vector<std::string> sounds;  // The names of the clips played.
    std::unique_ptr<Platform::Runtime> runtime;

private:
    Platform::Owner listener;
};

}  // namespace Testing
