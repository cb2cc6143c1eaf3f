/*
 * Compares the position in the rules model with what the piece objects show and with what the
 * engine holds, and returns the differences as text, empty when there are none. The model is the
 * reference on both sides, so objects and engine are never compared directly. Objects are checked
 * square by square, then by their number, and the captured ones by their places in the rows. A
 * dark engine is compared by its piece codes, a classic one by replaying its moves. Places are
 * compared exactly but for a tiny tolerance, so the board must be at rest.
 */
#include "app_harness/agreement.h"

#include <algorithm>
#include <cmath>

#include "dark/darkchess_engine_behavior.h"
#include "opponent/chess_engine_behavior.h"
#include "platform/scene/runtime.h"
#include "rules/board.h"
#include "rules/fen_utils.h"
#include "rules/notation_utils.h"

namespace Testing {
namespace {

using namespace Sanqo::Core;
using App::Components::BoardBehavior3D;
using App::Components::PieceBehavior3D;
using Darkchess::ChessEngine::DarkchessEngineBehavior;
using Sanqo::Engine::ChessEngineBehavior;

bool StandsAt(const PieceBehavior3D& object, glm::vec3 place) {
    return glm::distance(object.Object().local.position, place) < 1e-4f;
}

// A piece without a Kind lies face down. Its object must already carry the hidden identity as
// PieceType, while its mesh gives away the color alone.
bool Shows(const PieceBehavior3D& object, const Piece& piece) {
    const auto& resource = Platform::Runtime::Current().Shared<App::Data::PieceResource>();
    const PieceEnum type = EnumUtils::PieceEnumFromPiece(&piece.Identity());
    const auto face = piece.Kind() ? resource.GetPieceMesh(type) : resource.GetDarkPieceMesh(piece.Color());
    return object.PieceType == type && object.isDark == !piece.Kind() && object.FaceMesh->mesh == face;
}

std::string CapturedRowFaults(const BoardBehavior3D& board, PieceColor color) {
    auto captured = board.PieceComponents();
    // This works on a copy, so the board's own list keeps its objects. What stays are this color's
    // pieces that stand on no square.
    std::erase_if(captured,
                  [&](const auto& object) { return object->Color() != color || object->BoardPos.HasMean(); });
    // There are as many places as pieces, so a full row also proves that no two share a place:
    // with three captured and two of them on place 0, place 1 or 2 is found empty.
    for (int index = 0; index < std::ssize(captured); ++index) {
        const glm::vec3 place = board.GetCapturedPosition(color, index);
        if (std::ranges::none_of(captured, [&](const auto& object) { return StandsAt(*object, place); }))
            return fmt::format("place {} of {}'s captured row is empty\n", index, ToString(color));
    }
    return {};
}

std::string ClassicFaults(const ChessEngineBehavior& engine, const BoardBase& model) {
    const auto replay = Board::NewGameBoard(FENUtils::PositionFEN(engine.StartFullFen));
    for (const std::string& move : engine.Moves()) {
        const auto squares = NotationUtils::SplitMoveString(move);
        // The replay stops at the first move from an empty square, since nothing after it could be
        // compared.
        if (!replay->GetPiece(BoardPos::FromNotation(squares[0])))
            return "the engine holds a stray " + move + '\n';
        replay->MakeMove(squares[0], squares[1]);
    }
    if (replay->PositionFEN() == model.PositionFEN()) return {};
    return fmt::format("the engine has {} and the model {}\n", replay->PositionFEN(), model.PositionFEN());
}

std::string DarkFaults(const DarkchessEngineBehavior& engine, const BoardBase& model) {
    namespace Dark = Darkchess::ChessEngine;
    // The order of the tests matters: an empty square has no piece to ask, and a face-down piece
    // gets one code for its color, so that its identity is not expected of the engine. Only an
    // open piece is coded by its letter.
    const auto codeOf = [](const PiecePtr& piece) -> int {
        if (!piece) return Dark::None;
        const bool red = piece->Color() == PieceColor::Red;
        if (piece->Kind() == PieceKind::General) return red ? Dark::RedGeneral : Dark::BlackGeneral;
        if (!piece->Kind()) return red ? Dark::RedDarkPiece : Dark::BlackDarkPiece;
        return Dark::DarkchessUtils::PieceEnumFromChar(NotationUtils::PieceChar(*piece));
    };
    std::string faults;
    for (const BoardPos square : ALL_SQUARES) {
        const int index = DarkchessEngineBehavior::ConvertBoardRowColToIndex(square.row, square.column);
        if (engine.Positions().GetPiece(index) != codeOf(model.GetPiece(square)))
            faults += fmt::format("the engine and the model differ on {}\n", square);
    }
    return faults;
}

}  // namespace

std::string ObjectsAgainstModel(const BoardBehavior3D& board) {
    std::string faults =
        CapturedRowFaults(board, PieceColor::Red) + CapturedRowFaults(board, PieceColor::Black);
    for (const BoardPos square : ALL_SQUARES) {
        const PiecePtr piece = board.Board().GetPiece(square);
        const auto object = board.GetPieceComponent(square.Notation());
        // With both present they are compared in full; otherwise they agree only when both are
        // missing.
        const bool agree = piece && object ? Shows(*object, *piece) && object->BoardPos == square &&
                                                 StandsAt(*object, board.GetPieceLocalPosition(square))
                                           : !piece && !object;
        if (!agree) faults += fmt::format("the object and the model differ on {}\n", square);
    }
    // The loop above sees one object for each square. A second one on the same square shows only
    // in this count.
    const auto standing = std::ranges::count_if(
        board.PieceComponents(), [](const auto& object) { return object->BoardPos.HasMean(); });
    if (standing != board.Board().CountPiece()) faults += "an object stands on the board without a piece\n";
    return faults;
}

std::string BodiesInMidAir(const BoardBehavior3D& board) {
    std::string faults;
    for (const auto& object : board.PieceComponents()) {
        const bool onBoard = object->BoardPos.HasMean();
        const float rest = onBoard ? 0 : PieceBehavior3D::PIECE_MOVE_AMOUNT_Y_HIGH;
        if (std::abs(object->BodyHeight() - rest) > 1e-4f) {
            faults += onBoard ? fmt::format("the body on {} is in mid-air\n", object->BoardPos)
                              : "a captured body is in mid-air\n";
        }
    }
    return faults;
}

std::string EngineAgainstModel(const Sanqo::Engine::EngineComponent& engine, const BoardBase& model) {
    if (const auto* dark = dynamic_cast<const DarkchessEngineBehavior*>(&engine))
        return DarkFaults(*dark, model);
    // The cast to a reference throws for an engine of any other type, so none passes unchecked.
    return ClassicFaults(dynamic_cast<const ChessEngineBehavior&>(engine), model);
}

}  // namespace Testing
