// Any text is read as a FEN, or refused with the documented error; and whatever position comes of it is
// written back faithfully and can be played on. A text that is refused deals a dark board for the same trial.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "base/log.h"
#include "dark/model/dark_board.h"
#include "rules/board.h"
#include "rules/board_queries.h"
#include "rules/fen_utils.h"

namespace {

using namespace Sanqo::Core;

constexpr int PLIES = 4;

void Require(bool holds) {
    if (!holds) std::abort();
}

void IgnoringRefusal(auto read) {
    try {
        read();
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
}

// One randomly chosen piece tries to move on each ply, which keeps a run cheap on a crowded board.
void Exercise(BoardBase& board, Base::Random& random) {
    const std::string start = board.PositionFEN();
    Require(Board::NewGameBoard(start)->PositionFEN() == start);

    std::vector<BoardPos> occupied;
    for (const BoardPos square : ALL_SQUARES)
        if (board.GetPiece(square)) occupied.push_back(square);

    for (int ply = 0; ply < PLIES && !occupied.empty(); ++ply) {
        const BoardPos from = random.Pick(occupied);
        const PieceColor side = board.GetPiece(from)->Color();
        const std::vector<std::string> targets = board.LegalMoves(from.Notation(), side);
        if (targets.empty()) continue;
        board.MakeMove(from.Notation(), random.Pick(targets));
        Require(!board.IsKingChecked(side));
        board.UndoMove(side);
        Require(board.PositionFEN() == start);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::SetLogEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Base::Random random(std::hash<std::string_view>()(text));

    IgnoringRefusal([&] { FENUtils::ActivePieceColor(text); });
    IgnoringRefusal([&] { FENUtils::HalfmoveClock(text); });
    IgnoringRefusal([&] { Testing::Validate(*Board::NewGameBoard(), text, PieceColor::Red); });

    std::unique_ptr<Board> board;
    IgnoringRefusal([&] { board = Board::NewGameBoard(FENUtils::PositionFEN(text)); });
    if (board)
        Exercise(*board, random);
    else
        Exercise(*Darkchess::Models::DarkBoard::NewGameBoard(random), random);
    return 0;
}
