#include <gmock/gmock.h>

#include <array>
#include <map>

#include "base/files.h"
#include "base/log_utils.h"
#include "base/random.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using TolkCommon::Utils::LogUtils;

TEST(LogUtils, JoinsTagAndMessageAndCanBeSilenced) {
    const Testing::LogCapture log;
    LogUtils::Log("Tag", "text {0}");
    LogUtils::Warning("", "untagged");
    LogUtils::EnableLog(false);
    LogUtils::Log("lost");
    LogUtils::EnableLog(true);
    LogUtils::Warning();

    EXPECT_THAT(log.Infos(), ElementsAre("Tag: text {0}"));
    EXPECT_THAT(log.Warnings(), ElementsAre(": untagged", ""));
}

TEST(Random, ShuffleReachesEveryOrderEvenly) {
    Base::Random random(1);
    std::map<std::array<int, 3>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::array order{1, 2, 3};
        random.Shuffle(order);
        ++seen[order];
    }
    ASSERT_EQ(seen.size(), 6U);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100);
}

TEST(Files, AtomicWriteReplacesAndLeavesNoDraftEvenWhenItFails) {
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "saves" / "a.json";
    Base::WriteFileAtomically(file, "a longer first text");
    Base::WriteFileAtomically(file, "second");
    EXPECT_EQ(Base::ReadFile(file), "second");

    EXPECT_THROW(Base::WriteFileAtomically(file.parent_path(), "a folder is in the way"), std::system_error);
    EXPECT_THROW(Base::ReadFile(folder.Path() / "missing"), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
