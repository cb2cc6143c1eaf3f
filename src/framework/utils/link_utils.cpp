/*
 * Builds store page addresses and hands them out as an event. The app and developer functions
 * format the address for both stores, and OpenInStore picks one by platform or drops the request
 * where there is no store. OpenURL, the last step, checks no platform and only raises OnOpenUrl
 * with the address.
 */
#include "framework/utils/link_utils.h"

#include <fmt/core.h>

#include "platform/scene/runtime.h"

namespace TolkCommon::Utils {
namespace {

using Platform::DevicePlatform;
using Platform::Runtime;

constexpr std::string_view ANDROID_STORE = "https://play.google.com";
constexpr std::string_view APPLE_STORE = "https://apps.apple.com";
constexpr std::string_view APPLE_DEVELOPER_NAME = "sanqo";

void OpenInStore(const std::string& androidUrl, const std::string& appleUrl) {
    if (!LinkUtils::HasStore()) return;
    // Past the HasStore check, any platform but Android gets the Apple address, so a new platform
    // without a store must be excluded there.
    LinkUtils::OpenURL(Runtime::Current().application.platform == DevicePlatform::Android ? androidUrl
                                                                                          : appleUrl);
}

}  // namespace

bool LinkUtils::HasStore() {
    return Runtime::Current().application.platform != DevicePlatform::Linux;
}

void LinkUtils::OpenURL(const std::string& url) {
    Runtime::Current().application.OnOpenUrl.Raise(url);
}

void LinkUtils::OpenAppURL(std::string_view androidAppId, std::string_view iOSAppId) {
    // The Apple path adds the letters id itself: pass 123 to get id123.
    OpenInStore(fmt::format("{}/store/apps/details?id={}", ANDROID_STORE, androidAppId),
                fmt::format("{}/us/app/id{}", APPLE_STORE, iOSAppId));
}

void LinkUtils::OpenDeveloperURL(std::string_view androidDeveloperId, std::string_view iOSDeveloperId) {
    OpenInStore(fmt::format("{}/store/apps/developer?id={}", ANDROID_STORE, androidDeveloperId),
                fmt::format("{}/us/developer/{}/id{}", APPLE_STORE, APPLE_DEVELOPER_NAME, iOSDeveloperId));
}

}  // namespace TolkCommon::Utils
