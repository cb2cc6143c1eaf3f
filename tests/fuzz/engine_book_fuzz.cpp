// Whatever a book holds, only legal moves come out of it.
#include <cstdlib>
#include <sstream>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/ucci/book.h"

using namespace Sanqo::Classic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Its FEN is short enough for the fuzzer to find.
    static const Position position(ParseFen("4k/////////3KR"));
    std::istringstream book(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<BookMove> moves = ReadBook(book, position);
    const Move move = DrawBookMove(moves, static_cast<std::uint32_t>(size) * 7919);
    if (move ? !LegalMoves(position).Contains(move) : !moves.empty()) std::abort();
    return 0;
}
