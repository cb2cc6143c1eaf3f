#include "monkey/monkey.h"

#include "content/content.h"
#include "content/environments/environments.h"
#include "content/services/service_cards.h"
#include "dark/darkchess_engine_behavior.h"

namespace Testing {
namespace {

using namespace Sanqo::Core;
using App::Data::GameData;

constexpr int ACTIONS_PER_CHECK = 40;  // On average, between two checks for a way forward.

// A few moves from a mate, a draw or a perpetual, so that games end often and at awkward moments.
constexpr std::string_view ENDINGS[] = {
    "3k5/9/9/9/9/9/9/9/R8/4K4 w",
    "3k5/9/9/9/9/9/9/5p3/4A4/4K4 w",
    "3k5/9/R8/9/9/9/9/9/7r1/4K4 w",
    "3ak4/2P6/9/9/2C6/6c2/9/9/6p2/3K1A3 w",
};

}  // namespace

void Monkey::RunSpell(std::uint64_t seed, int actions) {
    Launch(seed);
    for (int action = 0; action < actions && !HasFailure(); ++action) {
        Act();
        if (IsInGame()) CheckGame();
        if (random.Range(0, ACTIONS_PER_CHECK) == 0) CheckWayForward();
        // Left to itself it would spend its life in the menus and in the openings.
        if (random.Chance(IsInGame() ? 0.003f : 0.005f) && !Outside().IsAdShowing()) StartRandomGame();
    }
    if (!HasFailure()) return;
    fmt::print("In {}, after:\n", runtime->scenes.ActiveName());
    for (const std::string& line : recentLog) fmt::print("    {}\n", line);
}

void Monkey::Launch(std::uint64_t seed) {
    runtime.reset();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) remove_all(file);
    random = Base::Random(seed);
    hand = {};
    isGameOver = false;
    options.seed = seed;
    options.locale = random.Chance(0.5f) ? "en" : "vi";
    options.application.isDebugBuild = random.Chance(0.5f);
    // The cap on ads must not depend on how fast this machine is.
    options.application.now = [this] {
        const auto seconds = static_cast<int>(runtime->clock.Time(Platform::TimeBase::Unscaled));
        return std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::seconds(seconds);
    };
    Relaunch();

    usesOnDeviceServices = random.Chance(0.3f);
    if (usesOnDeviceServices) Content::InstallOnDeviceServices(*runtime);
    servicesArePrompt = false;
    LoadScene(Content::FIRST_SCENE);
}

void Monkey::StartRandomGame() {
    GameData& game = Choices();
    game.gameMode = static_cast<GameData::GameMode>(random.Range(0, 3));
    game.Opponent = random.Chance(0.7f) ? PlayerType::Computer : PlayerType::Human;
    game.player1Color = static_cast<PieceColor>(random.Range(0, 2));
    game.goFirstType = static_cast<GameData::GoFirstType>(random.Range(0, 3));
    game.customFen = random.Pick(ENDINGS);
    game.useFenDebug = random.Chance(0.3f);
    LoadScene(random.Pick(Content::Environments()).sceneName);
}

void Monkey::AfterStep() {
    AppTest::AfterStep();
    CheckLog();
    if (!usesOnDeviceServices) Outside().Meddle(random);
    if (!IsInGame()) {
        Choices().useFenDebug = false;  // The menus leave puzzles in customFen, which suit only Red to begin.
        return;
    }

    // Whatever the menus chose, searches stay shallow: quick, and the same on every machine.
    auto& dark = Manager().Object().Get<Darkchess::ChessEngine::DarkchessEngineBehavior>();
    dark.RedSearchDepth = dark.BlackSearchDepth = 2;
    for (const PieceColor color : {PieceColor::Red, PieceColor::Black}) Engine().SetStrength(color, 2);
}

}  // namespace Testing
