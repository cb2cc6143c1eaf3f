#pragma once

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/board/move_generation.h"
#include "engine/board/notation.h"
#include "engine/board/referee.h"

namespace Sanqo::Classic {

inline std::string Repeated(std::string_view moves, int times) {
    std::string text;
    for (int round = 0; round < times; ++round) text.append(round > 0 ? " " : "").append(moves);
    return text;
}

// Plays moves that must leave the game running, but for the last, whose status is returned.
inline int PlayAll(Position& position, const std::string& moves) {
    std::istringstream words(moves);
    int status = 0;
    for (std::string word; words >> word;) {
        EXPECT_LT(status, Status::MATE) << "before " << word;
        status = PlayMove(position, ParseMove(word).value());
    }
    return status;
}

// Calls `visit` with every position of some seeded random games.
void ForRandomPositions(int games, const auto& visit) {
    std::mt19937 random(1);
    for (int game = 0; game < games; ++game) {
        Position position(ParseFen(START_FEN));
        for (MoveList moves; !(moves = LegalMoves(position)).empty() && !position.IsDrawnByRule();) {
            visit(position);
            position.Make(moves[static_cast<int>(random() % moves.size())]);
        }
    }
}

}  // namespace Sanqo::Classic
