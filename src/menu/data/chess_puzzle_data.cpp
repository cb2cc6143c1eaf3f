/*
 * Loads the puzzles and refuses the whole file if one cannot be played. ReadTextList passes each
 * FEN to CheckPosition, where the first failed Require throws. Load then compares the two lists
 * with each other.
 */
#include "menu/data/chess_puzzle_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/data/game_data.h"
#include "menu/data/text_list.h"
#include "platform/storage/assets.h"
#include "rules/board.h"
#include "rules/fen_utils.h"

namespace App::Data {
namespace {

using namespace Sanqo::Core;

void CheckPosition(const std::string& fen) {
    const std::string field = FENUtils::PositionFEN(fen);
    const Board board = Board::OfPosition(field);
    // The reader is lenient, so the test of a well-formed field is that it is written back the same.
    Require(board.PositionFEN() == field, "is not a position of ten rows and nine columns");
    Require(std::ranges::count(field, 'K') == 1 && std::ranges::count(field, 'k') == 1,
            "needs one general on each side");
    Require(board.CountPiece() <= GameConstants::MAX_PIECE_COUNT, "has too many pieces");
    // The added space lets a FEN that stops after the side to move pass as well: "<field> w" is
    // compared as "<field> w ".
    Require((fen + ' ').starts_with(field + " w "), "does not have Red to move");
    Require(!board.IsKingChecked(PieceColor::Black), "has Black in check with Red to move");
    Require(board.HasAnyLegalMove(PieceColor::Red), "leaves Red no move");
}

}  // namespace

ChessPuzzleData ChessPuzzleData::Load(const std::filesystem::path& file) {
    ChessPuzzleData data;
    Platform::ReadJsonAsset(file, [&data](const nlohmann::json& json) {
        data.puzzleNames = ReadTextList(json, "puzzleNames");
        data.puzzleFens = ReadTextList(json, "puzzleFens", CheckPosition);
        // A thousand puzzles have the indexes 0 to 999, which still fit three digits.
        Require(data.puzzleFens.size() <= MAX_PUZZLES, fmt::format("there are over {} puzzles", MAX_PUZZLES));
        // Spare names are allowed. With 3 names for 5 puzzles the message points to puzzleFens[3],
        // the first without a name.
        Require(data.puzzleNames.size() >= data.puzzleFens.size(),
                fmt::format("puzzleFens[{}] has no entry in puzzleNames", data.puzzleNames.size()));
    });
    return data;
}

}  // namespace App::Data
