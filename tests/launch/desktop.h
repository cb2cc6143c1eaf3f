// A private X display for the real executable, with a mouse to click it and an eye on its pixels.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/maths.h"

namespace Testing {

// A shell command that runs, with its output going to a file, until this is destroyed.
class Process {
public:
    Process(const std::string& command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string Output() const;
    bool Logs(std::string_view text) const { return Output().find(text) != std::string::npos; }

private:
    std::filesystem::path outputFile;
    pid_t id = 0;
};

// Polls in real time. The limit is generous, being only there to end a test that has failed.
[[nodiscard]] bool Eventually(const std::function<bool()>& holds);

// Points are pixels from the bottom left corner.
class Desktop {
public:
    Desktop(std::filesystem::path folder, glm::ivec2 size);

    // The game in English, filling the display, with its saves in the desktop's folder and its whole log as
    // its output. The consent form has been answered.
    Process StartGame(const std::string& options = {}) const;
    void Click(glm::ivec2 point) const;
    bool Shows(Base::Color color, glm::ivec2 point) const;

private:
    std::filesystem::path folder;
    glm::ivec2 size;
    Process server;
    std::string display;
};

}  // namespace Testing
