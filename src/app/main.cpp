#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/launch.h"
#include "app/options.h"
#include "base/files.h"
#include "base/log.h"
#include "content/content.h"
#include "content/services/service_cards.h"
#include "content/set/piece_pictures.h"
#include "engine/bridge.h"
#include "platform/host/host.h"
#include "platform/host/system.h"
#include "platform/host/window.h"
#include "platform/localization/localization.h"
#include "platform/storage/folder_lock.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int ICON_SIZE = 128;
// About a hundred launches of an ordinary length, beside as many in the old generation.
constexpr std::size_t LOG_LIMIT_BYTES = 1024 * 1024;

constexpr std::string_view USAGE = R"(Usage: sanqo [OPTION]...
Chinese chess on a three-dimensional board.

  --scene NAME  start in that scene; an environment's name starts a game there
  --size WxH    the window's size (default 1280x720)
  --seed N      make the run's random choices repeatable
  --help        show this text
  --version     show the version
)";

// The text is the answer that was asked for: a full disk or a pipe whose reader has gone must fail the run,
// not pass for an answer. Unbuffered, so that no failure waits for the exit, where none could be told.
void PrintAnswer(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0)
            throw std::system_error(errno, std::generic_category(), "cannot write the standard output");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Play(const App::Options& options, Platform::Application application) {
    // First of all, so that a second copy leaves the folder as it found it, its log included.
    const Platform::FolderLock lock(application.dataFolder);
    // Such a folder would only refuse every line of the log and every save: the log stays on the terminal.
    if (const std::optional<std::error_code> barred = application.dataFolder.WhyUnwritable()) {
        Base::LogError(
            "the choices and progress of this run will not be kept: the data folder {} cannot be "
            "written ({})",
            application.dataFolder.Path().string(), barred->message());
    } else {
        Base::SetLogSink(Base::LogFileSink({application.dataFolder, "sanqo.log", LOG_LIMIT_BYTES}));
    }
    if (!lock.IsHeld())
        Base::LogWarning("The data folder is not locked against a second copy: {}", lock.Problem());
    if (const int drafts = lock.RemoveDrafts())
        Base::LogInfo("Removed {} unfinished saves of an earlier run", drafts);
    Platform::Runtime runtime({.application = std::move(application),
                               .locale = Platform::SystemLocale(),
                               .seed = options.seed ? *options.seed : Base::Random::FreshSeed()});
    if (options.seed) Sanqo::Engine::FixEngineSeed(static_cast<std::uint32_t>(*options.seed));
    App::Install(runtime);
    Content::InstallOnDeviceServices(runtime);
    App::LoadScene(runtime, options.scene.value_or(std::string(Content::FIRST_SCENE)));

    Platform::Host host(runtime, {.title = "Sanqo", .size = options.size});
    host.window.SetIcon(Content::PaintPiece(Content::RED_GENERAL_FACE, ICON_SIZE));
    host.Run();
}

// Through the log, which prints it and, once the game has begun to play, keeps it in the data folder.
int Report(const std::exception& error, int status) {
    Base::LogError("{}", error.what());
    return status;
}

// Started from a menu, the player sees no terminal. The box speaks as the game would have, in the player's
// language, though no run has begun; should its texts be unreadable, it says what stderr says.
int ReportInABox(const Platform::FolderInUse& error, int status) {
    Report(error, status);
    std::string text = error.what();
    try {
        const Platform::Localization texts(App::ThisApplication({}).assetFolder / "locales",
                                           Platform::SystemLocale());
        text = texts.Translate("folder_in_use", {{"folder", error.Folder().string()}});
    } catch (const std::exception&) {
    }
    Platform::ShowErrorBox("Sanqo", text);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::OpenClosedStandardStreams();
    Base::KeepStandardErrorFromWaiting();
    Platform::CatchEndSignals();
    try {
        const App::Options options = App::ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help) {
            PrintAnswer(USAGE);
        } else if (options.version) {
            PrintAnswer(fmt::format("Sanqo {}\n", App::ThisApplication({}).version));
        } else {
            Play(options, App::ThisApplication(Base::Folder(Platform::UserDataFolder("sanqo"))));
        }
        return EXIT_SUCCESS;
    } catch (const App::UsageError& error) {
        return Report(error, EXIT_USAGE);
    } catch (const Platform::FolderInUse& error) {
        return ReportInABox(error, EXIT_FAILURE);
    } catch (const std::exception& error) {
        return Report(error, EXIT_FAILURE);
    }
}
