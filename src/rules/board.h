// The board of the classic game and of the puzzles.
#pragma once

#include <memory>
#include <string_view>

#include "rules/board_base.h"

namespace Sanqo::Core {

class Board final : public BoardBase {
public:
    // The standard start position, or else that of a FEN board field (not a full FEN): rows 9 down to 0 with
    // "/" between them, a digit for a run of empty squares, "rnbakcp" for Black's pieces and upper case for
    // Red's. Any other character takes a column and leaves it empty, and so do short or missing rows. A piece
    // that falls off the board is std::out_of_range.
    static std::unique_ptr<Board> NewGameBoard(std::string_view customFen = {});
    // The position of a FEN board field, read as NewGameBoard reads it, for a board that no game plays:
    // unlike a game's board, it writes no log line.
    static Board OfPosition(std::string_view positionFen);

private:
    void initGame(std::string_view customFen);
    void initGameDefault();
    void initGameWithFen(std::string_view positionFen);
    void placePosition(std::string_view positionFen);
    void SetPiece(PieceEnum pieceEnum, int colIdx, int rowIdx);
};

}  // namespace Sanqo::Core
