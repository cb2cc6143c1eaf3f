#include <gmock/gmock.h>

#include <array>
#include <map>
#include <span>
#include <sstream>
#include <thread>

#include "base/files.h"
#include "base/log_utils.h"
#include "base/random.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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

// A file of that name stands where the folder would have to be.
std::filesystem::path Unwritable(const Testing::TempFolder& folder) {
    Base::WriteFileAtomically(folder.Path() / "in the way", "");
    return folder.Path() / "in the way" / "a.log";
}

TEST(BoundedFile, KeepsToItsLimitWithOneOldGeneration) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "logs" / "a.log", 12);
    for (const char* line : {"one\n", "two\n", "three\n", "four\n", "at limit 12\n"}) file.Append(line);
    EXPECT_THROW(file.Append("over limit 13\n"), std::length_error);

    EXPECT_EQ(Base::ReadFile(file.Path()), "at limit 12\n");
    EXPECT_EQ(Base::ReadFile(folder.Path() / "logs" / "a.log.old"), "three\nfour\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "logs"), {}), 2);
}

TEST(BoundedFile, AFolderThatCannotBeMadeIsAnErrorThatNamesTheFile) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(Unwritable(folder), 100);
    EXPECT_FALSE(file.Prepare());
    EXPECT_THAT([&] { file.Append("lost\n"); },
                testing::ThrowsMessage<std::system_error>(HasSubstr("a.log")));

    const Base::BoundedFile fine(folder.Path() / "new" / "a.log", 100);
    EXPECT_TRUE(fine.Prepare());
    EXPECT_EQ(Base::ReadFile(fine.Path()), "");
}

TEST(LogFile, HoldsEveryLineWholeWithItsTimeAndLevelWhateverTheThread) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "a.log", 1 << 20);
    const Base::LogSink previous = Base::SetLogSink(Base::LogFileSink(file));
    testing::internal::CaptureStderr();
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([writer] {
                for (int line = 0; line < 100; ++line) Base::LogWarning("writer {} line {}", writer, line);
            });
        }
    }
    Base::LogInfo("Tag: text");
    Base::LogError("broken");
    const std::string terminal = testing::internal::GetCapturedStderr();
    Base::SetLogSink(previous);

    std::vector<std::string> lines;
    std::istringstream text(Base::ReadFile(file.Path()));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const std::string time = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";
    ASSERT_EQ(lines.size(), 402U);
    EXPECT_THAT(std::span(lines).first(400),
                testing::Each(testing::MatchesRegex(time + "warning: writer [0-3] line [0-9]{1,2}")));
    EXPECT_THAT(std::span(lines).last(2), ElementsAre(testing::MatchesRegex(time + "info: Tag: text"),
                                                      testing::MatchesRegex(time + "error: broken")));
    EXPECT_THAT(terminal, HasSubstr("error: broken\n"));
}

TEST(LogFile, AFileThatCannotBeWrittenIsSaidOnceAndTheLogGoesOn) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(Unwritable(folder), 1000);
    Base::LogSink sink = Base::LogFileSink(file);
    testing::internal::CaptureStderr();
    sink(Base::LogLevel::Warning, "lost");
    sink(Base::LogLevel::Error, "printed");
    std::filesystem::remove(file.Path().parent_path());
    sink(Base::LogLevel::Warning, "kept");
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string said =
        "error: the log is not kept: cannot open " + file.Path().string() + ": Not a directory\n";
    EXPECT_THAT(terminal, HasSubstr(said + "error: printed\n"));
    EXPECT_EQ(terminal.find("not kept"), terminal.rfind("not kept"));
    EXPECT_THAT(Base::ReadFile(file.Path()), testing::EndsWith(" warning: kept\n"));
}

}  // namespace
