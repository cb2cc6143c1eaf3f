/*
 * Turns steps of text into simulated frames, clicks and picture files. Do picks the action for a
 * step; waiting and clicking both advance the runtime through Wait, in frames of fixed length and
 * with the same input state. The view and focus are only remembered, and take effect when Shoot
 * places the camera. Steps that need a camera must follow one that loads a scene with a camera.
 * Input that cannot be understood ends in std::invalid_argument.
 */
#include "script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "app/launch.h"
#include "platform/render/camera.h"
#include "platform/render/capture.h"
#include "platform/ui/rect_transform.h"

namespace Snapshot {
namespace {

using namespace Platform;

// A fixed length makes a wait the same number of frames on a slow machine as on a fast one.
constexpr float FRAME = 1.0f / 60;

glm::vec3 ParseVector(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Camera& MainCamera() {
    if (Camera* camera = Camera::Main()) return *camera;
    throw std::invalid_argument("the scene has no camera");
}

// "Pause/Resume" is a Resume anywhere under a Pause.
bool Matches(const SceneObject& object, std::string_view path) {
    // Splits at the last slash, so the object's own name is checked first and the rest is left to
    // the objects above it.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    // Tries the ancestors one after another, not just the parent: "A/C" also finds a C under a B
    // under an A.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void PrintTree(const SceneObject& object, int levels, int indent = 0) {
    for (const auto& child : object.Children()) {
        // An inactive object hides all that is under it. One without a name prints nothing but
        // still uses up a level and an indent.
        if (!child->IsActive() || levels <= 0) continue;
        if (!child->name.empty()) fmt::print("{:{}}{}\n", "", indent, child->name);
        PrintTree(*child, levels - 1, indent + 2);
    }
}

}  // namespace

std::vector<float> ParseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers(count);
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [stop, error] = std::from_chars(next, end, numbers[i]);
        const bool isLast = i + 1 == count;
        // After the last number the text must end, and after the others a comma must follow: for a
        // count of 2, "1,2" passes while "1,2,3" and "1, 2" fail. The test for the end comes
        // before *stop, so nothing is read past the text.
        if (error != std::errc() || (isLast ? stop != end : stop == end || *stop != ',')) {
            throw std::invalid_argument(fmt::format("expected {} number(s), not \"{}\"", count, text));
        }
        if (!isLast) next = stop + 1;
    }
    return numbers;
}

void Script::Do(std::string_view step, std::string_view argument) {
    if (step == "scene") {
        App::LoadScene(runtime, argument);
        // One frame runs at once, so that the next step meets a scene that has been stepped.
        Wait(FRAME);
    } else if (step == "wait") {
        Wait(ParseNumbers(argument, 1)[0]);
    } else if (step == "click") {
        Click(Locate(argument));
    } else if (step == "view") {
        view = ParseVector(argument);
    } else if (step == "focus") {
        focus = ParseVector(argument);
    } else if (step == "fov") {
        MainCamera().fieldOfView = ParseNumbers(argument, 1)[0];
    } else if (step == "shot" || step == "bare") {
        Shoot(argument, step == "shot");
    } else if (step == "tree") {
        PrintTree(runtime.scene.Root(), Base::RoundToEven(ParseNumbers(argument, 1)[0]));
    } else {
        throw std::invalid_argument(fmt::format("unknown step \"{}\"; --help lists them", step));
    }
}

void Script::Wait(float seconds) {
    // 0.5 seconds make 30 frames. Rounding absorbs the error of 1/60 as a float; a wait under half
    // a frame, or a negative one, runs none.
    for (int frames = Base::RoundToEven(seconds / FRAME); frames > 0; --frames) runtime.Step(FRAME, hand);
}

void Script::Click(glm::vec2 at) {
    hand.mousePosition = at;
    // The button is down for one frame and up for the next, as the runtime sees the input only
    // when it steps. The pointer stays where it clicked.
    for (const bool held : {true, false}) {
        hand.SetHeld(Key::MouseLeft, held);
        Wait(FRAME);
    }
}

glm::vec2 Script::Locate(std::string_view target) const {
    // The number of commas tells the kinds apart: one for a pixel, more for a point of the world,
    // none for a name.
    const auto commas = std::ranges::count(target, ',');
    if (commas == 1) {
        const std::vector<float> pixel = ParseNumbers(target, 2);
        // The screen counts up from the bottom and the pictures down from the top: at a height of
        // 720, a y of 400 becomes 320.
        return {pixel[0], runtime.screen.size.y - pixel[1]};
    }
    if (commas > 1) return MainCamera().WorldToScreenPoint(ParseVector(target));

    const auto shown = runtime.ui.Elements();
    const auto topmost =
        std::find_if(shown.rbegin(), shown.rend(), [target](const Interface::Element& element) {
            return element.rect && Matches(element.rect->Object(), target);
        });
    if (topmost != shown.rend()) return topmost->bounds.Center();
    const SceneObject* object = runtime.scene.Root().FindNamed(target);
    // An object with a RectTransform belongs to the interface. The search above did not find it
    // among the shown elements, so it is refused instead of clicked blindly.
    if (!object || object->Find<RectTransform>())
        throw std::invalid_argument(fmt::format("nothing named \"{}\" is shown", target));
    return MainCamera().WorldToScreenPoint(object->WorldPosition());
}

void Script::Shoot(std::string_view file, bool withInterface) {
    // Without a view the camera stays where the scene has it. No frame runs between placing it and
    // drawing, so the scene cannot move it back.
    if (view) {
        SceneObject& eye = MainCamera().Object();
        // The view holds yaw before pitch, while FromEuler takes the pitch first.
        const glm::quat rotation = Base::FromEuler({view->y, view->x, 0});
        eye.SetWorldRotation(rotation);
        // Steps back from the focus against the line of sight: "0,90,2" puts the camera 2 above
        // the focus, looking straight down.
        eye.SetWorldPosition(focus + rotation * glm::vec3(0, 0, -view->z));
    }
    const FrameStats stats = withInterface ? host.Draw() : host.renderer.Draw({});
    (file.ends_with(".jpg") ? SaveJpeg : SavePng)(host.renderer.ReadScreen(),
                                                  std::filesystem::absolute(file));
    fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
}

}  // namespace Snapshot
