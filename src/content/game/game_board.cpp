/*
 * Turns plain scene objects into the playable board and its pieces, by adding components and
 * children and giving the behaviours pointers to them. The board is dressed at once, but its
 * pieces are not: it receives a function that dresses one piece whenever it is called. Taps land
 * on separate tagged children with colliders, apart from the visible shapes.
 */
#include "content/game/game_board.h"

#include "content/game/game_settings.h"
#include "content/set/chess_set.h"
#include "content/set/dimensions.h"
#include "game/board/board_behavior_3d.h"
#include "game/board/row_fold.h"
#include "game/board/touch_component_getter.h"
#include "game/board/upright_face.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"

namespace Content {
namespace {

using namespace App::Components;
using namespace Platform;
using Sanqo::Core::BoardPos;

constexpr Base::Color SELECTION_COLOR = Base::Rgb(0x2FE6C0);

SceneObject& AddPoint(SceneObject& parent, std::string name, glm::vec3 position) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.local.position = position;
    return point;
}

// A child that takes taps over a shape standing on `floor`.
SceneObject& AddTapTarget(SceneObject& parent, std::string_view tag, Collider::Shape shape, glm::vec3 size,
                          float floor) {
    SceneObject& target = AddPoint(parent, "TapTarget", {0, floor + size.y / 2, 0});
    target.tag = tag;
    auto& collider = target.Add<Collider>();
    collider.shape = shape;
    collider.size = size;
    return target;
}

// The piece holds the fold, the fold the body, and the body the visuals and the tap target, so a
// movement at one level carries everything below it.
void DressPiece(SceneObject& object, Facing facing) {
    object.name = "Piece";
    auto& fold = object.AddChild("Fold").Add<RowFold>();
    fold.halfLength = CAPTURED_ROW_HALF_LENGTH;
    fold.step = SQUARE;
    fold.pieceHeight = PIECE_HEIGHT;

    SceneObject& body = fold.Object().AddChild("Body");
    const PieceVisuals visuals = AddPieceVisuals(body);
    if (facing == Facing::Viewer) body.Add<UprightFace>();
    // The collider sits three levels below the piece, so it is given a pointer back to the piece's
    // root.
    AddTapTarget(body, GameTags::PIECE_TOUCH, Collider::Shape::Cylinder,
                 {2 * PIECE_RADIUS, PIECE_HEIGHT, 2 * PIECE_RADIUS}, 0)
        .Add<TouchComponentGetter>()
        .targetMainObject = &object;

    auto& piece = object.Add<PieceBehavior3D>();
    piece.Body = &body;
    piece.FaceMesh = &visuals.face;
    piece.RingRenderer = &visuals.ring;
    piece.OutlineHighlight = &body.Add<Highlight>();
    piece.OutlineHighlight->outlineColor = SELECTION_COLOR;
    piece.soundPlayer = &object.Add<SoundPlayer>();
}

}  // namespace

void DressGameBoard(SceneObject& object, Facing facing) {
    object.tag = GameTags::BOARD;
    object.Add<SoundPlayer>();
    AddBoardVisuals(object);
    AddTapTarget(object, GameTags::BOARD_TOUCH, Collider::Shape::Box,
                 {2 * BOARD_HALF_WIDTH, BOARD_THICKNESS, 2 * BOARD_HALF_LENGTH}, TABLE_Y);

    auto& board = object.Add<BoardBehavior3D>();
    // Centres the grid of points on the origin. With nine columns, for example, there are eight
    // gaps, and the first column lies four squares towards -x.
    const glm::vec3 corner =
        glm::vec3(BoardPos::COLUMN_COUNT - 1, 0, BoardPos::ROW_COUNT - 1) * (-SQUARE / 2);
    board.Pos0Origin = &AddPoint(object, "Pos0Origin", corner);
    // One square further along both axes, so the two points together give the spacing of the grid
    // as well as its start.
    board.Pos0TopRight = &AddPoint(object, "Pos0TopRight", corner + glm::vec3(SQUARE, 0, SQUARE));
    // Reads the shared camera rig, which must therefore be in the runtime before a board is
    // dressed.
    board.CameraTargetPoint =
        &AddPoint(object, "CameraTargetPoint", {0, -Runtime::Current().Shared<CameraRig>().targetDepth, 0});

    board.PieceParent = &object.AddChild("Pieces");
    // Captures the facing by value, because pieces may be made after this call has returned.
    board.PrefabPiece = [facing](SceneObject& piece) { DressPiece(piece, facing); };
    board.pieceScale = PIECE_SCALE;
    // The counterpart of UprightFace in DressPiece: a facing brings either that component or this
    // flag, not both.
    board.needRotatePiece = facing == Facing::Owner;

    // A captured piece's body stays raised, so the rows lie as far below the table and the bodies rest on it.
    const float rowY = TABLE_Y - PieceBehavior3D::PIECE_MOVE_AMOUNT_Y_HIGH * PIECE_SCALE;
    // The two rows start at opposite corners, each a half turn of the other about the board's
    // middle.
    board.capturedPos0Red = {-CAPTURED_ROW_X, rowY, -CAPTURED_ROW_HALF_LENGTH};
    board.capturedPos0Black = {CAPTURED_ROW_X, rowY, CAPTURED_ROW_HALF_LENGTH};
}

}  // namespace Content
