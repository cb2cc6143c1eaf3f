// What the classic and the dark board of sprites share: where the squares are, which piece object stands on
// which, and the steps of a move. Neither refuses a second move while one is under way; their owner does.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "board/i_board_listener.h"
#include "board/piece_behavior.h"
#include "platform/scene/scene_object.h"
#include "rules/board_base.h"

namespace Sanqo::Components {

class FlatBoard : public Platform::Component {
public:
    static constexpr float PIECE_MOVE_TIME_SEC = 0.4f;

    using PieceTemplates = std::array<Platform::Template, Core::PIECE_KIND_COUNT>;  // By PieceKind.

    glm::vec2 BoardPos0Origin{-2.75f, -3.1f};
    glm::vec2 SquareSize{0.69f, 0.69f};
    Platform::Handle<Platform::SceneObject> pieceParent;
    bool flipBlackPiece = false;  // Black's pieces are drawn upside down.
    PieceTemplates prefabRedPieces, prefabBlackPieces;
    Platform::Handle<IBoardListener> BoardListener;

    // Ends a move that MovePiece or a touch has started.
    virtual void NewGame() = 0;
    virtual void HandlePlayerTouch(glm::vec3 position, Core::PieceColor activeColor) = 0;
    // Validates, makes, animates and reports one move, without announcing its beginning.
    virtual Platform::Routine Move(std::string move, Core::PieceColor activeColor) = 0;
    void MovePiece(std::string move, Core::PieceColor activeColor);

    // These throw before the first game.
    const Core::BoardBase& Model() const;
    std::string BoardPositionFen() const { return Model().PositionFEN(); }
    bool IsCheckmate(Core::PieceColor color) const { return !Model().HasAnyLegalMove(color); }

    // UNKNOWN beside the board, and before the first game.
    Core::BoardPos GetBoardPos(int row, int column) const;
    Core::BoardPos GetBoardPos(glm::vec3 position) const;
    Core::BoardPos GetBoardPos(std::string_view cellNotation) const;
    glm::vec3 GetPiecePosition(Core::BoardPos boardPos) const;
    // Half a square past the piece's position, in both directions.
    glm::vec3 GetSquarePosition(std::string_view square) const;

    PieceBehavior* GetPiece(Core::BoardPos boardPos) const;
    // std::out_of_range for a letter that names no kind.
    virtual const Platform::Template& GetPiecePrefab(Core::PieceColor color,
                                                     std::string_view pieceLetter) const;
    virtual PieceBehavior& NewPiece(Core::BoardPos boardPos, const Core::Piece& piece);
    void ClearPieces();

protected:
    // Forgets the last game and shows the one on `model`.
    void SetUp(std::unique_ptr<Core::BoardBase> model);

    // The steps of a move, in their order. The first sets the two squares that the others use.
    Core::MoveValidation Validate(std::string_view move, Core::PieceColor activeColor);
    Platform::Handle<Platform::SceneObject> CapturedObject(const Core::MoveValidation& validation) const;
    Core::PiecePtr MakeMoveOnModel();
    Platform::Tween Slide(PieceBehavior& piece) const;
    void SetDown(PieceBehavior& piece);

    // Clears the selection, and starts the selected piece's move to `square` unless it stands there.
    void MoveSelectedPiece(Core::BoardPos square, Core::PieceColor activeColor, std::string_view logPrefix);
    // A point beside a piece, on the opposite side of one that is drawn upside down.
    glm::vec3 Beside(const PieceBehavior& piece, glm::vec2 offset) const;

    std::unique_ptr<Core::BoardBase> Board;
    std::unordered_map<Core::BoardPos, Platform::Handle<PieceBehavior>> pieceMap;  // All 90 squares.
    Core::BoardPos fromBoardPos, toBoardPos;
    Platform::Handle<PieceBehavior> selectedPiece;

private:
    void OnDestroy() override { game.Cancel(); }
    bool IsFlipped(Core::PieceColor color) const {
        return flipBlackPiece && color == Core::PieceColor::Black;
    }

    Platform::Scope game;
};

}  // namespace Sanqo::Components
