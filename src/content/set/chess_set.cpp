/*
 * Builds the set's meshes, textures and materials once and hangs them on scene objects. The
 * ChessSet in the runtime holds what is shared; the Add functions fetch it from there and create
 * only objects, renderers and shadows. AddOpeningPieces calls AddPieceVisuals for each piece and
 * then fills in what that leaves open, the face's mesh and the ring's colour.
 */
#include "content/set/chess_set.h"

#include <cmath>

#include "content/set/board_design.h"
#include "content/set/board_parts.h"
#include "content/set/piece_meshes.h"
#include "content/set/piece_pictures.h"
#include "platform/render/shadow.h"
#include "platform/scene/runtime.h"

namespace Content {
namespace {

using namespace Platform;

template <class T>
std::shared_ptr<const T> Share(T value) {
    return std::make_shared<const T>(std::move(value));
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, const ChessSet::Part& part) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.material = part.material;
    return renderer;
}

// The run's pieces are cut from the log at ever different angles, so that no two show the same grain.
struct GrainAngle {
    static constexpr float GOLDEN_ANGLE = 137.5f;

    // Runs 137.5, 275, 52.5 and so on; an angle comes round again after 144 steps.
    float Next() { return degrees = std::fmod(degrees + GOLDEN_ANGLE, 360.0f); }

    float degrees = 0;
};

}  // namespace

ChessSet::ChessSet()
    : board(MakeBoardParts()),
      body{Share<Mesh>({"Piece", BuildPieceBody}),
           Share<Material>({.texture = Share<Texture>({"Boxwood", PaintBoxwood}), .gloss = 0.85f})},
      ringMesh(Share<Mesh>({"Ring", BuildPieceRing})),
      redRing(Share<Material>({.color = Base::Rgb(RED_PAINT)})),
      blackRing(Share<Material>({.color = Base::Rgb(BLACK_PAINT)})),
      faceMaterial(Share<Material>(
          {.blend = Material::Blend::Decal, .texture = Share<Texture>({"Faces", PaintFaceAtlas})})) {
    for (int face = 0; face < FACE_COUNT; ++face) {
        // The number is captured by value, because the function may be called after the loop's
        // variable is gone.
        faceMeshes[face] =
            Share<Mesh>({"Face " + std::to_string(face), [face] { return BuildPieceFace(face); }});
    }
}

void AddBoardVisuals(SceneObject& parent) {
    SceneObject& board = parent.AddChild("BoardVisuals");
    for (const ChessSet::Part& part : Runtime::Current().Shared<ChessSet>().board)
        AddPart(board, part.mesh->name, part);
    board.Add<ShadowCatcher>().halfSize = BOARD_HALF_SIZE;

    // Lying 0.05 below the playing surface, this object casts the board's shadow and catches
    // shadows on the table; the catcher on the board reaches only to the edge of the frame.
    SceneObject& underside = board.AddChild("Underside");
    underside.local.position.y = TABLE_Y;
    underside.Add<ShadowCatcher>().halfSize = {TABLE_HALF_WIDTH, TABLE_HALF_LENGTH};
    auto& shadow = underside.Add<ShadowCaster>();
    shadow.halfSize = BOARD_HALF_SIZE;
    shadow.cornerRadius = BOARD_CORNER_RADIUS;
    shadow.height = BOARD_THICKNESS;
}

PieceVisuals AddPieceVisuals(SceneObject& body) {
    Runtime& runtime = Runtime::Current();
    const auto& set = runtime.Shared<ChessSet>();

    SceneObject& wood = AddPart(body, "Wood", set.body).Object();
    // Only the wood turns. Turning the body would take the face with it, which would then no
    // longer read upright.
    wood.local.rotation = Base::FromEuler({0, runtime.Shared<GrainAngle>().Next(), 0});

    auto& shadow = body.Add<ShadowCaster>();
    shadow.halfSize = glm::vec2(PIECE_RADIUS);
    shadow.cornerRadius = PIECE_RADIUS;
    shadow.height = PIECE_HEIGHT;
    return {AddPart(body, "Ring", {set.ringMesh, set.redRing}),
            AddPart(body, "Face", {nullptr, set.faceMaterial})};
}

void AddOpeningPieces(SceneObject& parent) {
    // One side's half of the board from its back rank on; a digit is a face.
    constexpr std::array<std::string_view, 4> RANKS{"653040356", "         ", " 1     1 ", "7 7 7 7 7"};
    constexpr glm::vec2 CORNER(-4, -4.5f);
    const auto& set = Runtime::Current().Shared<ChessSet>();

    for (const bool red : {true, false}) {
        SceneObject& side = parent.AddChild(red ? "RedPieces" : "BlackPieces");
        // Black's half is laid out like Red's and turned about the board's centre, which takes
        // (-0.4, -0.45) to (0.4, 0.45) and makes its faces read from the other side.
        side.local.rotation = Base::FromEuler({0, red ? 0 : 180, 0});
        for (std::size_t rank = 0; rank < RANKS.size(); ++rank) {
            for (std::size_t file = 0; file < RANKS[rank].size(); ++file) {
                if (RANKS[rank][file] == ' ') continue;
                const glm::vec2 at = (CORNER + glm::vec2(file, rank)) * SQUARE;
                SceneObject& piece = side.AddChild();
                piece.local = {.position = {at.x, 0, at.y}, .scale = glm::vec3(PIECE_SCALE)};
                const PieceVisuals visuals = AddPieceVisuals(piece);
                visuals.ring.material = red ? set.redRing : set.blackRing;
                // Red's faces follow Black's eight, so '4', the general, is mesh 4 for Black and
                // 12 for Red.
                visuals.face.mesh = set.faceMeshes.at(RANKS[rank][file] - '0' + (red ? FACE_COUNT / 2 : 0));
            }
        }
    }
}

}  // namespace Content
