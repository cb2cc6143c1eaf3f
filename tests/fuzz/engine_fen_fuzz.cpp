// Whatever a FEN sets up must survive being written back, and being searched.
#include <cstdlib>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/search/search.h"

using namespace Sanqo::Classic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Position position(ParseFen({reinterpret_cast<const char*>(data), size}));
    // Hashes are compared because the input need not be written the way ToFen writes it.
    if (ParseFen(ToFen(position.GetBoard())).Hash() != position.Hash()) std::abort();

    // Kept between inputs, so a search also meets what earlier positions left in its table.
    static Search search(MEBIBYTE / 64);
    const MoveList legal = LegalMoves(position);
    const Move move = search.Run(position, {.depth = 7, .maximum = 300}, {.pollInterval = 64}).move;
    // An empty move is right only when no legal move exists.
    if (move ? !legal.Contains(move) : !legal.empty()) std::abort();
    return 0;
}
