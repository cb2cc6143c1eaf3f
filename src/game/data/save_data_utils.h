// Keeps the list of solved puzzles.
#pragma once

namespace App::Utils {

struct SaveDataUtils {
    // Adds the puzzle to the end of the list, even if it is there already, or takes it out wherever it is.
    // The list is on the disk when this returns.
    static void SavePuzzleSolved(int solvedPuzzleIndex, bool solved);
};

}  // namespace App::Utils
