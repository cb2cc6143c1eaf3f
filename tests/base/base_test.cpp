#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <thread>
#include <tuple>

#include "base/files.h"
#include "base/log_utils.h"
#include "base/random.h"
#include "support/file_modes.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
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
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

// A read keeps to its limit, also in a file that tells no size.
TEST(Files, AReadKeepsToItsLimit) {
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "file";
    Base::WriteFileAtomically(file, "12345");
    EXPECT_EQ(Base::File(file, O_RDONLY).ReadAll(5), "12345");
    EXPECT_THROW(Base::File(file, O_RDONLY).ReadAll(4), std::system_error);
    EXPECT_THROW(Base::File("/proc/self/status", O_RDONLY).ReadAll(64), std::system_error);
}

// A draft that is no regular file goes too, a link without its target; a folder is set aside whole.
TEST(Files, DraftsOfKilledWritesAreTheOnlyFilesRemovedAsDrafts) {
    const Testing::TempFolder folder, elsewhere;
    const auto& path = folder.Path();
    for (const char* draft : {"save.json.123.tmp", "preferences.json.7.tmp"})
        Base::WriteFileAtomically(path / draft, "");
    for (const char* other :
         {".5.tmp", "a.12x.tmp", "notes.tmp", "save.json", "save.json.tmp", "save.json.8.tmp.old"})
        Base::WriteFileAtomically(path / other, "");
    Base::WriteFileAtomically(path / "folder.9.tmp" / "inside", "kept");
    Base::WriteFileAtomically(elsewhere.Path() / "target", "theirs");
    fs::create_symlink(elsewhere.Path() / "target", path / "link.json.4.tmp");
    fs::create_symlink(elsewhere.Path(), path / "folder link.json.5.tmp");
    ASSERT_EQ(::mkfifo((path / "fifo.json.6.tmp").c_str(), 0644), 0);

    EXPECT_EQ(Base::RemoveDrafts(Base::Folder(path)), 6);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(path)) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre(".5.tmp", "a.12x.tmp", "folder.9.tmp.damaged", "notes.tmp", "save.json",
                                  "save.json.8.tmp.old", "save.json.tmp"));
    EXPECT_EQ(Base::ReadFile(path / "folder.9.tmp.damaged" / "inside"), "kept");
    EXPECT_EQ(Base::ReadFile(elsewhere.Path() / "target"), "theirs");
    EXPECT_EQ(Base::RemoveDrafts(Base::Folder(path / "save.json")), 0);
}

// What goes through a folder follows it when it is moved, and fails once it is deleted, so that nothing lands
// in a folder that was made at its path since.
TEST(Files, WritesThroughAFolderFollowItAndFailOnceItIsDeleted) {
    const Testing::TempFolder root;
    const fs::path path = root.Path() / "data", moved = root.Path() / "moved";
    const Base::Folder folder(path);
    const Base::BoundedFile log(folder, "a.log", 100);
    Base::WriteFileAtomically(folder, "a.json", "first");
    EXPECT_EQ(log.Append("one\n"), std::nullopt);

    fs::rename(path, moved);
    fs::create_directory(path);
    Base::WriteFileAtomically(folder, "a.json", "second");
    EXPECT_EQ(log.Append("two\n"), std::nullopt);
    EXPECT_EQ(Base::ReadFile(moved / "a.json"), "second");
    EXPECT_EQ(Base::ReadFile(moved / "a.log"), "one\ntwo\n");

    fs::remove_all(moved);
    const auto deleted = testing::ThrowsMessage<std::system_error>(HasSubstr("its folder has been deleted"));
    EXPECT_THAT([&] { Base::WriteFileAtomically(folder, "a.json", "third"); }, deleted);
    EXPECT_THAT([&] { (void)log.Append("three\n"); }, deleted);
    EXPECT_EQ(Base::RemoveDrafts(folder), 0);
    EXPECT_TRUE(fs::is_empty(path));
}

