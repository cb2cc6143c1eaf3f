// A private X display for the real executable, with a mouse to click it and an eye on its pixels.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Testing {

// A shell command that runs, with its output going to a file, until it ends or this is destroyed. Given
// `standardError`, a descriptor of this process's, the command's standard error is that one, shared with
// this process, and the file has only its standard output.
class Process {
public:
    Process(const std::string& command, std::filesystem::path outputFile, int standardError = -1);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string Output() const;
    bool Logs(std::string_view text) const { return Output().find(text) != std::string::npos; }

    // The command's own, since the shell gives way to it.
    pid_t Id() const { return id; }
    // The status that waitpid tells once the process has ended, or nothing when it is still running after
    // `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    std::filesystem::path outputFile;
    pid_t id = 0;
    bool ended = false;
};

// The processes of a session, or the children of a process, that have not ended, zombies being left out.
std::vector<pid_t> LiveProcessesOfSession(pid_t session);
std::vector<pid_t> LiveChildrenOf(pid_t parent);

// Polls in real time. The limit is generous, being only there to end a test that has failed.
[[nodiscard]] bool Eventually(const std::function<bool()>& holds);

// Points are pixels from the bottom left corner.
class Desktop {
public:
    Desktop(std::filesystem::path folder, glm::ivec2 size);

    enum class Session { Shared, OwnOne };

    // The game in English, filling the display, with its saves in the desktop's folder and its whole log as
    // its output. The consent form has been answered. In a session of its own, its process group is its own
    // too, as that of a command that a terminal has in the foreground. The variables of `environment`, such
    // as "LANGUAGE=vi", override these; it may begin with env's own options, such as "-u SANQO_VERBOSE".
    // Given `standardError`, that is the game's standard error (see Process).
    Process StartGame(const std::string& options = {}, Session session = Session::Shared,
                      const std::string& environment = {}, int standardError = -1) const;
    void Click(glm::ivec2 point) const;
    bool Shows(Base::Color color, glm::ivec2 point) const;
    // The windows that bear the title, as the server's numbers for them.
    std::vector<std::string> WindowsNamed(std::string_view title) const;
    // With the pointer over the window, which gives it the keyboard.
    void PressKey(const std::string& window, std::string_view key) const;

private:
    std::filesystem::path folder;
    glm::ivec2 size;
    Process server;
    std::string display;
};

}  // namespace Testing
