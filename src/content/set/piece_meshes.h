// The shapes of a piece, standing on y = 0 in its own units.
#pragma once

#include "platform/render/mesh.h"

namespace Content {

Platform::MeshData BuildPieceBody();
Platform::MeshData BuildPieceRing();
// Shows that face's cell of the atlas.
Platform::MeshData BuildPieceFace(int face);

}  // namespace Content
