/*
 * Fills the shared AppCommonData from data/app.json and registers the templates for the app-wide
 * component and the frame counter under their resource names. RegisterAppCommon is the way in: it
 * hands the parsed file to Read, which checks the values as it copies them, and then adds the two
 * prefab functions.
 */
#include "content/app_common.h"

#include <nlohmann/json.hpp>

#include "framework/app/app_common_manager.h"
#include "framework/debug/fps_counter.h"
#include "platform/scene/runtime.h"
#include "platform/storage/assets.h"
#include "platform/ui/canvas.h"

namespace Content {
namespace {

using namespace Platform;
using TolkCommon::Data::TargetFramerateEnum;

// The match is exact, so "fps_60" throws just as an unknown name does, rather than falling back to
// a default.
TargetFramerateEnum FramerateNamed(const std::string& name) {
    if (name == "NOT_FIXED") return TargetFramerateEnum::NOT_FIXED;
    if (name == "FPS_30") return TargetFramerateEnum::FPS_30;
    if (name == "FPS_60") return TargetFramerateEnum::FPS_60;
    throw std::invalid_argument("targetFramerate must be NOT_FIXED, FPS_30 or FPS_60");
}

// Every key is required, since at throws for a missing one and get_to for a wrong type. Values are
// written as they are read, so a failure leaves the earlier ones in data. A duration of 0 is
// accepted.
void Read(const nlohmann::json& file, TolkCommon::AppCommonData& data) {
    file.at("PreloadAnimDuration").get_to(data.PreloadAnimDuration);
    if (data.PreloadAnimDuration < 0) throw std::invalid_argument("PreloadAnimDuration must not be negative");
    data.targetFramerate = FramerateNamed(file.at("targetFramerate"));
    file.at("ShowFps").get_to(data.ShowFps);
    file.at("AppIdAndroid").get_to(data.AppIdAndroid);
    file.at("AppIdIOS").get_to(data.AppIdIOS);
    file.at("DeveloperIdAndroid").get_to(data.DeveloperIdAndroid);
    file.at("DeveloperIdIOS").get_to(data.DeveloperIdIOS);
}

void AppCommonPrefab(SceneObject& object) {
    // The right side of an assignment is evaluated first, so the SoundPlayer is added before the
    // behaviour that points to it.
    object.Add<TolkCommon::Managers::AppCommonBehavior>().soundPlayer = &object.Add<SoundPlayer>();
}

void FpsCounterPrefab(SceneObject& object) {
    constexpr int ABOVE_EVERYTHING = 1000;
    object.Add<Canvas>().sortingOrder = ABOVE_EVERYTHING;
    SceneObject& label = object.AddChild("fps");
    RectOf(label).Pin({0.5f, 0});

    auto& counter = object.Add<TolkCommon::Components::Debugs::FpsCounter>();
    // The counter sits on the canvas object but writes to the Text on its child, so both belong to
    // the same small tree.
    counter.txtFps = &label.Add<Text>();
    counter.m_criticalFpsColor = Base::Rgb(0xE05656);
}

}  // namespace

void RegisterAppCommon(Runtime& runtime) {
    ReadJsonAsset(runtime.application.assetFolder / "data/app.json", [&](const nlohmann::json& file) {
        Read(file, runtime.Shared<TolkCommon::AppCommonData>());
    });
    runtime.resources.Add<Template>("Prefabs/AppCommonBehavior", AppCommonPrefab);
    runtime.resources.Add<Template>("Prefabs/FpsCounter", FpsCounterPrefab);
}

}  // namespace Content
