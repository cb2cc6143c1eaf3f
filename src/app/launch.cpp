/*
 * Takes a runtime from the facts of the build to the request for a scene. ThisApplication gives
 * what a runtime is made with, Install then prepares that runtime, and LoadScene looks a scene up
 * by name among those that the runtime holds.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include "content/content.h"
#include "platform/host/system.h"
#include "platform/text/font.h"

namespace App {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

std::filesystem::path AssetFolder() {
    const std::filesystem::path home = Platform::ExecutableFolder();
    // lexically_normal folds any ".." in the joined path as text, without asking the disk.
    return is_directory(home / "assets") ? home / "assets"
                                         : (home / SANQO_ASSETS_FROM_BUILD).lexically_normal();
}

}  // namespace

Platform::Application ThisApplication(Base::Folder dataFolder) {
    return {.isDebugBuild = IS_DEBUG_BUILD,
            .version = SANQO_VERSION,
            .assetFolder = AssetFolder(),
            .dataFolder = std::move(dataFolder)};
}

void Install(Platform::Runtime& runtime) {
    Platform::ReturnFreedMemoryPromptly();
    Platform::Font::RequireAll();
    Content::Register(runtime);
}

void LoadScene(Platform::Runtime& runtime, std::string_view name) {
    if (!runtime.scenes.Has(name)) {
        // Checked before the loading, so that a misspelt name gets a message listing the known
        // ones.
        throw UsageError(fmt::format("no scene is named \"{}\"; there are {}", name,
                                     fmt::join(runtime.scenes.Names(), ", ")));
    }
    runtime.scenes.Load(name);
}

}  // namespace App
