// The board of the dark game. All pieces but the generals start face down, shuffled over their side's start
// squares, and each is turned over by its first move. Validation and check are those of the classic game.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "dark/model/dark_piece.h"
#include "rules/board_base.h"

namespace Darkchess::Models {

class DarkBoard final : public Sanqo::Core::BoardBase {
    using PieceColor = Sanqo::Core::PieceColor;
    using PiecePtr = Sanqo::Core::PiecePtr;

public:
    // A fresh deal; Red's shuffle draws its numbers first.
    static std::unique_ptr<DarkBoard> NewGameBoard(Base::Random& random);

    // One side's fifteen true identities, shuffled.
    static std::vector<PiecePtr> RandomPieces(PieceColor color, Base::Random& random);
    // The same in a fixed order, with the strong pieces in front.
    static std::vector<PiecePtr> DebugRandomPieces(PieceColor color);

    template <class T>
    static void Shuffle(std::vector<T>& list, Base::Random& random) {
        random.Shuffle(list);
    }

    // Turns a face-down mover over, and then returns what it turned out to be.
    PiecePtr MakeMove(std::string_view fromPos, std::string_view toPos) override;
    // What has been seen cannot be unseen: false while either side's last move turned a piece over.
    bool CanUndoMove() const override;

    // Set-up by hand: puts `actualPiece` on the square face down, moving as kind T.
    template <class T>
    void SetRedDarkPieceAs(char columnLetter, int rowNumber, PiecePtr actualPiece) {
        placeDarkPiece(std::make_shared<T>(PieceColor::Red), std::move(actualPiece), columnLetter, rowNumber);
    }
    template <class T>
    void SetBlackDarkPieceAs(char columnLetter, int rowNumber, PiecePtr actualPiece) {
        placeDarkPiece(std::make_shared<T>(PieceColor::Black), std::move(actualPiece), columnLetter,
                       rowNumber);
    }

private:
    void initGame(Base::Random& random);
    void deal(PieceColor color, const std::vector<PiecePtr>& identities);
    void placeDarkPiece(PiecePtr initAsPiece, PiecePtr actualPiece, char columnLetter, int rowNumber);
    PiecePtr MakeDarkMove(std::string_view fromPos, std::string_view toPos);
};

}  // namespace Darkchess::Models