// Such a folder takes files, lines and saves alike, though it can be neither listed nor locked.
TEST(Files, AFolderThatMayBeWrittenButNotReadTakesLines) {
    Testing::WithoutOverridingFileModes([] {
        const Testing::TempFolder root;
        const fs::path path = root.Path() / "data";
        fs::create_directory(path);
        fs::permissions(path, fs::perms::owner_write | fs::perms::owner_exec);
        const Base::Folder folder(path);
        EXPECT_EQ(Base::BoundedFile(folder, "a.log", 100).Append("kept\n"), std::nullopt);
        EXPECT_EQ(Base::WriteFileAtomically(folder, "a.json", "saved"), std::nullopt);
        EXPECT_THROW(Base::File(folder, ".", O_RDONLY | O_DIRECTORY), std::system_error);
        EXPECT_THAT(folder.Lock({}), HasSubstr("may be written but not read"));
        EXPECT_FALSE(folder.IsLocked());
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_EQ(Base::ReadFile(path / "a.log"), "kept\n");
        EXPECT_EQ(Base::ReadFile(path / "a.json"), "saved");
    });
}

// A file of that name stands where the folder would have to be.
fs::path Unwritable(const Testing::TempFolder& folder) {
    Base::WriteFileAtomically(folder.Path() / "in the way", "");
    return folder.Path() / "in the way" / "a.log";
}

TEST(BoundedFile, KeepsToItsLimitWithOneOldGeneration) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "logs" / "a.log", 12);
    for (const char* line : {"one\n", "two\n", "three\n", "four\n", "at limit 12\n"})
        EXPECT_EQ(file.Append(line), std::nullopt);
    EXPECT_THROW((void)file.Append("over limit 13\n"), std::length_error);

    EXPECT_EQ(Base::ReadFile(file.Path()), "at limit 12\n");
    EXPECT_EQ(Base::ReadFile(folder.Path() / "logs" / "a.log.old"), "three\nfour\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "logs"), {}), 2);
}

TEST(BoundedFile, AFolderThatCannotBeMadeIsAnErrorThatNamesTheFile) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(Unwritable(folder), 100);
    const auto namesTheFile = testing::ThrowsMessage<std::system_error>(HasSubstr("a.log"));
    EXPECT_THAT([&] { (void)file.Prepare(); }, namesTheFile);
    EXPECT_THAT([&] { (void)file.Append("lost\n"); }, namesTheFile);

    const Base::BoundedFile fine(folder.Path() / "new" / "a.log", 100);
    EXPECT_EQ(fine.Prepare(), std::nullopt);
    EXPECT_EQ(Base::ReadFile(fine.Path()), "");
}

// Whatever stands in the file's place is moved out of the way, and neither followed nor waited on.
TEST(BoundedFile, SetsAsideWhatIsNotARegularFileOfItsOwnAndBeginsANewOne) {
    const Testing::TempFolder folder;
    const fs::path target = folder.Path() / "theirs";
    Base::WriteFileAtomically(target, "theirs\n");
    std::optional<Base::File> reader;  // At the other end of a FIFO.
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
    const std::vector<std::tuple<std::string, fs::file_type, std::function<void(const fs::path&)>>> cases{
        {"a link", fs::file_type::symlink, [&](const fs::path& path) { fs::create_symlink(target, path); }},
        {"a link", fs::file_type::symlink,
         [&](const fs::path& path) { fs::create_symlink(folder.Path() / "nowhere", path); }},
        {"a FIFO", fs::file_type::fifo, fifo},
        {"a FIFO", fs::file_type::fifo,
         [&](const fs::path& path) {
             fifo(path);
             reader.emplace(path, O_RDONLY | O_NONBLOCK);
         }},
        {"a folder", fs::file_type::directory, [](const fs::path& path) { fs::create_directory(path); }},
    };
    // The second round finds the first one's damaged files in the way.
    for (const auto& [round, aside] : {std::pair("Prepare", ".damaged"), {"Append", ".damaged-2"}}) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const auto& [kind, type, make] = cases[index];
            const fs::path path = folder.Path() / fmt::format("{}.log", index);
            make(path);
            const Base::BoundedFile file(path, 100);
            const std::string said = fmt::format(
                "{} was {}, not a regular file: it is kept as {}{}, and a new file took its place",
                path.string(), kind, path.string(), aside);
            EXPECT_EQ(std::string_view(round) == "Prepare" ? file.Prepare() : file.Append("mine\n"), said);
            EXPECT_EQ(file.Append("mine\n"), std::nullopt);

            EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << said;
            EXPECT_EQ(Base::ReadFile(path), std::string_view(round) == "Prepare" ? "mine\n" : "mine\nmine\n");
            EXPECT_EQ(fs::symlink_status(path.string() + aside).type(), type) << said;
            fs::remove(path);
        }
    }
    EXPECT_EQ(Base::ReadFile(target), "theirs\n");
    EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));
}

