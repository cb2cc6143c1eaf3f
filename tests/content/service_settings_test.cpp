/*
 * Loads the shipped ad settings and several damaged variants of them from a copy of the data
 * folder, and checks that each damaged one logs a single error and leaves ads off.
 */
#include "content/services/service_settings.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "harness/runtime_test.h"
#include "services/ads/ad_settings.h"

namespace {

namespace fs = std::filesystem;
using ServiceSettings = Testing::RuntimeTest;

TEST_F(ServiceSettings, ABrokenAdsFileIsOneErrorAndTurnsAdsOff) {
    const fs::path shipped = runtime->application.assetFolder / "data";
    const fs::path copy = dataFolder.Path() / "data";
    fs::copy(shipped, copy);
    runtime->application.assetFolder = dataFolder.Path();

    const std::string sound = Base::ReadFile(shipped / "ad_settings.json");
    // The old text must occur in the shipped file, as replace throws when find returns npos.
    const auto with = [&sound](const std::string& old, const char* fault) {
        return std::string(sound).replace(sound.find(old), old.size(), fault);
    };
    // The intact text goes first, so the broken ones must also turn off ads that it enabled.
    for (const std::string& text :
         {sound, sound.substr(0, 100), with("true", "\"yes\""), with("1.0", "-1"), with("Name", "name")}) {
        Base::WriteFileAtomically(copy / "ad_settings.json", text);
        log.Clear();
        Content::RegisterServiceSettings(*runtime);
        EXPECT_EQ(runtime->resources.Find<TolkAdmob::AdSettings>("AdSettings")->AdEnabled, text == sound)
            << text;
        EXPECT_EQ(log.Errors().size(), text == sound ? 0U : 1U) << text;
    }
}

}  // namespace
