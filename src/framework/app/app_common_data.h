// The app-wide settings asset, and the keys and names that go with it.
#pragma once

#include <string>
#include <string_view>

namespace TolkCommon::Data {

enum class TargetFramerateEnum { NOT_FIXED, FPS_30, FPS_60 };

struct CommonPrefKeys {
    static constexpr std::string_view AppOpenCount = "appOpenCount";
    static constexpr std::string_view SoundEnabled = "sound_enabled";
    static constexpr std::string_view MusicEnabled = "music_enabled";
};

struct CommonConstants {
    static constexpr std::string_view PrefabNameFpsCounter = "FpsCounter";
};

struct CommonTags {
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view MainCanvas = "MainCanvas";
};

}  // namespace TolkCommon::Data

namespace TolkCommon {

// One for the run: runtime.Shared<AppCommonData>().
struct AppCommonData {
    float PreloadAnimDuration = 5;  // Seconds for which the menu holds its intro.
    Data::TargetFramerateEnum targetFramerate = Data::TargetFramerateEnum::FPS_60;
    bool ShowFps = false;
    std::string AppIdAndroid;
    std::string AppIdIOS;
    std::string DeveloperIdAndroid = "Sanqo";
    std::string DeveloperIdIOS = "0000000000";

    // Kept up by AppCommonBehavior.
    int appLaunchCount = 0;  // This launch included.
    bool freshStart = true;  // The menu has not yet been left for a game in this run.
    bool soundEnabled = true;
    bool musicEnabled = true;
};

}  // namespace TolkCommon