// Nor would a rename replace another name of the file itself: it would succeed and change nothing.
TEST(BoundedFile, SetsAsideWhatTheOldGenerationCouldNotReplaceKeepingWhatItHolds) {
    const Testing::TempFolder folder;
    const std::vector<std::tuple<std::string, fs::file_type, std::function<void(const fs::path&)>>> cases{
        {"a folder, not a regular file", fs::file_type::directory,
         [](const fs::path& path) {
             fs::create_directory(path);
             Base::WriteFileAtomically(path / "kept", "kept\n");
         }},
        {"a link, not a regular file", fs::file_type::symlink,
         [&](const fs::path& path) { fs::create_symlink(folder.Path() / "nowhere", path); }},
        {"a FIFO, not a regular file", fs::file_type::fifo,
         [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"another name of 3.log, not a file of its own", fs::file_type::regular,
         [](const fs::path& path) { fs::create_hard_link(path.parent_path() / "3.log", path); }},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [what, type, make] = cases[index];
        const Base::BoundedFile file(folder.Path() / fmt::format("{}.log", index), 10);
        const fs::path old = file.Path().string() + ".old";
        EXPECT_EQ(file.Append("a line\n"), std::nullopt);
        make(old);
        EXPECT_EQ(file.Append("next\n"),
                  fmt::format("{} was {}: it is kept as {}.damaged, and a new file took its place",
                              old.string(), what, old.string()));
        EXPECT_EQ(Base::ReadFile(old), "a line\n") << what;
        EXPECT_EQ(Base::ReadFile(file.Path()), "next\n") << what;
        EXPECT_EQ(fs::symlink_status(old.string() + ".damaged").type(), type) << what;
    }
    EXPECT_EQ(Base::ReadFile(folder.Path() / "0.log.old.damaged" / "kept"), "kept\n");
}

// What a writer killed in the middle of a line leaves, or a full disk when the part could not be cut back, or
// another program that writes no whole lines. A file that the line would take over the limit is kept whole as
// the old generation.
TEST(BoundedFile, APartOfALineIsCutBeforeTheNextLine) {
    const Testing::TempFolder folder;
    const std::string longPart(10'000, 'x'), overTheLimit(30'000, 'x');
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases{
        {"", "", std::nullopt},
        {"whole\n", "whole\n", std::nullopt},
        {"part", "", std::nullopt},
        {"whole\npart", "whole\n", std::nullopt},
        {"whole\n\npart", "whole\n\n", std::nullopt},
        {"whole\n" + longPart, "whole\n", std::nullopt},
        {longPart, "", std::nullopt},
        {overTheLimit, "", overTheLimit},
        {"whole\n" + overTheLimit, "", "whole\n" + overTheLimit},
        {longPart + "\n" + longPart, "", longPart + "\n" + longPart},
    };
    for (const auto& [left, kept, old] : cases) {
        const Base::BoundedFile file(folder.Path() / "a.log", 20'000);
        const fs::path oldPath = file.Path().string() + ".old";
        fs::remove(oldPath);
        Base::WriteFileAtomically(file.Path(), left);
        EXPECT_EQ(file.Append("next\n"), std::nullopt);
        EXPECT_EQ(Base::ReadFile(file.Path()), kept + "next\n") << left.substr(0, 20);
        EXPECT_EQ(fs::exists(oldPath) ? std::optional(Base::ReadFile(oldPath)) : std::nullopt, old)
            << left.substr(0, 20);
    }
}

// What a full disk does, for real and without root: past the size limit a write stops short, with EFBIG.
TEST(BoundedFile, ALineThatCannotBeWrittenWholeLeavesNoPartAndLinesComeAgainOnceThereIsRoom) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "a.log", 1000);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        ::getrlimit(RLIMIT_FSIZE, &room);
        const rlimit full{10, room.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        int failures = 0;
        for (const char* line : {"first\n", "second\n", "third\n"}) {
            try {
                (void)file.Append(line);
            } catch (const std::system_error&) {
                ++failures;
            }
        }
        ::setrlimit(RLIMIT_FSIZE, &room);
        (void)file.Append("fourth\n");
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(Base::ReadFile(file.Path()), "first\nfourth\n");
}

// Writes numbered lines of one length, and ends with the number of those that it could not write.
[[noreturn]] void KeepAppending(const Base::BoundedFile& file, int writer, int count) {
    int failures = 0;
    for (int line = 0; line < count; ++line) {
        try {
            (void)file.Append(fmt::format("writer {} line {:05}\n", writer, line));
        } catch (const std::exception&) {
            ++failures;
        }
    }
    ::_exit(std::min(failures, 255));
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(BoundedFile, TwoProcessesLoseNoLineAndAlwaysLeaveAWholeOldGeneration) {
    constexpr int LINES = 20'000;
    constexpr std::size_t LIMIT = 4096;
    constexpr std::size_t LINE = std::string_view("writer 0 line 00000\n").size();
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "a.log", LIMIT);
    const fs::path old = folder.Path() / "a.log.old";

    // The writers wait at the gate, and start together when it closes.
    std::array<int, 2> gate{};
    ASSERT_EQ(::pipe(gate.data()), 0);
    std::array<pid_t, 2> writers{};
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = ::fork();
        ASSERT_GE(writers[writer], 0);
        if (writers[writer] == 0) {
            char byte = 0;
            ::close(gate[1]);
            (void)::read(gate[0], &byte, 1);
            KeepAppending(file, writer, LINES);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);

    // Each old generation is looked at while the writers go on, so that a fragment shows wherever it falls.
    std::size_t smallestOld = LIMIT;
    for (int running = 2; running > 0;) {
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer == 0 || ::waitpid(writer, &status, WNOHANG) == 0) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "lines not written: " << WEXITSTATUS(status);
            writer = 0;
            --running;
        }
        if (fs::exists(old)) smallestOld = std::min(smallestOld, Base::ReadFile(old).size());
    }
    EXPECT_GT(smallestOld, LIMIT - LINE);

    const std::string generations = Base::ReadFile(old) + Base::ReadFile(file.Path());
    // With lines of one length every generation holds as many as fit, so the number written decides how many
    // the newest one holds, and a line lost anywhere shows.
    constexpr std::size_t FIT = LIMIT / LINE;
    EXPECT_EQ(Base::ReadFile(old).size(), FIT * LINE);
    EXPECT_EQ(Base::ReadFile(file.Path()).size(), ((2 * LINES - 1) % FIT + 1) * LINE);
    // The lines of each writer that are kept run on without a gap, from the old generation into the new one
    // and up to its last. The writer that ended first may have none left.
    std::array<std::vector<int>, 2> numbers;
    for (const std::string& line : Lines(generations)) {
        ASSERT_THAT(line, testing::MatchesRegex("writer [01] line [0-9]{5}"));
        numbers.at(line[7] - '0').push_back(std::stoi(line.substr(14)));
    }
    EXPECT_FALSE(numbers[0].empty() && numbers[1].empty());
    for (const std::vector<int>& kept : numbers) {
        if (kept.empty()) continue;
        EXPECT_EQ(kept.back(), LINES - 1);
        for (std::size_t index = 0; index < kept.size(); ++index)
            ASSERT_EQ(kept[index], kept[0] + int(index));
    }
}

