/*
 * Turns the text of one option command into fields of Settings: a chain of keyword tests picks the
 * field, and the rest of the text is read as a word, a number or a path. Each keyword includes its
 * closing space, so a bare option name matches nothing and changes nothing. A new game overwrites
 * the search options, the book switch, the random mask and the debug switch, while the table size,
 * book path, pondering and promotion stay as they were set.
 */
#include "engine/ucci/settings.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "engine/ucci/book.h"
#include "engine/ucci/words.h"

namespace Sanqo::Classic {
namespace {

constexpr int MIN_TABLE_MEBIBYTES = 16;
constexpr int MAX_TABLE_MEBIBYTES = 1024;
constexpr int GAME_RANDOM_MASK = 15;

// The place, counting from 1, of the word that the value begins with, or 0.
int Level(std::string_view value, std::initializer_list<std::string_view> words) {
    // Words are tried in list order and match as prefixes. Consume shortens only this function's
    // own copy of the value.
    const auto found =
        std::ranges::find_if(words, [&](std::string_view word) { return Consume(value, word); });
    return found == words.end() ? 0 : static_cast<int>(found - words.begin()) + 1;
}

bool SaysOn(std::string_view value) {
    return Level(value, {"on", "true"}) > 0;
}

bool SaysOff(std::string_view value) {
    return Level(value, {"off", "false"}) > 0;
}

}  // namespace

// "batch" needs no setting: a running search never looks for commands.
void Settings::Set(std::string_view option) {
    if (Consume(option, "debug ")) {
        debug = SaysOn(option);
    } else if (Consume(option, "ponder ")) {
        planForPondering = SaysOn(option);
    } else if (Consume(option, "usehash ")) {
        // Anything but "off" or "false" leaves this on, while debug, ponder and promotion stay off
        // without "on" or "true".
        search.useTable = !SaysOff(option);
    } else if (Consume(option, "usebook ")) {
        useBook = !SaysOff(option);
    } else if (Consume(option, "bookfiles ")) {
        bookFile = LocateBook(option);
    } else if (Consume(option, "hashsize ")) {
        // Rounds down to a power of two, so 100 gives 64 mebibytes. Both limits are powers of two,
        // so rounding cannot leave the range.
        tableBytes = std::bit_floor(ReadNumber(option, MIN_TABLE_MEBIBYTES, MAX_TABLE_MEBIBYTES) * MEBIBYTE);
    } else if (Consume(option, "promotion ")) {
        promotion = SaysOn(option);
    } else if (Consume(option, "idle ")) {
        const int level = Level(option, {"small", "medium", "large"});
        search.idle = level > 0;
        // Starts from the default, so repeated options do not add up. "large" is level 3 and
        // shifts by 6, a 64th of the default; an unknown word is level 0 and restores it.
        search.pollInterval = SearchOptions().pollInterval >> 2 * level;
    } else if (Consume(option, "pruning ")) {
        search.nullMove = !Consume(option, "none");
    } else if (Consume(option, "knowledge ")) {
        search.positional = !Consume(option, "none");
    } else if (Consume(option, "randomness ")) {
        // The level becomes that many low one bits: "medium" is 3 and gives 7, "huge" gives 31,
        // and an unknown word gives 0, which ends the blurring.
        randomMask = (1 << Level(option, {"tiny", "small", "medium", "large", "huge"})) - 1;
    }
}

void Settings::ResetForNewGame(bool useRandomMask, bool useBookAndAids) {
    // Fields not named here, such as idle and pollInterval, return to their defaults.
    search = {.useTable = useBookAndAids, .nullMove = useBookAndAids, .positional = useBookAndAids};
    useBook = useBookAndAids;
    randomMask = useRandomMask ? GAME_RANDOM_MASK : 0;
    debug = false;
}

}  // namespace Sanqo::Classic
