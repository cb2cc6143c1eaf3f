// The game's side of the conversation with the classic engine: the lines it sends and the replies it knows.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Sanqo::Core {

struct UCCICommands {
    static constexpr std::string_view FEEDBACK_STARTOK = "startok";
    static constexpr std::string_view FEEDBACK_READYOK = "readyok";
    static constexpr std::string_view FEEDBACK_NEWGAMEOK = "newgameok";
    static constexpr std::string_view FEEDBACK_BESTMOVE_NO_BOOK = "bestmove_nobook";
    static constexpr std::string_view FEEDBACK_BESTMOVE_USE_BOOK = "bestmove_book";
    static constexpr std::string_view FEEDBACK_MOVE_STATUS = "status";
    static constexpr std::string_view FEEDBACK_STOPOK = "stopok";

    static constexpr bool Says(std::string_view reply, std::string_view feedback) {
        return reply.find(feedback) != std::string_view::npos;
    }

    static constexpr std::string_view IS_READY = "isready";

    static std::string position(std::string_view fen, std::string_view moves);
    static std::string ToMovesString(std::span<const std::string> listMove);
    static std::string goDepth(int depth);
    static std::string goTimeSecs(int remainingTimeSecs);

    // The engine knows none of these words. It ignores the first line, and searches without a limit on the
    // others.
    static std::string SkillLevel(int level);
    static std::string go(float moveTimeSec);
    static std::string go(int whiteTime, int blackTime);
};

// The bits of the number in a "status" reply, which describes the last move of a position line. They are the
// engine's own, and chess_engine_native.cpp holds the two lists together at compile time.
struct MoveStatusConstants {
    static constexpr int MOVE_NORMAL = 0;
    static constexpr int MOVE_CAPTURE = 1;
    static constexpr int MOVE_CHECK = 2;
    static constexpr int MOVE_MATE = 4;  // Checkmate or stalemate.
    static constexpr int MOVE_PERPETUAL =
        8;  // A repetition; a draw unless one of the next two is set as well.
    static constexpr int MOVE_PERPETUAL_WIN = 16;   // For the side that made the move.
    static constexpr int MOVE_PERPETUAL_LOSS = 32;  // Likewise.
    static constexpr int MOVE_DRAW = 64;
    // These two stand alone, and mean that the move was not made.
    static constexpr int MOVE_INCHECK = 128;
    static constexpr int MOVE_ILLEGAL = 256;
};

}  // namespace Sanqo::Core
