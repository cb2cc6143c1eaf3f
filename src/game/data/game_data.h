// The set-up that the menus choose and the game scene plays.
#pragma once

#include <string>

#include "rules/enums.h"

namespace App::Data {

struct GameConstants {
    static constexpr int MAX_PIECE_COUNT = 32;
};

// One for the run: runtime.Shared<GameData>().
struct GameData {
    enum class GameMode { Classic, Dark, Puzzle };
    enum class Difficulties { Easy, Normal, Good, Hard, Master, Grandmaster, AboveAll };
    enum class GoFirstType { Alternative, AlwaysRed, AlwaysBlack };

    bool IsDarkChess() const { return gameMode == GameMode::Dark; }
    bool IsPuzzleChess() const { return gameMode == GameMode::Puzzle; }
    bool Is2Players() const {
        return Player1 == Sanqo::Core::PlayerType::Human && Opponent == Sanqo::Core::PlayerType::Human;
    }
    bool UseFenDebug() const { return useFenDebug; }

    Sanqo::Core::PlayerType Player1 = Sanqo::Core::PlayerType::Human;
    Difficulties Player1ComputerLevel = Difficulties::AboveAll;  // How well a help move is played.
    Sanqo::Core::PlayerType Opponent = Sanqo::Core::PlayerType::Computer;
    Difficulties difficulty = Difficulties::Normal;
    GameMode gameMode = GameMode::Classic;
    Sanqo::Core::PieceColor player1Color = Sanqo::Core::PieceColor::Red;
    GoFirstType goFirstType = GoFirstType::Alternative;
    int puzzleIndex = 0;
    std::string customFen;     // The puzzle's full FEN. Only its board field is read.
    bool useFenDebug = false;  // In a debug build, the classic game starts from customFen too.
};

// A value's name, as spelt above; its number when it has none.
std::string ToString(GameData::GameMode value);
std::string ToString(GameData::Difficulties value);
std::string ToString(GameData::GoFirstType value);

}  // namespace App::Data