// A signal that the process catches, as it catches those that ask it to end, cuts the wait short. Another
// open file of the same process holds a lock as another process would.
TEST(Files, AWaitForALockEndsOnceItIsFreeTheTimeIsUpOrASignalIsCaught) {
    using namespace std::chrono_literals;
    const Testing::TempFolder folder;
    const fs::path path = folder.Path() / "a.log";
    std::optional<Base::File> holder(std::in_place, path, O_WRONLY | O_CREAT);
    ASSERT_TRUE(holder->TryLock());
    const Base::File waiter(path, O_WRONLY);
    EXPECT_FALSE(waiter.Lock(0ms));
    EXPECT_FALSE(waiter.Lock(50ms));

    struct sigaction caught {
    }, previous{};
    caught.sa_handler = [](int) {};
    sigemptyset(&caught.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &caught, &previous), 0);
    std::atomic<bool> waiting = true;
    const pthread_t self = ::pthread_self();
    std::thread signaller([&] {
        while (waiting) {
            ::pthread_kill(self, SIGUSR1);
            std::this_thread::sleep_for(10ms);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(waiter.Lock(60s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    waiting = false;
    signaller.join();
    ::sigaction(SIGUSR1, &previous, nullptr);

    std::thread freeing([&] {
        std::this_thread::sleep_for(50ms);
        holder.reset();
    });
    EXPECT_TRUE(waiter.Lock(60s));
    freeing.join();

    // Once the process is asked to end, whichever thread heard it, no wait is made at all; the alarm ends the
    // child should one be.
    const pid_t ending = ::fork();
    ASSERT_GE(ending, 0);
    if (ending == 0) {
        ::alarm(20);
        const Base::File other(path, O_WRONLY);
        Base::StopWaitingForLocks();
        ::_exit(other.Lock(60s) || !waiter.Lock(60s) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(ending, &status, 0), ending);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

const std::string TIME = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";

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

    const std::vector<std::string> lines = Lines(Base::ReadFile(file.Path()));
    ASSERT_EQ(lines.size(), 402U);
    EXPECT_THAT(std::span(lines).first(400),
                testing::Each(testing::MatchesRegex(TIME + "warning: writer [0-3] line [0-9]{1,2}")));
    EXPECT_THAT(std::span(lines).last(2), ElementsAre(testing::MatchesRegex(TIME + "info: Tag: text"),
                                                      testing::MatchesRegex(TIME + "error: broken")));
    EXPECT_THAT(terminal, HasSubstr("error: broken\n"));
}

TEST(LogFile, ALineTooLongForTheFileIsCutBetweenTwoCharactersAndMarked) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "a.log", 256);
    Base::LogSink sink = Base::LogFileSink(file);
    std::string longLine;
    for (int word = 0; word < 100; ++word) longLine += "Đỏ ";  // Six bytes.
    testing::internal::CaptureStderr();
    sink(Base::LogLevel::Info, longLine);
    sink(Base::LogLevel::Info, "next");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("not kept")));

    // 256 bytes leave room for 36 words and the Đ of the next, ahead of the mark and the newline.
    const std::vector<std::string> cut = Lines(Base::ReadFile(file.Path().string() + ".old"));
    ASSERT_EQ(cut.size(), 1U);
    EXPECT_THAT(cut[0], testing::MatchesRegex(TIME + "info: (Đỏ ){36}Đ \\[cut\\]"));
    EXPECT_EQ(cut[0].size() + 1, 255U);
    EXPECT_THAT(Lines(Base::ReadFile(file.Path())), ElementsAre(testing::EndsWith(" info: next")));
}

TEST(LogFile, ALinkInPlaceOfTheFileIsSetAsideAndSaidInTheNewFile) {
    const Testing::TempFolder folder;
    const fs::path theirs = folder.Path() / "theirs";
    Base::WriteFileAtomically(theirs, "theirs\n");
    const Base::BoundedFile file(folder.Path() / "a.log", 1000);
    fs::create_symlink(theirs, file.Path());
    Base::LogFileSink(file)(Base::LogLevel::Info, "mine");

    EXPECT_EQ(Base::ReadFile(theirs), "theirs\n");
    EXPECT_TRUE(fs::is_symlink(file.Path().string() + ".damaged"));
    EXPECT_THAT(
        Lines(Base::ReadFile(file.Path())),
        ElementsAre(testing::EndsWith(" info: mine"),
                    testing::EndsWith(" warning: " + file.Path().string() +
                                      " was a link, not a regular file: it is kept as " +
                                      file.Path().string() + ".damaged, and a new file took its place")));
}

TEST(LogFile, AFailureIsSaidOnceUntilTheFileHasTakenALineAgain) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(Unwritable(folder), 1000);
    Base::LogSink sink = Base::LogFileSink(file);
    testing::internal::CaptureStderr();
    sink(Base::LogLevel::Warning, "lost");
    sink(Base::LogLevel::Error, "printed");
    fs::remove(file.Path().parent_path());
    sink(Base::LogLevel::Warning, "kept");
    const std::string kept = Base::ReadFile(file.Path());
    // Made and opened by then, the folder is the file's for good: a file in its place changes nothing.
    fs::remove_all(file.Path().parent_path());
    Unwritable(folder);
    sink(Base::LogLevel::Warning, "lost again");
    sink(Base::LogLevel::Warning, "lost too");
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string said = "error: the log is not kept: cannot open " + file.Path().string();
    EXPECT_EQ(terminal, said + ": Not a directory\nerror: printed\n" + said +
                            ": its folder has been deleted: No such file or directory\n");
    EXPECT_THAT(kept, testing::EndsWith(" warning: kept\n"));
}

