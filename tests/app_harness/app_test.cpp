/*
 * Runs the whole app inside a test and plays it by clicks. Install prepares a runtime before any
 * scene is loaded, and again after a relaunch. AfterStep then settles the services and the engine
 * searches, so that game time does not depend on how fast the machine thinks. Play turns squares
 * into screen points through the main camera and waits for the turn before each move. The
 * accessors look their objects up in the current scene on each call, so they follow a scene
 * change.
 */
#include "app_harness/app_test.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "app_harness/agreement.h"
#include "content/content.h"
#include "content/set/dimensions.h"
#include "dark/darkchess_engine_behavior.h"
#include "engine/bridge.h"
#include "opponent/chess_engine_behavior.h"

namespace Testing {

using App::Components::BoardBehavior3D;
using App::Components::PieceBehavior3D;
using App::Data::GameData;
using App::Managers::GameManager;
using Platform::Camera;
using Sanqo::Engine::EngineComponent;

void AppTest::Install() {
    // One seed in the options gives the engines the same choices on every run.
    Sanqo::Engine::FixEngineSeed(static_cast<std::uint32_t>(options.seed));
    Content::Register(*runtime);
    ScriptedServices::Install();
    Choices().difficulty = Choices().Player1ComputerLevel = GameData::Difficulties::Easy;
}

void AppTest::Relaunch() {
    // Install sets both levels back to Easy, so a test that wants others must choose them again.
    Restart();
    Install();
}

void AppTest::AfterStep() {
    // Services come first: an answer may start a search, which the wait below then covers in the
    // same frame.
    if (servicesArePrompt) Outside().DeliverAll();
    while (searchesAreInstant && IsSearching()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

bool AppTest::IsSearching() {
    // The scene's name alone would miss a reload of the same scene. The engines of the old one are
    // gone by then, and their empty handles force a new walk.
    const auto gone = [](const Platform::Handle<EngineComponent>& engine) { return !engine; };
    // Engines come with their scene, and the whole scene is too large to walk on every frame.
    if (enginesOf != runtime->scenes.ActiveName() || std::ranges::any_of(engines, gone)) {
        enginesOf = runtime->scenes.ActiveName();
        engines.clear();
        Root().ForEach<EngineComponent>([this](EngineComponent& engine) { engines.emplace_back(&engine); });
    }
    return std::ranges::any_of(engines, [](const auto& engine) { return engine->IsThinking(); });
}

void AppTest::LoadScene(std::string_view name) {
    runtime->scenes.Load(name);
    Step();
}

void AppTest::StartGame(std::string_view environment) {
    LoadScene(environment);
    Run(2);
}

void AppTest::StartGameFrom(std::string fen) {
    // The choices must be in place before StartGame loads the scene. They stay set for later games
    // of the same test.
    runtime->application.isDebugBuild = Choices().useFenDebug = true;
    Choices().customFen = std::move(fen);
    StartGame();
}

std::vector<std::string> AppTest::EventNames() const {
    std::vector<std::string> names;
    for (const ScriptedServices::LoggedEvent& event : Outside().events) names.push_back(event.name);
    return names;
}

GameManager& AppTest::Manager() const {
    return dynamic_cast<GameManager&>(*State().GameUIActions);
}

BoardBehavior3D& AppTest::Board() const {
    return Platform::Handle<Platform::SceneObject>(Root().FindNamed("Board"))->Get<BoardBehavior3D>();
}

EngineComponent& AppTest::Engine() const {
    // This follows Choices(), not the scene, so the game mode must not be changed while a game is
    // running.
    if (Choices().IsDarkChess())
        return Manager().Object().Get<Darkchess::ChessEngine::DarkchessEngineBehavior>();
    return Manager().Object().Get<Sanqo::Engine::ChessEngineBehavior>();
}

Orbit::OrbitCamera& AppTest::GameCamera() const {
    return Platform::Handle<Camera>(Camera::Main())->Object().Get<Orbit::OrbitCamera>();
}

PieceBehavior3D& AppTest::PieceOn(std::string_view square) const {
    return *Board().GetPieceComponent(square);
}

glm::vec2 AppTest::ScreenPoint(std::string_view square) const {
    const BoardBehavior3D& board = Board();
    glm::vec3 point = board.GetPieceLocalPosition(BoardBehavior3D::GetBoardPos(square));
    // On a taken square the point is raised by the height of the piece, in the board's own space
    // and so before the change to world space.
    if (board.GetPieceComponent(square)) point.y += Content::PIECE_HEIGHT * Content::PIECE_SCALE;
    return Camera::Main()->WorldToScreenPoint(board.Object().ToWorld(point));
}

void AppTest::AwaitTurn() {
    ASSERT_TRUE(RunUntil([this] { return Manager().CanStartMove(); })) << "the turn never came";
    // Without this pause the next wait could pass at once, with the camera still at rest before it
    // sets off.
    Run(0.3f);  // The camera sets off for the next player a moment later.
    ASSERT_TRUE(RunUntil([this] { return GameCamera().IsLocked() == State().cameraLock; }));
}

void AppTest::Play(std::string_view moves) {
    std::istringstream list{std::string(moves)};
    for (std::string move; list >> move;) {
        // An ASSERT leaves only the function it stands in, so a failed wait has to be passed on
        // here before anything is clicked. For "h2e2" the clicks are h2 and e2.
        ASSERT_NO_FATAL_FAILURE(AwaitTurn()) << move;
        ClickSquare(move.substr(0, 2));
        ClickSquare(move.substr(2));
        // A move that is taken closes the board to further moves at once; if it is still open, the
        // clicks did nothing.
        ASSERT_FALSE(State().allowMove) << move << " was not taken";
    }
}

std::vector<std::string> AppTest::LegalMoves() const {
    const Sanqo::Core::BoardBase& model = Board().Board();
    const auto color = Engine().GetActiveColor();
    std::vector<std::string> moves;
    for (const auto from : Sanqo::Core::ALL_SQUARES) {
        // Pieces of both colors are asked, and the color passed on decides which may move. The
        // fixed order of squares makes AnyLegalMove repeatable.
        if (!model.GetPiece(from)) continue;
        for (const std::string& to : model.LegalMoves(from.Notation(), color))
            moves.push_back(from.Notation() + to);
    }
    return moves;
}

void AppTest::ExpectNeatOnEveryScreen(std::string_view panel) {
    const std::vector<Platform::Screen> screens{
        {{720, 1280}}, {{1024, 768}}, {{2340, 1080}, {110, 60}, {110, 0}}, {{1280, 720}}};
    // The panel has to finish coming in before it is measured. Each new size then gets a few
    // frames to take effect, and the last one stays set afterwards.
    Run(1);
    EXPECT_TRUE(IsShown(panel)) << panel;
    for (const Platform::Screen& screen : screens) {
        runtime->screen = screen;
        Run(0.05f);
        // Comparing with an empty list, not testing for emptiness, prints the faults themselves on
        // failure.
        EXPECT_EQ(LayoutFaults(), std::vector<std::string>())
            << panel << " at " << screen.size.x << " in " << options.locale;
    }
}

std::string AppTest::Disagreement() const {
    return ObjectsAgainstModel(Board()) + EngineAgainstModel(Engine(), Board().Board());
}

}  // namespace Testing
