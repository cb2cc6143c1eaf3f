#include "content/set/chess_set.h"

#include "content/set/dimensions.h"
#include "platform/render/shadow.h"
#include "platform/scene/runtime.h"

namespace Content {
namespace {

using namespace Platform;

MeshRenderer& AddPart(SceneObject& parent, std::string name, const ChessSet::Part& part) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.material = part.material;
    return renderer;
}

// The run's pieces are cut from the log at ever different angles, so that no two show the same grain.
struct GrainAngle {
    static constexpr float GOLDEN_ANGLE = 137.5f;

    float Next() { return degrees = std::fmod(degrees + GOLDEN_ANGLE, 360.0f); }

    float degrees = 0;
};

}  // namespace

ChessSet::ChessSet() = default;

void AddBoardVisuals(SceneObject& parent) {
    SceneObject& board = parent.AddChild("BoardVisuals");
    for (const ChessSet::Part& part : Runtime::Current().Shared<ChessSet>().board)
        AddPart(board, part.mesh->name, part);
    board.Add<ShadowCatcher>().halfSize = {BOARD_HALF_WIDTH, BOARD_HALF_LENGTH};

    SceneObject& underside = board.AddChild("Underside");
    underside.local.position.y = TABLE_Y;
    underside.Add<ShadowCatcher>().halfSize = {TABLE_HALF_WIDTH, TABLE_HALF_LENGTH};
    auto& shadow = underside.Add<ShadowCaster>();
    shadow.halfSize = {BOARD_HALF_WIDTH, BOARD_HALF_LENGTH};
    shadow.cornerRadius = SQUARE / 5;
    shadow.height = BOARD_THICKNESS;
}

PieceVisuals AddPieceVisuals(SceneObject& body) {
    Runtime& runtime = Runtime::Current();
    const auto& set = runtime.Shared<ChessSet>();

    SceneObject& wood = AddPart(body, "Wood", set.body).Object();
    wood.local.rotation = Base::FromEuler({0, runtime.Shared<GrainAngle>().Next(), 0});

    auto& shadow = body.Add<ShadowCaster>();
    shadow.halfSize = glm::vec2(PIECE_RADIUS);
    shadow.cornerRadius = PIECE_RADIUS;
    shadow.height = PIECE_HEIGHT;
    return {AddPart(body, "Ring", {set.ringMesh, set.redRing}),
            AddPart(body, "Face", {nullptr, set.faceMaterial})};
}

}  // namespace Content
