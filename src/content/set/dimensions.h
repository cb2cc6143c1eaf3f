// The measures that the chess set, the camera and every environment agree on, in world units. The centre of
// the playing surface is the origin; columns run along +x and rows along +z, so Red sits at -z.
#pragma once

namespace Content {

inline constexpr float SQUARE = 0.1f;
inline constexpr float BOARD_HALF_WIDTH = 0.49f;  // With the frame.
inline constexpr float BOARD_HALF_LENGTH = 0.54f;
inline constexpr float BOARD_THICKNESS = 0.05f;

// A piece is modelled standing on y = 0 in its own units, and scaled by PIECE_SCALE on the board.
inline constexpr float PIECE_SCALE = 0.05f;
inline constexpr float PIECE_RADIUS = 0.92f;
inline constexpr float PIECE_HEIGHT = 0.6f;

// Captured pieces lie in a row on either side: ten on the table, a square apart, and the rest on top.
inline constexpr float CAPTURED_ROW_X = 0.56f;
inline constexpr float CAPTURED_ROW_HALF_LENGTH = 0.45f;

// Every environment has a level table top at this height that reaches at least this far along x and z.
inline constexpr float TABLE_Y = -BOARD_THICKNESS;
inline constexpr float TABLE_HALF_WIDTH = 0.66f;
inline constexpr float TABLE_HALF_LENGTH = 0.78f;

// The camera stays within this distance of the origin and above this pitch, and no scenery stands there.
inline constexpr float CAMERA_MAX_DISTANCE = 2.6f;
inline constexpr float CAMERA_MIN_PITCH = 10;

}  // namespace Content
