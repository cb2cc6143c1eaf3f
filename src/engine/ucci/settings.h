// What "setoption" can change.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/search/search.h"

namespace Sanqo::Classic {

struct Settings {
    // Takes the text after "setoption ". An option that it does not know changes nothing.
    void Set(std::string_view option);
    void ResetForNewGame(bool useRandomMask, bool useBookAndAids);

    SearchOptions search;
    std::size_t tableBytes = DEFAULT_TABLE_BYTES;
    // Each root move's score is blurred by the difference of two random numbers under this mask.
    int randomMask = 0;
    bool useBook = true;
    std::filesystem::path bookFile;
    bool planForPondering = false;
    // Echoes every line on standard output.
    bool debug = false;
    // Switches off the draw for want of attacking pieces.
    bool promotion = false;
};

}  // namespace Sanqo::Classic
