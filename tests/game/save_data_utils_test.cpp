/*
 * Checks how solved puzzles are kept in one preference string, reading it back from disk after
 * each change.
 */
#include "game/data/save_data_utils.h"

#include "harness/runtime_test.h"

namespace {

using App::Utils::SaveDataUtils;

struct SolvedPuzzles : Testing::RuntimeTest {
    // As the next run would find it, were this one killed now.
    std::string OnDisk() const {
        return Platform::Preferences(Base::Folder(dataFolder.Path()), "preferences.json")
            .GetString("pref_puzzles_solved_states");
    }
};

TEST_F(SolvedPuzzles, AreStoredAtOnceAndRemovedAsWholeTokens) {
    // Indices are padded to three digits, and a repeated one is stored twice; removing 12 takes
    // out both.
    for (const int index : {12, 0, 1000, 12}) SaveDataUtils::SavePuzzleSolved(index, true);
    EXPECT_EQ(OnDisk(), "012,000,1000,012,");
    SaveDataUtils::SavePuzzleSolved(12, false);
    EXPECT_EQ(OnDisk(), "000,1000,");
    // "000," also ends "1000,", which must stay whole.
    SaveDataUtils::SavePuzzleSolved(0, false);
    EXPECT_EQ(OnDisk(), "1000,");
}

}  // namespace
