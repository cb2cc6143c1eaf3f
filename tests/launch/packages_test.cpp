// The install step of the two commands, against a package manager of the test's own that prints as much as
// the real one does on a first run.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/files.h"
#include "support/temp_folder.h"

namespace {

// Installs every package named to it that does not begin with "none-", and fails for the others. It exits
// with $STATUS where it found them all.
constexpr std::string_view APT_GET = R"(#!/bin/sh
[ "$1" = update ] && exit 0
for line in $(seq 1000); do echo "(Reading database ... $line"; done
for package; do
    case $package in
    -*) ;;
    none-*) echo "E: Unable to locate package $package"; exit 100 ;;
    *) touch "$INSTALLED/$package" ;;
    esac
done
exit "${STATUS:-0}"
)";
constexpr std::string_view DPKG_QUERY = R"(#!/bin/sh
for last; do :; done
[ -e "$INSTALLED/$last" ] && echo installed
)";
// For a developer who is not root.
constexpr std::string_view SUDO = R"(#!/bin/sh
[ "$1" = -v ] || exec "$@"
)";

TEST(Packages, AreInstalledQuietlyAndAFailureShowsTheEndOfWhatThePackageManagerSaid) {
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
        std::string log;
        std::string logName;
    };
    const auto install = [](std::string_view packages, std::string_view aptStatus) {
        const Testing::TempFolder folder;
        const std::filesystem::path bin = folder.Path() / "bin", scripts = folder.Path() / "scripts";
        create_directories(bin);
        create_directories(scripts);
        create_directories(folder.Path() / "installed");
        for (const auto& [name, text] :
             {std::pair("apt-get", APT_GET), {"dpkg-query", DPKG_QUERY}, {"sudo", SUDO}}) {
            Base::WriteFileAtomically(bin / name, text);
            permissions(bin / name, std::filesystem::perms::owner_all);
        }
        copy_file(std::filesystem::path(SANQO_TEST_ASSETS) / "../scripts/packages.sh",
                  scripts / "packages.sh");
        const std::string script = fmt::format(
            "cd '{}' && export PATH=\"$PWD/bin:$PATH\" INSTALLED=\"$PWD/installed\" STATUS={} && "
            "bash -c 'set -euo pipefail; source scripts/packages.sh; install_packages {}; echo done' >out "
            "2>err",
            folder.Path().string(), aptStatus, packages);
        const int status = std::system(script.c_str());
        const std::filesystem::path log = folder.Path() / "build/packages.log";
        return Outcome{WEXITSTATUS(status), Base::ReadFile(folder.Path() / "out"),
                       Base::ReadFile(folder.Path() / "err"), exists(log) ? Base::ReadFile(log) : "",
                       log.string()};
    };

    // The package manager also fails when only its output cannot be written.
    for (const std::string_view aptStatus : {"0", "100"}) {
        const Outcome outcome = install("xdotool xauth", aptStatus);
        EXPECT_EQ(outcome.status, 0) << aptStatus;
        EXPECT_EQ(outcome.output, "Installing: xdotool xauth\nInstalled: xdotool xauth\ndone\n") << aptStatus;
        EXPECT_EQ(outcome.errors, "") << aptStatus;
        EXPECT_THAT(outcome.log, testing::HasSubstr("(Reading database ... 1000\n")) << aptStatus;
    }

    const Outcome outcome = install("xdotool none-such", "0");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "Installing: xdotool none-such\n");
    std::string end;
    for (int line = 982; line <= 1000; ++line) end += fmt::format("(Reading database ... {}\n", line);
    EXPECT_EQ(outcome.errors,
              end +
                  "E: Unable to locate package none-such\nNot installed: none-such. The package "
                  "manager's output is in " +
                  outcome.logName + "\n");
}

}  // namespace
