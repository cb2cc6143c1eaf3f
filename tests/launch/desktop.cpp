#include "desktop.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "platform/storage/stores.h"

namespace Testing {

using namespace std::chrono_literals;

Process::Process(const std::string& command, std::filesystem::path file) : outputFile(std::move(file)) {
    std::filesystem::remove(outputFile);  // An earlier process's output must not pass for this one's.
    std::string script = fmt::format("exec >'{}' 2>&1; exec {}", outputFile.string(), command);
    std::string shell = "sh", option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), script.data(), nullptr};
    if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

Process::~Process() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

std::string Process::Output() const {
    return exists(outputFile) ? Base::ReadFile(outputFile) : "";
}

bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Desktop::Desktop(std::filesystem::path path, glm::ivec2 size)
    : folder(std::move(path)),
      size(size),
      server(
          fmt::format(
              "Xvfb -displayfd 1 -noreset -nolisten tcp -nocursor -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null",
              size.x, size.y, folder.string()),
          folder / "display") {
    if (!Eventually([this] { return server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start");
    }
    display = fmt::format(":{}", std::stoi(server.Output()));
}

Process Desktop::StartGame(const std::string& options) const {
    Platform::Preferences saved(Base::Folder(folder / "sanqo"), "preferences.json");
    saved.SetString("consent_answer", "declined");
    saved.Save();
    return {fmt::format("env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' "
                        "LANGUAGE=en SANQO_VERBOSE=1 '{}' --size {}x{} {}",
                        display, folder.string(), SANQO_EXECUTABLE, size.x, size.y, options),
            folder / "log"};
}

void Desktop::Click(glm::ivec2 point) const {
    const std::string command =
        fmt::format("DISPLAY={} xdotool mousemove {} {} click 1", display, point.x, size.y - 1 - point.y);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

bool Desktop::Shows(Base::Color color, glm::ivec2 point) const {
    // The server keeps its screen in a file: a header of big-endian words, a palette, and rows of BGRX.
    constexpr int HEADER_BYTES = 0, ROW_BYTES = 12, PALETTE_LENGTH = 19, PALETTE_ENTRY_BYTES = 12;
    std::ifstream screen(folder / "Xvfb_screen0", std::ios::binary);
    std::array<std::uint32_t, PALETTE_LENGTH + 1> header{};
    screen.read(reinterpret_cast<char*>(header.data()), sizeof header);
    screen.seekg(ntohl(header[HEADER_BYTES]) + ntohl(header[PALETTE_LENGTH]) * PALETTE_ENTRY_BYTES +
                 ntohl(header[ROW_BYTES]) * (size.y - 1 - point.y) + 4 * point.x);
    std::uint32_t pixel = 0;
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return glm::distance(Base::Rgb(pixel), color) < 0.01f;
}

}  // namespace Testing
