// The words in which every other part speaks of a game. Their numbers reach saved settings: keep them.
#pragma once

#include <string_view>

namespace Sanqo::Core {

enum class PieceColor { Red, Black };

// The order is shared by PieceEnum, NotationUtils::PIECE_LETTERS and the flat boards' template lists.
enum class PieceKind { Rook, Horse, Elephant, Advisor, General, Cannon, Soldier };
inline constexpr int PIECE_KIND_COUNT = 7;

enum class PieceEnum {
    None,
    RedRook,
    RedHorse,
    RedElephant,
    RedAdviser,
    RedGeneral,
    RedCannon,
    RedSoldier,
    BlackRook,
    BlackHorse,
    BlackElephant,
    BlackAdviser,
    BlackGeneral,
    BlackCannon,
    BlackSoldier,
};

enum class PlayerType { Human, Computer };
enum class GameResultEnum { Loss, Win, Draw };
enum class EndGameType { Checkmate, TimeOver };

enum class MoveValidateEnum {
    LegalMove,
    InvalidMove,
    SuicideMove,  // The piece may move so, but its own general would be left attacked.
};

constexpr PieceColor Opposite(PieceColor color) {
    return color == PieceColor::Red ? PieceColor::Black : PieceColor::Red;
}

// A value's name, as spelt above.
std::string_view ToString(PieceColor value);
std::string_view ToString(PieceKind value);
std::string_view ToString(PieceEnum value);
std::string_view ToString(PlayerType value);
std::string_view ToString(GameResultEnum value);
std::string_view ToString(EndGameType value);
std::string_view ToString(MoveValidateEnum value);

}  // namespace Sanqo::Core
