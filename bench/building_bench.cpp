// Building one scene, in a process of its own so that its peaks are its own: from the request for the scene
// to its first picture, with its opening animations over. Prints one line, `seconds threads VmHWM_kB
// idle_threads`: the time, the most threads that the process held at once, its peak of resident memory, and
// the threads that it held before the building began, those of the graphics driver among them.
// bench/compare_building runs two builds of this side by side.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <thread>

#include "app/launch.h"
#include "platform/host/host.h"

namespace {

using namespace std::chrono_literals;

// A field of /proc/self/status, such as "Threads" or "VmHWM" (in kB).
long StatusField(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::stol(line.substr(name.size() + 1));
    }
    return 0;
}

// Looks at the number of threads every millisecond, and leaves itself out of it.
class ThreadWatch {
public:
    ThreadWatch()
        : atStart(StatusField("Threads")), watch([this](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const long now = StatusField("Threads") - 1;
                  if (now > most) most = now;
                  std::this_thread::sleep_for(1ms);
              }
          }) {}

    long Most() {
        watch.request_stop();
        watch.join();
        return most;
    }

    const long atStart;

private:
    std::atomic<long> most = 0;
    std::jthread watch;
};

void Build(std::string_view scene, const std::filesystem::path& folder) {
    constexpr float FRAME = 1.0f / 60;
    constexpr int SETTLING_FRAMES = 240;
    Platform::Runtime runtime({.application = App::ThisApplication(Base::Folder(folder))});
    App::Install(runtime);
    Platform::Host host(runtime, {.offscreen = true});

    ThreadWatch threads;
    const auto start = std::chrono::steady_clock::now();
    App::LoadScene(runtime, scene);
    for (int i = 0; i < SETTLING_FRAMES; ++i) runtime.Step(FRAME);
    host.Draw();
    host.renderer.Finish();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    fmt::print("{:.3f} {} {} {}\n", seconds.count(), threads.Most(), StatusField("VmHWM"), threads.atStart);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: building_bench SCENE\n");
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("sanqo-building-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        Build(argv[1], folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "building_bench: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::filesystem::remove_all(folder);
    return status;
}
