// The fixture for tests of the whole app: all its content, its real engines on their threads, and outside
// services that follow a script. It plays by pointer, as a player does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_manager.h"
#include "harness/runtime_test.h"
#include "opponent/engine_component.h"
#include "scripted_services/scripted_services.h"

namespace Testing {

class AppTest : public RuntimeTest {
protected:
    // No scene is loaded yet. Both the opponent and the help move are set to Easy, which answers at once.
    AppTest() { Install(); }
    // Fails the test when any term that it met has no translation.
    ~AppTest() override { EXPECT_EQ(log.Count("No translation for the term"), 0); }
    // Ends the app and starts it again on the same saves.
    void Relaunch();

    // The scene is there, and has started, when this returns.
    void LoadScene(std::string_view name);
    // Loads a game scene with Choices(), and waits until it takes taps and shows its buttons.
    void StartGame(std::string_view environment = "TeaRoom");
    // A classic game from that board field.
    void StartGameFrom(std::string fen);

    App::Data::GameData& Choices() const { return runtime->Shared<App::Data::GameData>(); }
    App::Data::GameState& State() const { return runtime->Shared<App::Data::GameState>(); }
    ScriptedServices& Outside() const { return runtime->Shared<ScriptedServices>(); }
    std::vector<std::string> EventNames() const;

    // These throw outside a game scene.
    bool IsInGame() const { return static_cast<bool>(State().GameUIActions); }
    App::Managers::GameManager& Manager() const;
    App::Components::BoardBehavior3D& Board() const;
    Sanqo::Engine::EngineComponent& Engine() const;
    Orbit::OrbitCamera& GameCamera() const;
    App::Components::PieceBehavior3D& PieceOn(std::string_view square) const;

    // The middle of the piece on the square, or of the square itself.
    glm::vec2 ScreenPoint(std::string_view square) const;
    void ClickSquare(std::string_view square) { Click(ScreenPoint(square)); }
    // Waits until a person may move and the camera has arrived. Fails the test when that never comes.
    void AwaitTurn();
    // Waits for the turn before each of the moves, as in "h2e2 h9g7", and clicks it. The last one has only
    // begun when this returns.
    void Play(std::string_view moves);

    // For the side to move, in the order of the squares.
    std::vector<std::string> LegalMoves() const;
    std::string AnyLegalMove() const { return LegalMoves().at(0); }

    // For a board at rest: how its model, its piece objects and the engine differ, or nothing.
    std::string Disagreement() const;

    // Lets the panel come in, and checks its layout on a laptop, a tablet and a phone held either way.
    void ExpectNeatOnEveryScreen(std::string_view panel);

    // A search takes no game time: each frame waits for it, in any scene.
    bool searchesAreInstant = true;
    // The outside services answer within the frame. An ad that opens still waits to be closed.
    bool servicesArePrompt = true;

    void AfterStep() override;

private:
    void Install();
    // Whether any engine in the scene is searching.
    bool IsSearching();

    std::string enginesOf;  // The scene whose engines these are.
    std::vector<Platform::Handle<Sanqo::Engine::EngineComponent>> engines;
};

}  // namespace Testing
