/*
 * Reads the camera's and help moves' values from two JSON assets, checks them, and puts them in
 * the objects that the Runtime shares. A value that breaks a rule throws out of the parser, so a
 * CameraRig or CameraData that fails its checks is not stored. The rig comes before the views,
 * because each view is checked against the rig's limits. The game's sounds and piece resources are
 * then filled in from the shared Sounds and ChessSet, which have to be ready when
 * RegisterGameSettings runs.
 */
#include "content/game/game_settings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/set/chess_set.h"
#include "content/set/dimensions.h"
#include "content/sounds/sounds.h"
#include "game/data/camera_data.h"
#include "game/data/game_sounds.h"
#include "game/data/game_state.h"
#include "game/data/piece_resource.h"
#include "platform/scene/runtime.h"
#include "platform/storage/assets.h"

namespace Content {
namespace {

using namespace App::Data;
using nlohmann::json;

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::invalid_argument(problem);
}

// A missing key throws from at(). The value is converted to T before the check, so for an int a
// 0.5 in the file becomes 0 and is refused.
template <class T = float>
T Positive(const json& object, const char* key) {
    const T value = object.at(key);
    Require(value > 0, std::string(key) + " must be above 0");
    return value;
}

// Throws for a list shorter than two and ignores what follows the second entry, which lets
// ParseRig take the first two of the three shake strengths with it.
glm::vec2 Pair(const json& list) {
    return {list.at(0).get<float>(), list.at(1).get<float>()};
}

// Both ends count as inside, so a view may lie exactly on a limit.
bool Within(glm::vec2 limits, float value) {
    return limits.x <= value && value <= limits.y;
}

// From rest to rest.
Platform::Curve EaseInOut(float seconds) {
    return {{{.time = 0, .value = 0}, {.time = seconds, .value = 1}}};
}

// The space that environments leave free is measured from the board's centre, not from the camera's aim.
void RequireClearOfScenery(const CameraRig& rig) {
    // This must come before the loop: glm::clamp has no defined result when its lower bound is
    // above its upper one.
    Require(rig.pitchLimits.x <= rig.pitchLimits.y && rig.pitchLimits.y <= 90,
            "pitchLimits are out of order");
    // Clamping makes the whole degrees reach fractional limits too. With limits of 12.5 and 60,
    // the steps 0 to 12 all test 12.5, 13 to 60 test themselves, and the rest test 60 again.
    for (int degrees = 0; degrees <= 90; ++degrees) {
        const float pitch = glm::clamp(static_cast<float>(degrees), rig.pitchLimits.x, rig.pitchLimits.y);
        const glm::vec3 aim(0, rig.aimLift.Evaluate(pitch) - rig.targetDepth, 0);
        // The two ends are enough for the distance: along a straight line out from the aim, the
        // eye is farthest from the centre at one end of the range.
        for (const float distance : {rig.distanceLimits.x, rig.distanceLimits.y}) {
            const glm::vec3 eye = aim + Base::FromEuler({pitch, 0, 0}) * glm::vec3(0, 0, -distance);
            // The angle is taken at the board's centre and so differs from the pitch. With the aim
            // 1 below the centre, a pitch of 30 and a distance of 10 put the eye 4 up and 8.66
            // out, which is only 24.8 degrees.
            Require(glm::length(eye) <= CAMERA_MAX_DISTANCE &&
                        glm::degrees(std::atan2(eye.y, -eye.z)) >= CAMERA_MIN_PITCH,
                    "the limits let the camera into the scenery");
        }
    }
}

// From a list of [pitch, value].
Platform::Curve ByPitch(const json& file, const char* key) {
    // The pitch takes the place of time in the curve's keys, so Evaluate is called with degrees.
    // Equal pitches next to each other pass the check; an empty list does not.
    Platform::Curve curve;
    for (const json& entry : file.at(key)) curve.keys.push_back({Pair(entry).x, Pair(entry).y});
    Require(!curve.keys.empty() && std::ranges::is_sorted(curve.keys, {}, &Platform::Curve::Key::time),
            std::string(key) + " must go by rising pitch");
    return curve;
}

CameraRig ParseRig(const json& file) {
    const json& shake = file.at("shake");
    CameraRig rig{
        .targetDepth = Positive(file, "targetDepth"),
        .aimLift = ByPitch(file, "aimLiftByPitch"),
        .fieldOfView = Positive(file, "fieldOfView"),
        .minAspect = Positive(file, "minAspect"),
        .portraitMinAspect = ByPitch(file, "portraitMinAspectByPitch"),
        .pitchLimits = Pair(file.at("pitchLimits")),
        .distanceLimits = Pair(file.at("distanceLimits")),
        .followRate = Positive(file, "followRate"),
        .mouseTurnAcrossScreen = Pair(file.at("mouseTurnAcrossScreen")),
        .wheelDistancePerNotch = Positive(file, "wheelDistancePerNotch"),
        .touchDegreesPerFrame = Pair(file.at("touchDegreesPerFrame")),
        .touchMinPixelsPerFrame = Positive(file, "touchMinPixelsPerFrame"),
        .pinchDistancePerPixel = Positive(file, "pinchDistancePerPixel"),
        .shakeSeconds = Positive(shake, "seconds"),
        .shakeStrength = {Pair(shake.at("strength")), shake.at("strength").at(2).get<float>()},
        .shakeVibrato = Positive<int>(shake, "vibrato"),
    };
    // A perspective lens depends on the tangent of half this angle, which has no finite value at
    // 180.
    Require(rig.fieldOfView < 180, "fieldOfView must be below 180");
    Require(glm::all(glm::greaterThan(rig.mouseTurnAcrossScreen, glm::vec2(0))),
            "mouseTurnAcrossScreen must be above 0");
    RequireClearOfScenery(rig);
    return rig;
}

// Views are stored as (yaw, pitch, distance). The yaw has no limit and may be zero or negative,
// while the other two must be positive and within the rig's limits.
CameraData ParseViews(const json& file, const CameraRig& rig) {
    CameraData data{.MaxDistance = file.at("endGameDistance"),
                    .cameraMoveCurve = EaseInOut(Positive(file, "viewChangeSeconds")),
                    .cameraEndGameZoom = EaseInOut(Positive(file, "zoomSeconds"))};
    Require(Within(rig.distanceLimits, data.MaxDistance), "endGameDistance is outside the limits");
    for (const json& entry : file.at("views")) {
        const glm::vec3 view{entry.at("yaw").get<float>(), Positive(entry, "pitch"),
                             Positive(entry, "distance")};
        Require(Within(rig.pitchLimits, view.y) && Within(rig.distanceLimits, view.z),
                "a view is outside the limits");
        data.originalCamViews.push_back(view);
    }
    // BLACK_VIEW is an index, so the count must be above it. std::ssize keeps the comparison
    // signed.
    Require(std::ssize(data.originalCamViews) > CameraData::BLACK_VIEW,
            "Black's view, the third, is missing");
    return data;
}

// A game may start with no help moves, but each reward must give at least one.
void ParseHelpMoves(const json& file, GameState& state) {
    state.initHelpMoveClassicGame = file.at("initHelpMoveClassicGame");
    Require(state.initHelpMoveClassicGame >= 0, "initHelpMoveClassicGame is negative");
    state.rewardHelpMoveClassic = Positive<int>(file, "rewardHelpMoveClassic");
    state.rewardHelpMovePuzzle = Positive<int>(file, "rewardHelpMovePuzzle");
}

}  // namespace

