#include "content/set/piece_meshes.h"

#include "content/modelling/painting.h"
#include "content/modelling/shape.h"
#include "content/set/dimensions.h"
#include "content/set/piece_pictures.h"

namespace Content {
namespace {

using Platform::MeshData;
using Platform::Vertex;

constexpr int SIDES = 40;
constexpr float PAINT_HEIGHT = PIECE_HEIGHT + 0.003f;

// The top is flat, but is lit as if slightly domed, so that the highlight glides across it.
glm::vec3 DomeNormal(glm::vec3 position, float curvature = 0.2f) {
    return glm::normalize(glm::vec3(position.x * curvature, 1, position.z * curvature));
}

}  // namespace

// A drum with a full belly and a round shoulder. Nobody sees its underside.
MeshData BuildPieceBody() {
    const std::vector<glm::vec2> profile{{0.8f, 0},        {0.89f, 0.12f},  {PIECE_RADIUS, 0.32f},
                                         {0.895f, 0.48f},  {0.85f, 0.565f}, {RING_OUTER_RADIUS, PIECE_HEIGHT},
                                         {0, PIECE_HEIGHT}};
    return Lathe(profile, SIDES).Edit([](Vertex& vertex) {
        const glm::vec3 at = vertex.position;
        // The grain runs through the wood at a slant, so the side shows it as well as the top.
        vertex.uv = glm::vec2(at.x, at.z * 0.8f + (PIECE_HEIGHT - at.y) * 0.45f) * 0.5f + 0.5f;
        if (at.y == PIECE_HEIGHT) vertex.normal = DomeNormal(at);
        // The side is end grain, which drinks more lacquer, and towards the foot it sees less of the sky.
        const glm::vec3 side =
            glm::mix(glm::vec3(0.82f, 0.47f, 0.17f), glm::vec3(1), Ramp(0.1f, 0.68f, at.y));
        vertex.color = glm::vec4(side, 1);
    });
}

// Flat too, and lit as a groove.
MeshData BuildPieceRing() {
    constexpr float MIDDLE = (RING_INNER_RADIUS + RING_OUTER_RADIUS) / 2;
    return Lathe({{RING_OUTER_RADIUS, PAINT_HEIGHT}, {RING_INNER_RADIUS, PAINT_HEIGHT}}, SIDES)
        .Edit([](Vertex& vertex) {
            const bool outer = glm::length(glm::vec2(vertex.position.x, vertex.position.z)) > MIDDLE;
            vertex.normal = DomeNormal(vertex.position, outer ? -0.9f : 0.9f);
        });
}

MeshData BuildPieceFace(int face) {
    constexpr int FACE_SIDES = 12;
    const glm::vec2 cell(face % FACE_ATLAS_COLUMNS, face / FACE_ATLAS_COLUMNS);
    return Lathe({{FACE_RADIUS, PAINT_HEIGHT}, {0, PAINT_HEIGHT}}, FACE_SIDES).Edit([cell](Vertex& vertex) {
        const glm::vec2 inCell = glm::vec2(vertex.position.x, -vertex.position.z) / (2 * FACE_RADIUS) + 0.5f;
        vertex.uv = (cell + inCell) / static_cast<float>(FACE_ATLAS_COLUMNS);
        vertex.normal = DomeNormal(vertex.position);
    });
}

}  // namespace Content
