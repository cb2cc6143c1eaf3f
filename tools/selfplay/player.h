// The players of a game: this build's engine with some settings, or another build's behind a pipe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/search/search.h"

namespace Selfplay {

using namespace Sanqo::Classic;

struct Game {
    Board start;
    std::vector<Move> moves;

    Position Replay() const;
};

class Player {
public:
    virtual ~Player() = default;
    virtual SearchResult Think(const Game& game) = 0;
};

// The settings are separated by commas:
//   depth=N    as the game's "go depth N"
//   time=N     as the game's "go time N", on the thread's processor time
//   nodes=N    as "go nodes N"
//   ms=N       exactly N milliseconds of the thread's processor time a move
//   hash=N     mebibytes of transposition table (2)
//   noise=N    the random mask (0)
//   plain      no selective search, and material and square tables alone
//   exec=PATH  lets another build of this tool play with the settings that follow; must come first
std::unique_ptr<Player> MakePlayer(const std::string& settings);

// The other end of "exec": answers each game on standard input with a move and a score.
void Serve(const std::string& settings);

}  // namespace Selfplay
