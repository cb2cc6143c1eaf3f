/*
 * Runs the real game on a virtual X server and works it from outside, with shell commands aimed at
 * that server's display. Desktop starts Xvfb as a Process and learns the display's number from its
 * output; StartGame then returns the game as another Process, which ends its child when it is
 * destroyed. The free functions find live processes through /proc. Points count y from the bottom
 * while X counts from the top, so Click and Shows both turn it over.
 */
#include "desktop.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "platform/storage/stores.h"

namespace Testing {

using namespace std::chrono_literals;

Process::Process(const std::string& command, std::filesystem::path file, int standardError)
    : outputFile(std::move(file)) {
    std::filesystem::remove(outputFile);  // An earlier process's output must not pass for this one's.
    // The shell takes the descriptor as its number 3, which it can name.
    constexpr int LENT = 3;
    // The second exec replaces the shell, so that `id` is the command's own and signals reach it
    // directly. A lent descriptor becomes its standard error and number 3 is closed, so that no
    // spare copy keeps a pipe open.
    std::string script = fmt::format("exec >'{}' 2>&1; exec {}{}", outputFile.string(), command,
                                     standardError < 0 ? "" : fmt::format(" 2>&{} {}>&-", LENT, LENT));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (standardError >= 0) posix_spawn_file_actions_adddup2(&actions, standardError, LENT);
    std::string shell = "sh", option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), script.data(), nullptr};
    // As from a terminal's foreground, whatever a background start made this process ignore.
    posix_spawnattr_t attributes;
    sigset_t ending;
    sigemptyset(&ending);
    // A signal that is ignored stays ignored across exec, so the child gets the default action
    // back for these three.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, signal);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int failure = posix_spawnp(&id, "sh", &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // This tells only that the shell could not start. A command that the shell cannot find shows
    // later, as exit status 127 from Wait.
    if (failure != 0) throw std::runtime_error("cannot start " + command);
}

// One that does not end at SIGTERM has failed its test, which must still end.
Process::~Process() {
    if (ended) return;  // Its number may be another's by now.
    kill(id, SIGTERM);
    if (Wait(10s)) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

// Gives the raw status of waitpid, to be read with WIFEXITED and its kin, or nothing if the
// process still runs at the limit. Success also reaps the child, so a second call would find no
// such child and wait out its whole limit.
std::optional<int> Process::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) {
            ended = true;
            return status;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
}

namespace {

struct Entry {
    pid_t id = 0, parent = 0, session = 0;
};

// A process may end between the listing and the reading; its stat then gives no line and it is
// passed over. Zombies are left out, as they have ended and only wait to be reaped.
std::vector<Entry> LiveProcesses() {
    std::vector<Entry> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "PID (NAME) STATE PPID PGRP SESSION ...", where the name may hold anything, brackets too.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0, group = 0, session = 0;
        if (fields >> state >> parent >> group >> session && state != 'Z')
            found.push_back({std::stoi(name), parent, session});
    }
    return found;
}

}  // namespace

// A session bears the number of the process that began it, so for a game started with
// Session::OwnOne this takes the game's own id.
std::vector<pid_t> LiveProcessesOfSession(pid_t session) {
    std::vector<pid_t> found;
    for (const Entry& process : LiveProcesses()) {
        if (process.session == session) found.push_back(process.id);
    }
    return found;
}

// Finds direct children only; a grandchild, or a child whose parent has ended, is listed under
// another parent.
std::vector<pid_t> LiveChildrenOf(pid_t parent) {
    std::vector<pid_t> found;
    for (const Entry& process : LiveProcesses()) {
        if (process.parent == parent) found.push_back(process.id);
    }
    return found;
}

// Empty until the shell has made the file, so it can be polled from the start; the last line may
// still be incomplete.
std::string Process::Output() const {
    return exists(outputFile) ? Base::ReadFile(outputFile) : "";
}

