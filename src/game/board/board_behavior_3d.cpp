// The board's set-up and geometry. Its moves are in board_behavior_3d_moves.cpp.
#include "game/board/board_behavior_3d.h"

#include <algorithm>

#include "base/log.h"
#include "dark/model/dark_board.h"
#include "game/data/game_sounds.h"
#include "platform/scene/runtime.h"
#include "rules/board.h"

namespace App::Components {
namespace {

using namespace Sanqo::Core;
using Darkchess::Models::DarkBoard;
using Darkchess::Models::DarkPiece;
using Platform::Handle;

// What the piece really is, whichever way up it lies.
PieceEnum TypeOf(const Piece& piece) {
    return EnumUtils::PieceEnumFromPiece(&piece.Identity());
}

}  // namespace

void BoardBehavior3D::Awake() {
    // The two markers stand one column and one row apart, so their difference holds both steps at
    // once. Neither may be zero, since GetBoardPos divides by them. Dropping the sign means that
    // columns and rows are counted towards +x and +z.
    const glm::vec3 step = glm::abs(Pos0Origin->local.position - Pos0TopRight->local.position);
    SquareSize = {step.x, step.z};
    SoundPlayer = Object().Find<Platform::SoundPlayer>();
}

const BoardBase& BoardBehavior3D::Board() const {
    if (!model) throw std::logic_error("the board has not been set up");
    return *model;
}

// Call it once. It adds to `pieces`, which nothing empties, so a second call would leave two sets
// of objects.
void BoardBehavior3D::InitBoard(GameMode gameMode, std::string_view customFen) {
    NewModel(gameMode, customFen);
    for (const BoardPos square : ALL_SQUARES) {
        const PiecePtr modelPiece = model->GetPiece(square);
        if (!modelPiece) continue;

        auto& piece = PieceParent->Instantiate(PrefabPiece).Get<PieceBehavior3D>();
        piece.Object().local.scale = glm::vec3(pieceScale);
        piece.SetSelecting(false);
        // PieceType has to be known before the next lines: Color() is derived from it, and Deal
        // picks the mesh by it.
        piece.PieceType = TypeOf(*modelPiece);
        // The half turn is relative to how the face lies now, so it is made once in the object's
        // life; DealAgain must not repeat it, or the face would turn back.
        if (needRotatePiece && piece.Color() == PieceColor::Black) piece.RotateToFaceOpponent();
        Deal(piece, square);
        pieces.emplace_back(&piece);
    }
}

void BoardBehavior3D::NewBoard(GameMode gameMode, std::string_view customFen) {
    if (gameMode == GameMode::Dark)
        NewBoardDarkChess();
    else
        NewBoardSanqo(customFen);
    SoundPlayer->PlayOneShot(runtime.Shared<Data::GameSounds>().soundBoardRestart);
}

void BoardBehavior3D::NewBoardDarkChess() {
    NewModel(GameMode::Dark, {});
    DealAgain();
}

void BoardBehavior3D::NewBoardSanqo(std::string_view customFen) {
    NewModel(GameMode::Classic, customFen);
    DealAgain();
}

// An object keeps its kind for the whole visit, so each square takes the first spare one of its piece's kind.
void BoardBehavior3D::DealAgain() {
    ResetPieces();
    for (const BoardPos square : ALL_SQUARES) {
        const PiecePtr modelPiece = model->GetPiece(square);
        if (!modelPiece) continue;

        // A piece is spare while its BoardPos is UNKNOWN, as ResetPieces has just left them all.
        // Deal gives it a square, so the next search passes over it, and two red soldiers get two
        // different objects.
        const auto spare = std::ranges::find_if(pieces, [&](const PieceHandle& piece) {
            return !piece->BoardPos.HasMean() && piece->PieceType == TypeOf(*modelPiece);
        });
        if (spare == pieces.end()) continue;
        Deal(**spare, square);
        (*spare)->AnimRefreshPosition();
    }
}

void BoardBehavior3D::NewModel(GameMode gameMode, std::string_view customFen) {
    // This has to come first: it sets the pieces down by the old model, the old map and the old
    // captured rows, all of which are replaced below. In the first game those lists are empty, so
    // the null model is not touched.
    StopMoves();
    // A dark game is dealt from the random source and ignores `customFen`.
    if (gameMode == GameMode::Dark)
        model = DarkBoard::NewGameBoard(runtime.random);
    else
        model = Board::NewGameBoard(customFen);
    pieceMap.clear();
    capturedRed = capturedBlack = {};
}

// NewModel has stopped their motions already.
void BoardBehavior3D::ResetPieces() {
    // The captured pieces are in this list too, and so come back into play. PieceType is kept,
    // because DealAgain matches by it.
    for (const PieceHandle& piece : pieces) {
        piece->isDark = false;
        piece->BoardPos = BoardPos::UNKNOWN;
    }
}

// Stands the object on the square, the same way up as the model's piece.
void BoardBehavior3D::Deal(PieceBehavior3D& piece, BoardPos square) {
    // The flag goes before UpdatePiece, which chooses between the face and the dark mesh by it.
    piece.isDark = DarkPiece::From(model->GetPiece(square)) != nullptr;
    piece.UpdatePiece();
    ArrangePieceInstantly(piece, square);
}

// Keeps the piece's own square and the map in step. It replaces whatever the map held for the new
// square but leaves the entry of the old one, which a caller that moves a piece must erase first.
void BoardBehavior3D::Enter(PieceBehavior3D& piece, BoardPos square) {
    piece.BoardPos = square;
    pieceMap[square] = &piece;
}

void BoardBehavior3D::ArrangePieceInstantly(PieceBehavior3D& piece, BoardPos boardPos) {
    Enter(piece, boardPos);
    SetPiecePosition(piece, GetPieceLocalPosition(boardPos));
}

void BoardBehavior3D::ArrangePieceAnim(PieceBehavior3D& piece, BoardPos boardPos) {
    Enter(piece, boardPos);
    AnimSetPiecePosition(piece, GetPieceLocalPosition(boardPos));
}

void BoardBehavior3D::SetPiecePosition(PieceBehavior3D& piece, glm::vec3 position) {
    piece.Object().local.position = position;
}

void BoardBehavior3D::AnimSetPiecePosition(PieceBehavior3D& piece, glm::vec3 position) {
    // A piece that is already there makes no hop, and so no landing sound.
    if (piece.Object().local.position != position) piece.AnimMovePieceNormal(position);
}

BoardPos BoardBehavior3D::GetBoardPos(glm::vec3 worldPosition) const {
    // The inverse of GetPieceLocalPosition, with the height ignored. Rounding picks the nearest
    // centre: with a step of 1, an offset of 2.6 is column 3, and one of -0.6 is column -1, which
    // is off the grid.
    const glm::vec3 offset = Object().ToLocal(worldPosition) - Pos0Origin->local.position;
    const int row = Base::RoundToEven(offset.z / SquareSize.y);
    const int column = Base::RoundToEven(offset.x / SquareSize.x);
    Base::LogInfo("[row, column]: [{0}, {1}]", row, column);
    return GetBoardPos(row, column);
}

BoardPos BoardBehavior3D::GetBoardPos(int row, int column) {
    const BoardPos square(row, column);
    return square.IsOnBoard() ? square : BoardPos::UNKNOWN;
}

BoardPos BoardBehavior3D::GetBoardPos(std::string_view cellNotation) {
    const BoardPos square = BoardPos::FromNotation(cellNotation);
    return GetBoardPos(square.row, square.column);
}

glm::vec3 BoardBehavior3D::GetPieceLocalPosition(BoardPos boardPos) const {
    const glm::vec3 origin = Pos0Origin->local.position;
    // Columns go with x and rows with z. With the origin at x = -4 and a step of 1, column 3 lies
    // at x = -1. The origin's own height is not used: pieces rest at height 0.
    const glm::vec2 offset = SquareSize * glm::vec2(boardPos.column, boardPos.row);
    return {origin.x + offset.x, 0, origin.z + offset.y};
}

glm::vec3 BoardBehavior3D::GetCapturedPosition(PieceColor color, int capturedIndex) const {
    // The index counts from zero, so with a row step of 1.5 a side's third loss, index 2, lies 3
    // from the first.
    const glm::vec3 along(0, 0, SquareSize.y * static_cast<float>(capturedIndex));
    return color == PieceColor::Red ? capturedPos0Red + along : capturedPos0Black - along;
}

Handle<PieceBehavior3D> BoardBehavior3D::PieceAt(BoardPos square) const {
    // Looked up with find, as indexing would add an empty entry for the square.
    const auto entry = pieceMap.find(square);
    return entry == pieceMap.end() ? nullptr : entry->second;
}

Handle<PieceBehavior3D> BoardBehavior3D::GetPieceComponent(std::string_view cellNotation) const {
    return PieceAt(GetBoardPos(cellNotation));
}

Handle<PieceBehavior3D> BoardBehavior3D::GeneralOfTeam(PieceColor color) const {
    // The model says where the king is and the map says which object stands there, so the answer
    // relies on the two agreeing, as they do from the start of a move.
    const std::optional<std::string> square = Board().GetKingSquare(color);
    return square ? GetPieceComponent(*square) : nullptr;
}

Handle<PieceBehavior3D> BoardBehavior3D::GetPiece(PieceEnum pieceEnum) const {
    // The first match in the order of making, whether it is on the board or already captured.
    const auto match =
        std::ranges::find(pieces, pieceEnum, [](const auto& piece) { return piece->PieceType; });
    return match == pieces.end() ? nullptr : *match;
}

}  // namespace App::Components
