// The game as a player meets it, at 1280x720 on whichever driver OpenGL offers without a display.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/launch.h"
#include "content/content.h"
#include "content/environments/environments.h"
#include "game/data/game_data.h"
#include "opponent/chess_engine_behavior.h"
#include "platform/host/host.h"
#include "platform/ui/controls.h"
#include "services/local/local_consent.h"

namespace {

using namespace Platform;
using App::Data::GameData;
using benchmark::State;

constexpr float FRAME = 1.0f / 60;

struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("sanqo-bench-{}", getpid());
};

// One run of the app, for a player who has answered the consent form.
struct Launch {
    Launch() {
        runtime.preferences.SetString(Services::Local::LocalConsent::PREF_KEY, "accepted");
        App::Install(runtime);
    }

    FrameStats Frame(float seconds = FRAME) {
        runtime.Step(seconds, hand);
        const FrameStats stats = host.Draw();
        host.renderer.Finish();
        return stats;
    }

    // Leaves the scene with its opening animations over.
    void Enter(std::string_view scene) {
        constexpr int SETTLING_FRAMES = 240;
        App::LoadScene(runtime, scene);
        for (int i = 0; i < SETTLING_FRAMES; ++i) runtime.Step(FRAME);
        Frame();
    }

    // Drags the camera round, so that every frame is drawn anew and from every side.
    void Orbit() {
        constexpr float PIXELS_PER_FRAME = 12;
        hand.mousePosition = runtime.screen.size / 2.0f;
        hand.mouseDelta.x = PIXELS_PER_FRAME;
        hand.SetHeld(Key::MouseRight, true);
    }

    ScratchFolder folder;
    Runtime runtime{{.application = App::ThisApplication(Base::Folder(folder.path))}};
    Host host{runtime, {.offscreen = true}};
    InputFrame hand;
};

std::string_view EnvironmentOf(State& state) {
    const std::string_view name = Content::Environments()[state.range()].sceneName;
    state.SetLabel(std::string(name));
    return name;
}

// Game time keeps up with the wall clock, as it must for the computer's thinking to fall into the frames.
void MeasureFrames(State& state, Launch& launch) {
    FrameStats most;
    auto last = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto now = std::chrono::steady_clock::now();
        const FrameStats stats =
            launch.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    }

    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = static_cast<double>(most.triangles);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FirstFrame(State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Launch launch;
        App::LoadScene(launch.runtime, Content::FIRST_SCENE);
        launch.Frame();
        state.SetIterationTime(SecondsSince(start));
    }
}

// A long sitting. The peak is the process's own, so this must be the first of its benchmarks to draw much.
void VisitEveryScene(State& state) {
    Launch launch;
    for (auto _ : state) {
        for (const Content::Environment& environment : Content::Environments()) {
            launch.Enter(Content::FIRST_SCENE);
            launch.Enter(environment.sceneName);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMiB() {
    std::size_t pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Menu, game and back, again and again. On a software driver the resident memory includes the GPU's.
void Rounds(State& state) {
    constexpr int SETTLED_ROUND = 10;  // By then every environment has been seen twice.
    const auto environments = Content::Environments();
    Launch launch;
    int round = 0;
    for (auto _ : state) {
        launch.Enter(environments[round++ % environments.size()].sceneName);
        launch.Enter(Content::FIRST_SCENE);
        if (round != SETTLED_ROUND && round != state.max_iterations) continue;
        state.counters[fmt::format("MiB_after_{}", round)] = ResidentMiB();
        state.counters[fmt::format("recipes_after_{}", round)] =
            static_cast<double>(launch.Frame().residentRecipes);
    }
}

// From the closing of the window to the end of the run, with the longest search just begun.
void QuitWhileThinking(State& state) {
    for (auto _ : state) {
        auto launch = std::make_unique<Launch>();
        launch->runtime.Shared<GameData>().Player1 = Sanqo::Core::PlayerType::Computer;
        launch->Enter(Content::Environments().front().sceneName);
        if (!launch->runtime.scene.Root()
                 .FindInChildren<Sanqo::Engine::ChessEngineBehavior>()
                 ->IsThinking()) {
            state.SkipWithError("the computer was not thinking");
        }
        const auto start = std::chrono::steady_clock::now();
        launch.reset();
        state.SetIterationTime(SecondsSince(start));
    }
}

// From the request for the scene to its first picture, with the chess set's painting.
void BuildEnvironment(State& state) {
    Launch launch;
    for (auto _ : state) {
        App::LoadScene(launch.runtime, EnvironmentOf(state));
        launch.Frame();
    }
}

void FrameWhileOrbiting(State& state) {
    Launch launch;
    launch.Enter(EnvironmentOf(state));
    launch.Orbit();
    MeasureFrames(state, launch);
}

void FrameWhileThinking(State& state, bool orbiting) {
    Launch launch;
    auto& game = launch.runtime.Shared<GameData>();
    game.Player1 = Sanqo::Core::PlayerType::Computer;
    game.Player1ComputerLevel = game.difficulty = GameData::Difficulties::Grandmaster;
    launch.Enter(EnvironmentOf(state));
    if (orbiting) launch.Orbit();
    MeasureFrames(state, launch);
}

void FrameAtRest(State& state) {
    Launch launch;
    launch.Enter(EnvironmentOf(state));
    MeasureFrames(state, launch);
}

void Step(State& state) {
    Launch launch;
    launch.Enter(Content::Environments().front().sceneName);
    launch.Orbit();
    for (auto _ : state) launch.runtime.Step(FRAME, launch.hand);
}

void MenuFrame(State& state) {
    Launch launch;
    launch.Enter(Content::FIRST_SCENE);
    MeasureFrames(state, launch);
}

// On the panel behind that button, or at home.
void MenuStep(State& state, std::string_view button) {
    Launch launch;
    launch.Enter(Content::FIRST_SCENE);
    if (!button.empty()) launch.runtime.scene.Root().FindNamed(button)->Get<Button>().onClick.Raise();
    for (auto _ : state) launch.runtime.Step(FRAME);
}

// The CPU column counts all threads, and so tells what a machine with fewer cores will make of it.
void OnAllCores(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void InEachEnvironment(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(OnAllCores)->DenseRange(0, static_cast<int>(Content::Environments().size()) - 1);
}

BENCHMARK(FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VisitEveryScene)->Apply(OnAllCores)->Iterations(2);
BENCHMARK(Rounds)->Apply(OnAllCores)->Iterations(50);
BENCHMARK(QuitWhileThinking)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BuildEnvironment)->Apply(InEachEnvironment)->Iterations(1);
BENCHMARK(FrameWhileOrbiting)->Apply(InEachEnvironment)->Iterations(120);
BENCHMARK_CAPTURE(FrameWhileThinking, Orbiting, true)->Apply(OnAllCores)->Arg(0)->Iterations(300);
BENCHMARK_CAPTURE(FrameWhileThinking, Watching, false)->Apply(OnAllCores)->Arg(0)->Iterations(1000);
BENCHMARK(FrameAtRest)->Apply(OnAllCores)->Arg(0)->Iterations(120);
BENCHMARK(MenuFrame)->Apply(OnAllCores)->Iterations(120);
BENCHMARK(Step)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuStep, Home, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuStep, Puzzles, "home_puzzles")->Unit(benchmark::kMillisecond);

}  // namespace