// Tests before it sleeps, so a condition that already holds costs no wait. It returns false after
// two minutes and leaves the failure to the caller.
bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// With -displayfd 1 the server picks a free display and writes its number to standard output, here
// the file "display"; its messages are dropped so that the number stands alone. The -fbdir option
// makes the screen file that Shows reads.
Desktop::Desktop(std::filesystem::path path, glm::ivec2 size)
    : folder(std::move(path)),
      size(size),
      server(
          fmt::format(
              "Xvfb -displayfd 1 -noreset -nolisten tcp -nocursor -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null",
              size.x, size.y, folder.string()),
          folder / "display") {
    // Waiting for the line's end keeps a half-written number from being taken: "1" could be the
    // start of "12".
    if (!Eventually([this] { return server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start");
    }
    display = fmt::format(":{}", std::stoi(server.Output()));
}

Process Desktop::StartGame(const std::string& options, Session session, const std::string& environment,
                           int standardError) const {
    // The answer must be on disk before the game starts and looks for it. Each start also reuses
    // one log file, so a second game's output replaces the first's.
    Platform::Preferences saved(Base::Folder(folder / "sanqo"), "preferences.json");
    saved.SetString("consent_answer", "declined");
    saved.Save();
    // The shell that starts it leads no group, so setsid gives way to the game rather than forking it.
    // The second env takes `environment`'s options, which must come before its variables.
    return {fmt::format("{}env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' "
                        "LANGUAGE=en SANQO_VERBOSE=1 env {} '{}' --size {}x{} {}",
                        session == Session::OwnOne ? "setsid " : "", display, folder.string(), environment,
                        SANQO_EXECUTABLE, size.x, size.y, options),
            folder / "log", standardError};
}

void Desktop::Click(glm::ivec2 point) const {
    // On a screen 720 high, y 0 becomes 719, the bottom row.
    const std::string command =
        fmt::format("DISPLAY={} xdotool mousemove {} {} click 1", display, point.x, size.y - 1 - point.y);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::vector<std::string> Desktop::WindowsNamed(std::string_view title) const {
    // The names are compared whole in the shell, as xdotool's own search takes a pattern. The
    // title stands in single quotes and so must hold none.
    const std::string command = fmt::format(
        "export DISPLAY={}; for window in $(xdotool search --classname ''); do "
        "[ \"$(xdotool getwindowname $window)\" = '{}' ] && echo $window; done 2>/dev/null",
        display, title);
    std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    if (!listing) throw std::runtime_error("cannot run: " + command);
    std::vector<std::string> windows;
    std::array<char, 64> line{};
    while (std::fgets(line.data(), line.size(), listing.get())) {
        windows.emplace_back(line.data(), std::strcspn(line.data(), "\n"));
    }
    return windows;
}

// The pointer goes into the window first: no window manager is started here, and by default X
// gives keys to the window under the pointer.
void Desktop::PressKey(const std::string& window, std::string_view key) const {
    const std::string command =
        fmt::format("DISPLAY={} xdotool mousemove --window {} 5 5 key {}", display, window, key);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

bool Desktop::Shows(Base::Color color, glm::ivec2 point) const {
    // The server keeps its screen in a file: a header of big-endian words, a palette, and rows of BGRX.
    constexpr int HEADER_BYTES = 0, ROW_BYTES = 12, PALETTE_LENGTH = 19, PALETTE_ENTRY_BYTES = 12;
    std::ifstream screen(folder / "Xvfb_screen0", std::ios::binary);
    std::array<std::uint32_t, PALETTE_LENGTH + 1> header{};
    screen.read(reinterpret_cast<char*>(header.data()), sizeof header);
    // With a header of 160 bytes, 256 palette entries and rows of 5120 bytes, point (10, 719) on a
    // screen 720 high lies at 160 + 3072 + 0 + 40 = 3272.
    screen.seekg(ntohl(header[HEADER_BYTES]) + ntohl(header[PALETTE_LENGTH]) * PALETTE_ENTRY_BYTES +
                 ntohl(header[ROW_BYTES]) * (size.y - 1 - point.y) + 4 * point.x);
    std::uint32_t pixel = 0;
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    // The margin absorbs rounding to 8 bits, where one step of a channel is about 0.004.
    return glm::distance(Base::Rgb(pixel), color) < 0.01f;
}

}  // namespace Testing
