// The dark engine's piece codes. A hidden piece is a code of its own: the engine knows only its colour.
#pragma once

#include "rules/enums.h"

namespace Darkchess::ChessEngine {

using Sanqo::Core::PieceColor;

// Not scoped, because a position stores plain codes. Each Black code is the Red one plus eight.
enum PieceEnum : int {
    None,
    RedDarkPiece,
    RedRook,
    RedHorse,
    RedElephant,
    RedAdviser,
    RedGeneral,
    RedCannon,
    RedSoldier,
    BlackDarkPiece,
    BlackRook,
    BlackHorse,
    BlackElephant,
    BlackAdviser,
    BlackGeneral,
    BlackCannon,
    BlackSoldier,
};

inline constexpr int CODE_COUNT = BlackSoldier + 1;

constexpr bool IsPieceCode(int code) {
    return code >= RedDarkPiece && code <= BlackSoldier;
}

constexpr bool IsRedCode(int code) {
    return code >= RedDarkPiece && code <= RedSoldier;
}

constexpr bool IsBlackCode(int code) {
    return code >= BlackDarkPiece;
}

struct DarkchessUtils {
    // The code for the letter that a revealing move carries. Generals are never hidden, so "K" gives None.
    static constexpr PieceEnum PieceEnumFromChar(char pieceChar) {
        switch (pieceChar) {
            case 'R': return RedRook;
            case 'N': return RedHorse;
            case 'B': return RedElephant;
            case 'A': return RedAdviser;
            case 'C': return RedCannon;
            case 'P': return RedSoldier;
            case 'D': return RedDarkPiece;
            case 'r': return BlackRook;
            case 'n': return BlackHorse;
            case 'b': return BlackElephant;
            case 'a': return BlackAdviser;
            case 'c': return BlackCannon;
            case 'p': return BlackSoldier;
            case 'd': return BlackDarkPiece;
            default: return None;
        }
    }
};

}  // namespace Darkchess::ChessEngine
