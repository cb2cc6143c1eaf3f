/*
 * Registers a scene for each environment and, when one is opened, builds it under the given root:
 * scenery, board, camera, controller and screen. Registration stores just a function. The camera
 * rig, the game data and the saved preference are read when that function runs, so a scene follows
 * the settings that hold when it is built. RegisterGameSettings has to have run by then.
 */
#include "content/game/game_scene.h"

#include <glm/gtc/constants.hpp>

#include "camera/drag_fit.h"
#include "camera/orbit_touch.h"
#include "camera/width_fit.h"
#include "content/environments/environments.h"
#include "content/game/game_board.h"
#include "content/game/game_screen.h"
#include "content/game/game_settings.h"
#include "dark/darkchess_engine_behavior.h"
#include "dark/ladder.h"
#include "game/data/pref_keys.h"
#include "game/game_manager.h"
#include "opponent/chess_engine_behavior.h"
#include "platform/scene/runtime.h"

namespace Content {
namespace {

using namespace Platform;
using App::Data::GameData;
using App::Managers::GameManager;

// The left button and a tap belong to the board. The camera moves only when the player moves it.
Orbit::OrbitCamera& AddOrbit(SceneObject& object, const CameraRig& rig) {
    auto& orbit = object.Add<Orbit::OrbitCamera>();
    orbit.RotateInputKey = Orbit::CameraMouseInputType::RightMouse;
    orbit.LockCursorOnRotate = false;
    orbit.TakesEveryGesture = false;
    orbit.AutoRotate = false;
    orbit.InputMultiplier = 1;
    // Dividing by the axis scale cancels it, so that one notch of the wheel moves the camera by
    // the rig's distance. Were the scale 0.1, the sensitivity would be ten times that distance.
    orbit.ScrollSensitivity = rig.wheelDistancePerNotch / Input::AXIS_SCALE;
    // One rate serves both, so turning and zooming settle alike.
    orbit.InputLerp = orbit.ZoomSpeed = rig.followRate;
    orbit.AimLift = rig.aimLift;

    // The limits keep it out of the scenery, so there is nothing to collide with.
    orbit.ClampVertical = true;
    orbit.YLimitClamp = rig.pitchLimits;
    orbit.DistanceClamp = rig.distanceLimits;
    orbit.DetectCollision = false;
    return orbit;
}

void DressCamera(SceneObject& object, const CameraRig& rig) {
    object.tag = Camera::MAIN_TAG;
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = rig.fieldOfView;

    // Comes before the helpers below, as the width fit, the touch control and the drag fit all
    // keep a pointer to it.
    auto& orbit = AddOrbit(object, rig);
    auto& fit = object.Add<Orbit::WidthFit>();
    fit.orbit = &orbit;
    fit.landscapeMinAspect = rig.minAspect;
    fit.portraitMinAspect = rig.portraitMinAspect;

    auto& touch = object.Add<App::Components::OrbitTouchExtend>();
    touch.m_CameraOrbit = &orbit;
    touch.MovementMultiplier = rig.touchDegreesPerFrame;
    // The same threshold is used for both axes.
    touch.MinDragDistance = glm::vec2(rig.touchMinPixelsPerFrame);
    touch.m_PinchZoomSpeed = rig.pinchDistancePerPixel * glm::pi<float>() / 2;  // Each finger zooms.

    auto& drag = object.Add<Orbit::DragFit>();
    drag.orbit = &orbit;
    drag.turnAcrossScreen = rig.mouseTurnAcrossScreen;

    auto& shaker = object.Add<TolkCamera::CameraShaker>();
    shaker.targetCamera = &camera;
    shaker.duration = rig.shakeSeconds;
    shaker.strength = rig.shakeStrength;
    shaker.vibrato = rig.shakeVibrato;
}

void DressController(SceneObject& object, const GameData& game) {
    // Player 1's colour takes the level set for player 1, and the other colour takes the general
    // difficulty. If player 1 has Red, Red's depth comes from Player1ComputerLevel and Black's
    // from difficulty. The level becomes a strength first, and the strength a depth.
    const auto depthFor = [&](Sanqo::Core::PieceColor color) {
        const auto level = color == game.player1Color ? game.Player1ComputerLevel : game.difficulty;
        return Darkchess::SearchDepthForStrength(GameManager::GetComputerStrengthFromDifficulty(level));
    };
    // Both engines are added whatever the kind of game, but the search depths are set here for
    // this one alone.
    auto& darkEngine = object.Add<Darkchess::ChessEngine::DarkchessEngineBehavior>();
    darkEngine.RedSearchDepth = depthFor(Sanqo::Core::PieceColor::Red);
    darkEngine.BlackSearchDepth = depthFor(Sanqo::Core::PieceColor::Black);
    object.Add<Sanqo::Engine::ChessEngineBehavior>();
    object.Add<GameManager>();
}

// Two people whose camera does not turn have the device lying between them, like a real board.
Facing FacingFor(Runtime& runtime) {
    // Without a saved choice the camera counts as turning, so a first game for two has its pieces
    // upright for the viewer.
    const bool cameraTurns = runtime.saveData.Load(App::Data::PrefKeys::setting_rotate_camera_2p, true);
    // Both conditions must hold for Owner; a game against the computer gets Viewer whatever the
    // preference says.
    return runtime.Shared<GameData>().Is2Players() && !cameraTurns ? Facing::Owner : Facing::Viewer;
}

void BuildGameScene(SceneObject& root, const Environment& environment) {
    Runtime& runtime = Runtime::Current();
    // The environment dresses a child of its own, so the scenery stays apart from the board and
    // the camera under the root.
    environment.dress(root.AddChild("Environment"));
    DressGameBoard(root.AddChild("Board"), FacingFor(runtime));
    DressCamera(root.AddChild("Main Camera"), runtime.Shared<CameraRig>());
    DressController(root.AddChild("GameManager"), runtime.Shared<GameData>());
    AddGameScreen(root);
}

}  // namespace

void RegisterGameScenes(Runtime& runtime) {
    RegisterGameSettings(runtime);
    for (const Environment& environment : Environments()) {
        // The name is copied into a string, but the environment is held by reference. The list
        // that Environments() returns must therefore last as long as the registered scenes; a
        // temporary one would leave the reference dangling.
        runtime.scenes.Register(std::string(environment.sceneName),
                                [&environment](SceneObject& root) { BuildGameScene(root, environment); });
    }
}

}  // namespace Content
