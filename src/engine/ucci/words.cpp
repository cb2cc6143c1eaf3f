/*
 * Reads commands through string views, without copying the text. Consume is the basic step: it
 * moves the caller's view past a matched keyword and leaves it untouched otherwise, which lets
 * callers try one keyword after another.
 */
#include "engine/ucci/words.h"

#include <algorithm>

#include "engine/board/notation.h"

namespace Sanqo::Classic {
namespace {

bool MatchesLower(char letter, char lower) {
    return (letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter) == lower;
}

}  // namespace

bool Consume(std::string_view& text, std::string_view keyword) {
    // substr stops at the end of the text, so a text shorter than the keyword compares unequal.
    if (!std::ranges::equal(text.substr(0, keyword.size()), keyword, MatchesLower)) return false;
    text.remove_prefix(keyword.size());
    return true;
}

std::optional<std::string_view> After(std::string_view text, std::string_view keyword) {
    // A keyword at the very end gives an empty view, which differs from no match.
    for (; !text.empty(); text.remove_prefix(1))
        if (Consume(text, keyword)) return text;
    return std::nullopt;
}

int ReadNumber(std::string_view text, int min, int max) {
    // The search gives npos for blank text, and removing more than the size is undefined, hence
    // the min.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    std::int64_t number = 0;
    // Capping at every digit prevents overflow: with a max of 1024, "99999" runs 9, 99, 999, 1024,
    // 1024.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        number = std::min<std::int64_t>(number * 10 + (digit - '0'), max);
    return std::max(static_cast<int>(number), min);
}

std::vector<std::optional<Move>> ReadMoves(std::string_view text) {
    constexpr std::size_t STRIDE = MOVE_TEXT_LENGTH + 1;
    // The added 1 stands for the space that the last move lacks: 9 characters make 10 / 5 = 2
    // moves.
    std::vector<std::optional<Move>> moves(std::min((text.size() + 1) / STRIDE, MAX_LINE_MOVES));
    for (std::size_t index = 0; index < moves.size(); ++index)
        moves[index] = ParseMove(text.substr(index * STRIDE));
    return moves;
}

}  // namespace Sanqo::Classic
