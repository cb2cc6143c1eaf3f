/*
 * Checks that what a player has stored outlives restarts, damage, odd files, refused writes and
 * kills, that one copy of the game at a time holds the data folder, and that translations load by
 * locale. Most tests put a file or an obstacle in a temporary folder, call Restart to end one run
 * and begin the next, and then compare the values read, the bytes on disk and the log. The end of
 * a run also writes what is still unsaved, so a Restart tests both the writing and the reading.
 * The lock, barred folder and kill tests work on stores and folders of their own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "base/files.h"
#include "harness/runtime_test.h"
#include "platform/host/system.h"
#include "platform/storage/assets.h"
#include "platform/storage/folder_lock.h"
#include "support/environment_variable.h"
#include "support/file_modes.h"

namespace {

using namespace Platform;
using StorageTest = Testing::RuntimeTest;

enum class Mood { Calm, Wild };

TEST_F(StorageTest, ValuesSurviveARestartAndAWrongTypeReadsAsTheDefault) {
    // The running store has changed nothing, so the end of its run must leave this file for the
    // next one to read.
    Base::WriteFileAtomically(dataFolder.Path() / "save.json",
                              R"({"huge": 4294967297, "list": [1], "half": 0.5})");
    Restart();
    runtime->saveData.Save("mood", Mood::Wild);
    // No Save follows for the preferences: the end of the run has to write them.
    runtime->preferences.SetString("name", "Tướng");
    Restart();

    EXPECT_EQ(runtime->saveData.Load("mood", Mood::Calm), Mood::Wild);
    EXPECT_EQ(runtime->preferences.GetString("name"), "Tướng");
    EXPECT_EQ(runtime->preferences.GetInt("name", 5), 5);
    // Wild has the value 1, which must not be read as true. Types are matched, not converted.
    EXPECT_FALSE(runtime->saveData.Load("mood", false));
    // The first is 2^32 + 1, which would read as 1 if it were cut down to an int. The fraction
    // must not be rounded to one either.
    for (const char* key : {"huge", "list", "half"}) EXPECT_EQ(runtime->saveData.Load(key, 5), 5);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

// Such as a hand edit, or a later version that stores a key in another form, would leave.
TEST_F(StorageTest, AValueOfNoTypeOfOursStaysInTheFileUntilItsKeyIsSetOrDeleted) {
    using nlohmann::json;
    const auto file = dataFolder.Path() / "preferences.json";
    // Each value is something that neither an int nor a string can hold, such as 3000000000, which
    // is past the int's 2147483647. The members set and deleted are there to be replaced and
    // removed later.
    const json foreign = json::parse(R"({"object": {"v": "accepted", "at": [1, 2.5]}, "list": ["000"],
        "half": 0.5, "huge": 3000000000, "below": -3000000000, "none": null, "set": [1], "deleted": {}})");
    json stored = foreign;
    stored["count"] = 7;
    Base::WriteFileAtomically(file, stored.dump());
    Restart();
    for (const auto& [key, value] : foreign.items()) {
        EXPECT_EQ(runtime->preferences.GetInt(key, 5), 5) << key;
        EXPECT_EQ(runtime->preferences.GetString(key, "none"), "none") << key;
    }
    // A change to one key makes the store write the whole file again, and that is when a value it
    // cannot read could be lost.
    runtime->preferences.SetInt("count", 8);
    runtime->preferences.Save();
    Restart();
    runtime->preferences.SetString("set", "now a string");
    runtime->preferences.DeleteKey("deleted");
    runtime->preferences.Save();

    json expected = foreign;
    expected.erase("deleted");
    expected["set"] = "now a string";
    expected["count"] = 8;
    // Parsing first compares the values and leaves the layout out of it.
    EXPECT_EQ(json::parse(Base::ReadFile(file)), expected);
    EXPECT_EQ(runtime->preferences.GetString("set"), "now a string");
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

// The members of a stored object, each as a flat run of the parser's events, which tells apart any two values
// that differ, a number's spelling included, and takes any depth.
std::map<std::string, std::string> MembersOf(const std::string& text) {
    // Listens to the parser instead of building a tree, so nothing here recurses however deep the
    // text nests. For a member holding the list 1, 2.5 the run is the words "[", "1", "2.5" and
    // "]", each followed by a space.
    struct Recorder : nlohmann::json::json_sax_t {
        bool Add(std::string_view event) {
            // At depth 0 there is only the outer object, whose brackets belong to no member. Open
            // therefore adds its bracket before it goes deeper, and Close goes up before it adds
            // its own.
            if (depth > 0) members[member].append(event) += ' ';
            return true;
        }
        bool null() override { return Add("null"); }
        bool boolean(bool value) override { return Add(value ? "true" : "false"); }
        bool number_integer(number_integer_t value) override { return Add(std::to_string(value)); }
        bool number_unsigned(number_unsigned_t value) override { return Add(std::to_string(value)); }
        // The spelling is kept because 1E+2 and 100.0 are one number but not the same text.
        bool number_float(number_float_t, const string_t& spelt) override { return Add(spelt); }
        // Dumping adds quotes and escapes, so the string "1" cannot pass for the number 1, nor a
        // string with spaces for several events.
        bool string(string_t& value) override { return Add(nlohmann::json(value).dump()); }
        bool binary(binary_t&) override { return false; }
        bool key(string_t& name) override {
            // Only a key at depth 1 names a member. Deeper ones are part of the value and go into
            // its run, with a colon to tell them from strings.
            if (depth > 1) return Add(nlohmann::json(name).dump() + ":");
            member = name;
            return true;
        }
        bool Open(std::string_view bracket) {
            Add(bracket);
            ++depth;
            return true;
        }
        bool Close(std::string_view bracket) {
            --depth;
            return Add(bracket);
        }
        bool start_object(std::size_t) override { return Open("{"); }
        bool end_object() override { return Close("}"); }
        bool start_array(std::size_t) override { return Open("["); }
        bool end_array() override { return Close("]"); }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
            ADD_FAILURE() << error.what();
            return false;
        }

        int depth = 0;
        std::string member;
        std::map<std::string, std::string> members;
    } recorder;
    nlohmann::json::sax_parse(text, &recorder);
    return recorder.members;
}

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// What one start saves, the next reads whole and alike, whatever it holds within the limit: a value of a type
// that the store does not read is written back as it stood, and a file that the indented form would take over
// the limit is written compact.
TEST_F(StorageTest, EveryShapeOfFileWithinTheLimitIsReadSavedAndReadAgainUnchanged) {
    const auto file = dataFolder.Path() / "preferences.json";
    // Makes members that each end in a comma, so that the player's own can follow. Five digits
    // keep the length fixed: 70,000 int members of 12 bytes are 840,000 bytes, within the limit of
    // 1,048,576, while just three more bytes each for a line break, an indent and a space would
    // make 1,050,000.
    const auto keys = [](std::string_view value, int count) {
        std::string members;
        for (int i = 0; i < count; ++i) members += fmt::format(R"("k{:05}":{},)", i, value);
        return members;
    };
    const std::string player =
        R"("consent": "accepted", "pref_puzzles_solved_states": "000,017,", "count": 7)";
    // Each shape strains something else: nesting strains whatever recurses, since 500,000 brackets
    // each way are a million bytes, long lists and many keys grow when indented, and the last one
    // holds values that must keep their type or spelling.
    const std::vector<std::pair<std::string, std::string>> shapes{
        {"a value 750 levels deep", R"("deep": )" + Repeated("[", 750) + "1" + Repeated("]", 750) + ','},
        {"a value 500,000 levels deep, at the limit",
         R"("deep": )" + Repeated("[", 500'000) + Repeated("]", 500'000) + ','},
        {"200,000 short numbers", R"("later": [)" + Repeated("1e9,", 199'999) + "1e9],"},
        {"70,000 int keys", keys("12", 70'000)},
        {"60,000 null values", keys("null", 60'000)},
        {"objects, arrays, fractions, numbers past an int, null",
         R"("object": {"v": "accepted", "at": [1, 2.5, 1e5]}, "list": ["000"], "half": 0.5,
            "huge": 3000000000, "below": -3000000000, "none": null, "spelt": 1E+2, "unicode": ["\u0110\t"],)"},
    };
    for (const auto& [shape, members] : shapes) {
        const std::string stored = '{' + members + player + '}';
        // A shape over the limit would be refused by design and prove nothing, so the test's own
        // input is checked first.
        ASSERT_LE(stored.size(), std::size_t{1} << 20) << shape;
        Base::WriteFileAtomically(file, stored);
        std::map<std::string, std::string> expected = MembersOf(stored);
        // The first round reads the text made here, the second what the store itself wrote. A new
        // count each time makes sure that there is something to save.
        for (int count : {8, 9}) {
            Restart();
            runtime->preferences.SetInt("count", count);
            runtime->preferences.Save();
            // The space is the one that the recorder puts after each event.
            expected["count"] = std::to_string(count) + ' ';
            Restart();
            EXPECT_EQ(runtime->preferences.GetInt("count"), count) << shape;
            EXPECT_EQ(runtime->preferences.GetString("consent"), "accepted") << shape;
            EXPECT_EQ(runtime->preferences.GetString("pref_puzzles_solved_states"), "000,017,") << shape;
            if (shape.starts_with("70,000")) {
                EXPECT_EQ(runtime->preferences.GetInt("k69999"), 12);
            }
            const std::string saved = Base::ReadFile(file);
            EXPECT_LE(saved.size(), std::size_t{1} << 20) << shape;
            // A plain comparison, since EXPECT_EQ would print both maps on a mismatch, up to about
            // a megabyte each.
            EXPECT_TRUE(MembersOf(saved) == expected) << shape;
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged")) << shape;
        EXPECT_THAT(log.Warnings(), testing::IsEmpty()) << shape;
    }
}

// A save that the next start would set aside, and every value with it, is not made: the file stays as it was.
TEST_F(StorageTest, NoSaveTakesTheFileOverTheLimit) {
    const auto file = dataFolder.Path() / "save.json";
    const std::string head = R"({"level":3,"deep":)", tail = "}";
    // Fills the file to the brim. Head and tail take 19 bytes, so there are 524,278 brackets each
    // way and the file has 1,048,575 bytes, one short of the limit. Not even the compact form has
    // room for another key.
    const std::size_t levels = ((std::size_t{1} << 20) - head.size() - tail.size()) / 2;
    const std::string full = head + Repeated("[", levels) + Repeated("]", levels) + tail;
    Base::WriteFileAtomically(file, full);
    Restart();
    runtime->saveData.Save("mood", Mood::Wild);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("over the limit")));
    // The value that did not fit is still unsaved here, so the end of the run must not force it
    // into the file either.
    Restart();
    EXPECT_EQ(runtime->saveData.Load("level", 0), 3);
    EXPECT_TRUE(Base::ReadFile(file) == full);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(StorageTest, EveryDamagedFileIsSetAsideWithAWarningThatSaysWhy) {
    const auto file = dataFolder.Path() / "preferences.json";
    // The first text is cut short, the second is sound JSON of the wrong kind, and the third holds
    // a number past the range of a double. Two of them show a readable count of 3, but nothing may
    // be taken from a damaged file, so the default of 9 comes back.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"count": 3)", "unexpected end of input"},
        {"[]", "it does not hold a JSON object"},
        {R"({"count": 3, "later": 1e400})", "number overflow parsing '1e400'"},
    };
    for (const auto& [damaged, reason] : cases) {
        log.Clear();
        Base::WriteFileAtomically(file, damaged);
        Restart();
        EXPECT_EQ(runtime->preferences.GetInt("count", 9), 9) << damaged;
        EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr(reason))) << damaged;
    }
    // Three files set aside under one name would overwrite each other, so the later ones get a
    // number. Each must hold the text of its own case.
    EXPECT_EQ(Base::ReadFile(file.string() + ".damaged"), cases[0].first);
    EXPECT_EQ(Base::ReadFile(file.string() + ".damaged-2"), cases[1].first);
    EXPECT_EQ(Base::ReadFile(file.string() + ".damaged-3"), cases[2].first);
}

TEST_F(StorageTest, AnythingButASmallRegularFileIsSetAsideUnreadAndNeverWaitedOn) {
    namespace fs = std::filesystem;
    const auto file = dataFolder.Path() / "save.json", aside = dataFolder.Path() / "save.json.damaged";
    const auto elsewhere = dataFolder.Path() / "elsewhere.json";
    Base::WriteFileAtomically(elsewhere, R"({"level": 3})");
    // Opening a FIFO to read waits for a writer, and the device yields bytes without end, so a
    // store that simply read the file would hang on either. The last two lead to a valid level of
    // 3, which must be ignored all the same.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to a save", [&] { fs::create_symlink(elsewhere, file); }},
        {"a file over 1 MiB",
         [&] { Base::WriteFileAtomically(file, R"({"level": 3})" + std::string(1 << 20, ' ')); }},
    };
    for (const auto& [kind, make] : cases) {
        // Frees the name, so that what is found there later comes from this case.
        fs::remove(aside);
        make();
        Restart();
        EXPECT_EQ(runtime->saveData.Load("level", 0), 0) << kind;
        // Looks at the entry itself. A plain exists would follow a link and answer for its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << kind;
        // The save has to put a regular file in place at once, for the next line looks without a
        // restart or a flush.
        runtime->saveData.Save("level", 1);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << kind;
        // The next case needs the name free, as mkfifo and create_symlink fail on one that is
        // taken.
        fs::remove(file);
    }
    EXPECT_EQ(log.Warnings().size(), cases.size());
    // A link is moved aside as a link, so the file it led to must be neither moved nor written.
    EXPECT_EQ(Base::ReadFile(elsewhere), R"({"level": 3})");
}

// At a draft's name stands what a kill or another hand left there. The save goes on, be it one asked for or
// the one at the end of the run.
TEST_F(StorageTest, WhateverStandsAtADraftsNameIsSetAsideAndTheSaveGoesOn) {
    namespace fs = std::filesystem;
    const auto elsewhere = dataFolder.Path() / "elsewhere.json";
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases{
        {"a folder", [](const fs::path& draft) { Base::WriteFileAtomically(draft / "inside", "kept"); }},
        {"a FIFO", [](const fs::path& draft) { ASSERT_EQ(::mkfifo(draft.c_str(), 0644), 0); }},
        {"a link", [&](const fs::path& draft) { fs::create_symlink(elsewhere, draft); }},
    };
    for (const auto& [kind, make] : cases) {
        Base::WriteFileAtomically(elsewhere, "theirs");
        std::vector<fs::path> drafts;
        for (const char* name : {"save.json", "preferences.json"}) {
            // A draft carries the process id in its name. The test and its runtime share one
            // process, so the name can be told beforehand.
            drafts.push_back(dataFolder.Path() / fmt::format("{}.{}.tmp", name, ::getpid()));
            make(drafts.back());
        }
        log.Clear();
        // The first is written straight away, the second only as Restart ends the run, which
        // covers both kinds of save.
        runtime->saveData.Save("level", 4);
        runtime->preferences.SetInt("level", 5);
        Restart();
        // One warning for each of the two stores.
        EXPECT_EQ(log.Count("was " + kind + ", not a regular file"), 2) << kind;
        EXPECT_EQ(runtime->saveData.Load("level", 0), 4) << kind;
        EXPECT_EQ(runtime->preferences.GetInt("level"), 5) << kind;
        for (const fs::path& draft : drafts) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << kind;
            const fs::path aside = draft.string() + ".damaged";
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << kind;
            if (kind == "a folder") {
                EXPECT_EQ(Base::ReadFile(aside / "inside"), "kept");
            }
            fs::remove_all(aside);
        }
        // Writing through the link would have replaced this text.
        EXPECT_EQ(Base::ReadFile(elsewhere), "theirs") << kind;
        // Puts both values back, so that the 4 and the 5 of the next case can only come from its
        // own saves.
        runtime->saveData.Save("level", 0);
        runtime->preferences.SetInt("level", 0);
    }
}

// A file that this user may not read is no damage, and a folder that this user may write but not read takes
// saves: each is what a disk's error or a save's sync would otherwise make a loss of.
TEST_F(StorageTest, AModeThatBarsThisUserCostsNoSaveAndNoStoredFile) {
    namespace fs = std::filesystem;
    const fs::path barred = dataFolder.Path() / "barred", file = barred / "preferences.json";
    Base::WriteFileAtomically(file, R"({"consent": 1})");
    fs::permissions(file, fs::perms::none);
    const fs::path writeOnly = dataFolder.Path() / "write-only";
    fs::create_directory(writeOnly);
    // Files can be made and renamed in such a folder, but it cannot be opened for reading, as
    // syncing the folder itself would require.
    fs::permissions(writeOnly, fs::perms::owner_write | fs::perms::owner_exec);
    // File modes do not bind a privileged user, so what depends on them runs inside this call.
    Testing::WithoutOverridingFileModes([&] {
        {
            // The inner block ends this store while the file is still barred, so the write at its
            // end is put to the test as well as the Save.
            Preferences preferences{Base::Folder(barred), "preferences.json"};
            EXPECT_EQ(preferences.GetInt("consent"), 0);
            preferences.SetInt("appOpenCount", 1);
            preferences.Save();
        }
        SaveData saveData{Base::Folder(writeOnly), "save.json"};
        saveData.Save("level", 2);
        struct stat saved {};
        ASSERT_EQ(::stat((writeOnly / "save.json").c_str(), &saved), 0);
        // The value is already stored, so neither this nor the flush has anything to write. An
        // atomic write puts a new file in place, so an unchanged inode number shows that none took
        // place, and that the folder's failed sync was not held to be a failed save.
        saveData.Save("level", 2);
        saveData.Flush();
        struct stat again {};
        ASSERT_EQ(::stat((writeOnly / "save.json").c_str(), &again), 0);
        EXPECT_EQ(again.st_ino, saved.st_ino);
    });
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(Base::ReadFile(file), R"({"consent": 1})");
    // The barred file stands alone: no draft was left beside it and no copy was set aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(barred), {}), 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(file.string()),
                                                                  testing::HasSubstr("left as it is"))));
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
    // Listing the folder, as removing it requires, needs the read permission back.
    fs::permissions(writeOnly, fs::perms::owner_all);
    EXPECT_EQ(SaveData(Base::Folder(writeOnly), "save.json").Load("level", 0), 2);
}

// The folder stands, but cannot be opened at the start: what it holds may be read by the next run.
TEST_F(StorageTest, AFolderThatCannotBeOpenedAtTheStartIsNotWrittenOverOnceItCan) {
    namespace fs = std::filesystem;
    // The folder to be opened lies inside the one that is closed, so its path cannot even be
    // followed.
    const fs::path closed = dataFolder.Path() / "closed", file = closed / "sanqo/save.json";
    Base::WriteFileAtomically(file, R"({"level": 5})");
    fs::permissions(closed, fs::perms::none);
    Testing::WithoutOverridingFileModes([&] {
        SaveData saveData{Base::Folder(closed / "sanqo"), "save.json"};
        EXPECT_EQ(saveData.Load("level", 0), 0);
        // From here on a write would succeed. The store must remember that it could not look at
        // the start, for its 6 would wipe out a 5 that it never saw.
        fs::permissions(closed, fs::perms::owner_all);
        saveData.Save("level", 6);
    });
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_EQ(Base::ReadFile(file), R"({"level": 5})");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("left as it is")));
}

// Each name in the folder with what stands there and when it last changed.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> listing;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Uses lstat so that a link is described itself and not its target. The octal mode
        // includes the kind of file, and the nanoseconds show up even a quick rewrite.
        struct stat status {};
        EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0);
        listing.push_back(fmt::format("{} {:o} {} {}.{}", entry.path().filename().string(), status.st_mode,
                                      status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec));
    }
    // A directory iterator gives no fixed order, and two listings are compared as they stand.
    std::ranges::sort(listing);
    return listing;
}

// Whatever stands at the name that a lock file once had, made before the first copy or after it, and
// whatever becomes of it, the second copy is refused and finds the folder as it was.
TEST(FolderLock, OneCopyHoldsAFolderWhateverIsInItAndOnlyItRemovesDrafts) {
    namespace fs = std::filesystem;
    const Testing::TempFolder root;
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
    // Each case has a name, what is done at the lock file's name before the first copy starts, and
    // what is done there afterwards.
    const std::vector<
        std::tuple<std::string, std::function<void(const fs::path&)>, std::function<void(const fs::path&)>>>
        cases{
            {"a file", [](const fs::path& lock) { Base::WriteFileAtomically(lock, ""); }, {}},
            {"a link", [&](const fs::path& lock) { fs::create_symlink(root.Path(), lock); }, {}},
            {"a dangling link",
             [&](const fs::path& lock) { fs::create_symlink(root.Path() / "none", lock); },
             {}},
            {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, {}},
            {"a FIFO", fifo, {}},
            {"a file deleted", [](const fs::path& lock) { Base::WriteFileAtomically(lock, ""); },
             [](const fs::path& lock) { fs::remove(lock); }},
            {"a file renamed", [](const fs::path& lock) { Base::WriteFileAtomically(lock, ""); },
             [](const fs::path& lock) { fs::rename(lock, lock.string() + ".old"); }},
            {"a FIFO made later", {}, fifo},
        };
    for (const auto& [kind, before, after] : cases) {
        const fs::path data = root.Path() / kind, lock = data / "sanqo.lock",
                       draft = data / "save.json.1.tmp";
        fs::create_directory(data);
        // An empty function stands for nothing to do. Calling it would throw.
        if (before) before(lock);
        // Held in an optional so that the lock can be given up before the end of the loop body.
        std::optional<FolderLock> first(std::in_place, Base::Folder(data));
        ASSERT_TRUE(first->IsHeld()) << kind;
        if (after) after(lock);
        // The draft bears another process's id, as one left by a killed run would.
        Base::WriteFileAtomically(draft, "left by a kill");

        const std::vector<std::string> seen = Listing(data);
        // Both locks are asked for in one process, so a kind of lock that a process can take twice
        // over would not pass.
        EXPECT_THAT([&] { FolderLock second{Base::Folder(data)}; },
                    testing::ThrowsMessage<FolderInUse>(testing::HasSubstr(data.string())))
            << kind;
        EXPECT_EQ(Listing(data), seen) << kind;
        EXPECT_EQ(first->RemoveDrafts(), 1) << kind;
        EXPECT_FALSE(exists(draft)) << kind;

        // Once the first copy lets go, the folder can be taken again, whatever still stands at the
        // lock's name.
        first.reset();
        EXPECT_TRUE(FolderLock(Base::Folder(data)).IsHeld()) << kind;
    }

    Base::WriteFileAtomically(root.Path() / "a-file", "");
    // A path below a regular file can never become a folder. The lock is then not held and says
    // why, but it does not throw: only another copy's hold does that.
    const FolderLock none(Base::Folder(root.Path() / "a-file" / "data"));
    EXPECT_FALSE(none.IsHeld());
    EXPECT_THAT(none.Problem(), testing::HasSubstr("a-file"));
    EXPECT_EQ(none.RemoveDrafts(), 0);
}

// A copy that could not make its folder at the start takes the lock once it does, or, should another copy
// have it by then, writes nothing into it.
TEST(FolderLock, IsTakenAsTheFolderIsFirstOpenedOrElseNothingIsWrittenIntoIt) {
    namespace fs = std::filesystem;
    // Both orders are tried: either the copy that was held up opens the folder first, or another
    // copy gets there before it.
    for (const bool firstOpensFirst : {true, false}) {
        const Testing::TempFolder root;
        const fs::path path = root.Path() / "in the way" / "data";
        // A regular file where the parent folder should be keeps the data folder from being made
        // until it is removed below.
        Base::WriteFileAtomically(path.parent_path(), "");
        const Base::Folder first(path);
        // The lock is tied to this Folder object, not just to its path. That is how a later write
        // through the Folder can take the lock, or be refused because of it.
        const FolderLock lock(first);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_THAT(lock.Problem(), testing::HasSubstr("in the way"));
        fs::remove(path.parent_path());

        if (firstOpensFirst) {
            // This write makes the folder and takes the lock on the way, so the lock made earlier
            // now answers that it is held.
            Base::WriteFileAtomically(first, "save.json", "first");
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_THROW(FolderLock{Base::Folder(path)}, FolderInUse);
            EXPECT_EQ(Base::ReadFile(path / "save.json"), "first");
            continue;
        }
        // The other copy makes the folder and takes it first, so the earlier one must fail at its
        // first write.
        const FolderLock second{Base::Folder(path)};
        EXPECT_TRUE(second.IsHeld());
        const auto refused = testing::ThrowsMessage<std::system_error>(testing::HasSubstr("holds"));
        testing::internal::CaptureStderr();
        // Whole files and appended logs go through the same Folder, so both have to be refused.
        // The two refusals give just one message on the standard error stream, as the comparison
        // below shows.
        EXPECT_THAT([&] { Base::WriteFileAtomically(first, "save.json", "first"); }, refused);
        EXPECT_THAT([&] { (void)Base::BoundedFile(first, "a.log", 100).Append("first\n"); }, refused);
        EXPECT_EQ(
            testing::internal::GetCapturedStderr(),
            fmt::format("error: the choices and progress of this run will not be kept: another copy of the "
                        "game holds the data folder {}\n",
                        path.string()));
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_TRUE(fs::is_empty(path));
    }
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenCostsOnlyAWarning) {
    Base::WriteFileAtomically(dataFolder.Path() / "a-file", "");
    options.application.dataFolder = Base::Folder(dataFolder.Path() / "a-file" / "saves");
    Restart();
    // The value stays usable in memory for the rest of the run, although it cannot be written.
    runtime->saveData.Save("level", 2);
    EXPECT_EQ(runtime->saveData.Load("level", 0), 2);
    EXPECT_EQ(log.Warnings().size(), 1U);
}

// A file in the data folder's place stands for a full disk, and its removal for room made.
TEST_F(StorageTest, AChoiceThatTheDiskRefusedIsWrittenAtTheNextSaveOrElseAtTheEndOfTheRun) {
    const auto folder = dataFolder.Path() / "saves";
    // Each store has its file's name, a way to choose 7 and a way to read it back. The lambdas
    // reach the runtime through the fixture at each call, so they still work after a Restart has
    // replaced it.
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<int()>>> stores{
        {"save.json", [&] { runtime->saveData.Save("level", 7); },
         [&] { return runtime->saveData.Load("level", 0); }},
        {"preferences.json",
         [&] {
             runtime->preferences.SetInt("level", 7);
             runtime->preferences.Save();
         },
         [&] { return runtime->preferences.GetInt("level"); }},
    };
    for (const bool saveAgain : {true, false}) {
        for (const auto& [name, choose, chosen] : stores) {
            Base::WriteFileAtomically(folder, "");
            // As a new run opens the folder anew: the last one's is deleted.
            options.application.dataFolder = Base::Folder(folder);
            Restart();
            // Refused, because a file stands where the folder belongs. The store has to note that
            // this choice is not on disk yet.
            choose();
            std::filesystem::remove(folder);
            if (saveAgain) {
                // The value is the same as before, and an unchanged value is not normally written
                // again. Here it must be, since the first attempt never reached the disk.
                choose();
                EXPECT_TRUE(exists(folder / name)) << name;
            }
            // When there was no second save, the end of the old run is the last chance to write
            // the 7.
            Restart();
            EXPECT_EQ(chosen(), 7) << name << (saveAgain ? " saved again" : " at the end");
            std::filesystem::remove_all(folder);
        }
    }
}

// Adds to a stored list for ever, and writes a byte to `acknowledge` after each save.
[[noreturn]] void KeepSaving(const Base::Folder& folder, int acknowledge) {
    // Reads what the round before left, so the list grows across the rounds.
    Preferences store(folder, "killed.json");
    do {
        // Adds four characters a time, so the length divided by four is the number of saves.
        store.SetString("solved", store.GetString("solved") + "007,");
        // The byte goes out only after Save has returned, so the reader never counts a save that
        // was still under way.
        store.Save();
    } while (::write(acknowledge, "+", 1) == 1);
    ::_exit(1);
}

TEST_F(StorageTest, AKillDuringASaveNeverLosesWhatWasStored) {
    const Base::Folder folder(dataFolder.Path());
    // The least number of saves that the file must hold.
    std::size_t stored = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) KeepSaving(folder, pipe[1]);
        ::close(pipe[1]);

        char byte = 0;
        // Waiting for the first byte makes sure that the child is past its start and busy saving.
        // The random pause then lets the kill fall at any point of a save.
        ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
        ::usleep(runtime->random.Range(0, 1500));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // Counts the byte already read, then those left in the pipe. The parent has closed its own
        // writing end, so with the child dead the read comes to an end instead of waiting.
        for (++stored; ::read(pipe[0], &byte, 1) == 1;) ++stored;
        ::close(pipe[0]);

        const std::size_t found = Preferences(folder, "killed.json").GetString("solved").size() / 4;
        // A kill between a save and its byte leaves one more than was acknowledged: 10 from before
        // and 3 bytes make 13, and the file may hold 14. Fewer would mean that a finished save was
        // lost.
        ASSERT_GE(found, stored);
        stored = found;
    }
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(StorageTest, TranslationsFollowTheLocaleAndFallBackToEnglish) {
    const auto folder = dataFolder.Path();
    Base::WriteFileAtomically(folder / "en.json",
                              R"({"Red": "Red", "wins": "{who} wins", "only": "English"})");
    Base::WriteFileAtomically(folder / "vi.json", R"({"Red": "Đỏ", "wins": "{who} thắng, {who}!"})");

    const Localization vietnamese(folder, "vi_VN.UTF-8");
    EXPECT_EQ(vietnamese.LanguageCode(), "vi");
    // The argument is itself translated, Red to Đỏ, and fills both places in the text.
    EXPECT_EQ(vietnamese.Translate("wins", {{"who", "Red"}}), "Đỏ thắng, Đỏ!");
    // An argument that looks like a placeholder is put in as it is. Searching the result again
    // would never come to an end.
    EXPECT_EQ(vietnamese.Translate("wins", {{"who", "{who}"}}), "{who} thắng, {who}!");
    EXPECT_EQ(vietnamese.Translate("only"), "English");
    // A list is LANGUAGE's, with the favourite first.
    for (const auto& [locales, language] : std::initializer_list<std::pair<const char*, const char*>>{
             {"fr_FR", "en"},
             {"", "en"},
             {"../vi", "en"},
             {"fr:vi", "vi"},
             {"fr_FR.UTF-8::de:vi_VN.UTF-8:en", "vi"},
             {"en:vi", "en"},
             {"C:../vi:vi", "vi"},
             {"fr:de", "en"},
         }) {
        // Entries that are empty, have no file or contain a path are passed over, and the first
        // language with a file wins. English named first therefore beats a later vi, and a list
        // with no match ends in English.
        EXPECT_EQ(Localization(folder, locales).LanguageCode(), language) << locales;
    }
    // The whole of LANGUAGE goes before the other variables.
    const Testing::EnvironmentVariable list("LANGUAGE", "fr:vi_VN"), all("LC_ALL", "en_GB.UTF-8");
    // There is no French file, so the search must go on to the list's second language before it
    // looks at LC_ALL.
    EXPECT_EQ(Localization(folder, SystemLocale()).LanguageCode(), "vi");

    // A translation must be a string. The error names both the file and the key, so that the entry
    // can be found.
    Base::WriteFileAtomically(folder / "vi.json", R"({"Red": 1})");
    EXPECT_THAT([&] { Localization(folder, "vi"); },
                testing::ThrowsMessage<AssetError>(testing::ContainsRegex("vi.json.*Red")));
}

}  // namespace
