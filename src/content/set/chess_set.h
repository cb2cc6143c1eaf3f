// The wooden board and its pieces, to the measures of dimensions.h.
#pragma once

#include <array>

#include "platform/render/mesh_renderer.h"

namespace Content {

// The set's recipes. Take them from runtime.Shared<ChessSet>(), so that all scenes share one painting.
struct ChessSet {
    struct Part {
        Platform::MeshRef mesh;
        Platform::MaterialRef material;
    };

    ChessSet();

    std::vector<Part> board;

    // A piece's three parts share one origin. A face reads upright from -z.
    Part body;
    Platform::MeshRef ringMesh;
    Platform::MaterialRef redRing;
    Platform::MaterialRef blackRing;
    // Black's and then Red's adviser, cannon, face-down ornament, elephant, general, horse, rook and soldier.
    std::array<Platform::MeshRef, 16> faceMeshes;
    Platform::MaterialRef faceMaterial;
};

// Adds the board under `parent`, in world units with the centre of its surface at the parent's origin. It
// brings its own shadow on the table, and catches the pieces' shadows for itself and for the table.
void AddBoardVisuals(Platform::SceneObject& parent);

struct PieceVisuals {
    Platform::MeshRenderer& ring;  // Red to begin with.
    Platform::MeshRenderer& face;  // Without a mesh to begin with; its object may be turned.
};

// Adds a piece's wood, ring, face and shadow under `body`, the object that hops, in the piece's own units.
PieceVisuals AddPieceVisuals(Platform::SceneObject& body);

// Adds thirty-two pieces that are only to be looked at, set up for a game on the board at the parent's
// origin.
void AddOpeningPieces(Platform::SceneObject& parent);

}  // namespace Content
