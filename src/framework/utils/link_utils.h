// Opens web pages, and the app's and its maker's pages in the store of the platform, where it has one.
#pragma once

#include <string>
#include <string_view>

namespace TolkCommon::Utils {

struct LinkUtils {
    static bool HasStore();

    static void OpenURL(const std::string& url);
    static void OpenAppURL(std::string_view androidAppId, std::string_view iOSAppId);
    static void OpenDeveloperURL(std::string_view androidDeveloperId, std::string_view iOSDeveloperId);
};

}  // namespace TolkCommon::Utils
