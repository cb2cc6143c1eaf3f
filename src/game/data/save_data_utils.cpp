/*
 * Edits the stored list of solved puzzles as a single string of padded indices and commas: it is
 * read, added to or stripped, then written back and saved.
 */
#include "game/data/save_data_utils.h"

#include "base/log.h"
#include "game/data/pref_keys.h"
#include "platform/scene/runtime.h"

namespace App::Utils {
namespace {

using Data::PrefKeys;

// Only whole tokens count: "000," is no part of "1000,".
void RemoveToken(std::string& list, const std::string& token) {
    // After an erase the position stays, because the rest of the text moves up to it. Repeated
    // entries go too: taking "000," from "000,000,007," leaves "007,".
    for (std::size_t at = list.find(token); at != std::string::npos; at = list.find(token, at)) {
        if (at == 0 || list[at - 1] == token.back())
            list.erase(at, token.size());
        else
            at += token.size();
    }
}

}  // namespace

void SaveDataUtils::SavePuzzleSolved(int solvedPuzzleIndex, bool solved) {
    Platform::Preferences& preferences = Platform::Runtime::Current().preferences;
    const std::string token = fmt::format("{0:03}{1}", solvedPuzzleIndex, PrefKeys::ITEM_SPLITTER);

    std::string list = preferences.GetString(PrefKeys::puzzle_solved_states);
    if (solved)
        list += token;
    else
        RemoveToken(list, token);

    Base::LogInfo("SolvedPuzzleString: {}", list);
    preferences.SetString(PrefKeys::puzzle_solved_states, list);
    preferences.Save();
}

}  // namespace App::Utils