// Each line would wait a second for a lock that another holds for good: only the first one waits, and the
// alarm ends the writer should more of them wait, or one of them for good.
TEST(LogFile, ALockThatAnotherKeepsCostsOneWaitAndOneReportAndLinesComeAgainOnceItIsFree) {
    const Testing::TempFolder folder;
    const Base::BoundedFile file(folder.Path() / "a.log", 1000);
    const fs::path terminal = folder.Path() / "terminal";
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::alarm(20);
        if (::dup2(::open(terminal.c_str(), O_WRONLY | O_CREAT, 0644), STDERR_FILENO) < 0) ::_exit(1);
        Base::LogSink sink = Base::LogFileSink(file);
        sink(Base::LogLevel::Warning, "before");
        {
            const Base::File holder(file.Path(), O_RDONLY);
            if (!holder.TryLock()) ::_exit(1);
            for (int line = 0; line < 40; ++line) sink(Base::LogLevel::Warning, fmt::format("lost {}", line));
        }
        sink(Base::LogLevel::Warning, "after");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(Lines(Base::ReadFile(file.Path())),
                ElementsAre(testing::EndsWith(" warning: before"), testing::EndsWith(" warning: after")));
    EXPECT_EQ(Base::ReadFile(terminal), "error: the log is not kept: cannot lock " + file.Path().string() +
                                            ": another program holds it: Resource temporarily unavailable\n");
}

}  // namespace
