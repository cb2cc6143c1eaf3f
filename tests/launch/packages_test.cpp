// The install step of the two commands, against a package manager of the test's own that prints as much as
// the real one does on a first run, and the check that ./play makes at every start.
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
// Answers "-W -f FORMAT PACKAGE..." as the real one does for the format that the script gives, and counts its
// calls.
constexpr std::string_view DPKG_QUERY = R"(#!/bin/sh
echo >>"$INSTALLED/../dpkg-query-calls"
shift 3
for package; do
    [ -e "$INSTALLED/$package" ] && echo "$package installed" || echo "$package not-installed"
done
exit 0
)";
// For a developer who is not root.
constexpr std::string_view SUDO = R"(#!/bin/sh
[ "$1" = -v ] || exec "$@"
)";

// A folder with the install script, a package manager of its own on the PATH and a record of what is
// installed.
class PackagesTest : public testing::Test {
protected:
    PackagesTest() {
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
    }

    // Runs `command` in the folder, and returns its status; its output is in "out" and "err".
    int Run(std::string_view command, std::string_view aptStatus = "0") const {
        const std::string script = fmt::format(
            "cd '{}' && export PATH=\"$PWD/bin:$PATH\" INSTALLED=\"$PWD/installed\" STATUS={} && {{ {}; }} "
            ">out 2>err",
            folder.Path().string(), aptStatus, command);
        return WEXITSTATUS(std::system(script.c_str()));
    }
    std::string Read(const std::filesystem::path& name) const {
        return exists(folder.Path() / name) ? Base::ReadFile(folder.Path() / name) : "";
    }

    const Testing::TempFolder folder;
};

TEST_F(PackagesTest, AreInstalledQuietlyAndAFailureShowsTheEndOfWhatThePackageManagerSaid) {
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
        std::string log;
    };
    const auto install = [this](std::string_view packages, std::string_view aptStatus) {
        std::filesystem::remove_all(folder.Path() / "installed");
        create_directories(folder.Path() / "installed");
        const int status =
            Run(fmt::format(
                    "bash -c 'set -euo pipefail; source scripts/packages.sh; install_packages {}; echo done'",
                    packages),
                aptStatus);
        return Outcome{status, Read("out"), Read("err"), Read("build/packages.log")};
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
                  (folder.Path() / "build/packages.log").string() + "\n");
}

// A package removed after the build, the font above all, is put back by the next start, and a start that
// finds all in place asks the package database once.
TEST_F(PackagesTest, PlayInstallsAtEveryStartWhatIsMissingAndAsksOnceWhenNothingIs) {
    std::filesystem::copy_file(std::filesystem::path(SANQO_TEST_ASSETS) / "../play", folder.Path() / "play");
    const std::filesystem::path game = folder.Path() / "build/release/sanqo";
    create_directories(game.parent_path());
    Base::WriteFileAtomically(game, "#!/bin/sh\necho \"sanqo $*\"\n");
    Base::WriteFileAtomically(folder.Path() / "bin/cmake", "#!/bin/sh\n");
    for (const auto& program : {game, folder.Path() / "bin/cmake"})
        permissions(program, std::filesystem::perms::owner_all);
    ASSERT_EQ(Run("bash -c 'source scripts/packages.sh; cd installed; touch \"${GAME_PACKAGES[@]}\"; rm "
                  "fonts-inter'"),
              0);

    for (const auto& [output, queries] :
         {std::pair("Installing: fonts-inter\nInstalled: fonts-inter\n", 2), {"", 1}}) {
        std::filesystem::remove(folder.Path() / "dpkg-query-calls");
        EXPECT_EQ(Run("bash play --seed 7"), 0) << Read("err");
        EXPECT_EQ(Read("out"), std::string(output) + "sanqo --seed 7\n");
        EXPECT_EQ(Read("dpkg-query-calls"), std::string(queries, '\n'));
    }
    EXPECT_TRUE(exists(folder.Path() / "installed/fonts-inter"));
}

}  // namespace
