#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace App::Data {

// One for the run: runtime.Shared<ChessPuzzleData>().
struct ChessPuzzleData {
    // The list of solved puzzles gives each index three digits.
    static constexpr std::size_t MAX_PUZZLES = 1000;

    // Throws AssetError, naming the entry, unless every puzzle has a name and is a position that Red can
    // play.
    static ChessPuzzleData Load(const std::filesystem::path& file);

    std::vector<std::string> puzzleNames;  // In Vietnamese.
    std::vector<std::string> puzzleFens;
};

}  // namespace App::Data
