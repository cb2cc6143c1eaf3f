// What the game knows of the process and the screen it runs on, and what it asks of them. The host fills
// these in and listens to them; a test does the same by hand.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/files.h"
#include "base/maths.h"
#include "platform/scene/event.h"

namespace Platform {

enum class DevicePlatform { Linux, Android, IPhone, MacPlayer, MacEditor };

struct Application {
    DevicePlatform platform = DevicePlatform::Linux;
    bool isDebugBuild = false;
    std::string version;
    std::filesystem::path assetFolder;
    // The user's own: saves, logs, reports. Everything the run writes there goes through this one folder.
    Base::Folder dataFolder;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;

    int targetFrameRate = -1;  // -1 leaves the rate to the display.
    bool analyticsDebugMode = false;
    bool quitRequested = false;

    Event<const std::string&> OnOpenUrl;
    Event<const std::string&> OnException;  // With the text of an exception that reached the platform.
};

// In pixels.
struct Screen {
    glm::vec2 size{1280, 720};
    glm::vec2 insetMin{0};  // What notches and system bars cover at the left and the bottom,
    glm::vec2 insetMax{0};  // and at the right and the top.

    Base::Rect SafeArea() const { return {insetMin, size - insetMax}; }
    // As a minimised window may report for a frame; nothing can be measured against it then.
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    float Aspect() const { return size.x / size.y; }
};

}  // namespace Platform
