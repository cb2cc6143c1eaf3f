// What is painted on the pieces. Lengths are in a piece's own units.
#pragma once

#include "platform/render/texture.h"

namespace Content {

// Faces are numbered as ChessSet::faceMeshes is: Black's eight, then Red's.
inline constexpr int FACE_COUNT = 16;
inline constexpr int RED_GENERAL_FACE = 12;

inline constexpr std::uint32_t RED_PAINT = 0xB0130E;
inline constexpr std::uint32_t BLACK_PAINT = 0x16191C;

// Whether a character is one of Red's: 帥仕相俥傌炮兵. Red's characters wear Red's ink wherever they are
// drawn.
bool IsRedCharacter(char32_t character);

inline constexpr float FACE_RADIUS = 0.73f;  // A face's picture is the square round this circle.
inline constexpr float RING_INNER_RADIUS = 0.735f;
inline constexpr float RING_OUTER_RADIUS = 0.785f;

// All the faces on a clear ground, in rows from the top left.
inline constexpr int FACE_ATLAS_COLUMNS = 4;
Platform::Bitmap PaintFaceAtlas();

// The pieces' wood, from -1 to 1 each way.
Platform::Bitmap PaintBoxwood();

// A whole piece from above, with its shadow, on a clear ground from -1 to 1 each way.
Platform::Bitmap PaintPiece(int face, int pixels);

}  // namespace Content
