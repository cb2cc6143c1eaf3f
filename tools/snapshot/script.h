// A player without a display, who follows a list of steps and takes pictures on the way.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "platform/host/host.h"
#include "platform/input/input.h"

namespace Snapshot {

// Exactly `count` numbers with commas between them; throws std::invalid_argument otherwise.
std::vector<float> ParseNumbers(std::string_view text, std::size_t count);

class Script {
public:
    Script(Platform::Runtime& runtime, Platform::Host& host) : runtime(runtime), host(host) {}

    // Throws std::invalid_argument for a step that makes no sense.
    void Do(std::string_view step, std::string_view argument);

private:
    void Wait(float seconds);
    void Click(glm::vec2 at);
    glm::vec2 Locate(std::string_view target) const;
    void Shoot(std::string_view file, bool withInterface);

    Platform::Runtime& runtime;
    Platform::Host& host;
    Platform::InputFrame hand;
    std::optional<glm::vec3> view;  // Yaw, pitch and distance.
    glm::vec3 focus{0};
};

}  // namespace Snapshot