void RegisterGameSettings(Platform::Runtime& runtime) {
    const std::filesystem::path folder = runtime.application.assetFolder / "data";
    Platform::ReadJsonAsset(folder / "camera.json", [&](const json& file) {
        // The views are parsed against the stored rig, which `rig` refers to.
        const CameraRig& rig = runtime.Shared<CameraRig>() = ParseRig(file);
        runtime.Shared<CameraData>() = ParseViews(file, rig);
    });
    Platform::ReadJsonAsset(folder / "game.json",
                            [&](const json& file) { ParseHelpMoves(file, runtime.Shared<GameState>()); });

    const auto& sounds = runtime.Shared<Sounds>();
    const auto& set = runtime.Shared<ChessSet>();
    // Each of these assignments replaces the whole object, so a member not named here goes back to
    // its default.
    runtime.Shared<GameSounds>() = {.soundGameWin = sounds.win,
                                    .soundGameLose = sounds.lose,
                                    .soundBoardRestart = sounds.newBoard,
                                    .soundIncorrectPrompt = sounds.refusal};
    runtime.Shared<PieceResource>() = {.PieceMeshes = set.faceMeshes,
                                       .redRingMat = set.redRing,
                                       .blkRingMat = set.blackRing,
                                       .SoundMove = sounds.move,
                                       .SoundDrag = sounds.slide,
                                       .SoundEat = sounds.capture};
}

}  // namespace Content
