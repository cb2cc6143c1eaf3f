#pragma once

#include "platform/render/texture.h"

namespace Content {

// The whole board from above with Red at the bottom, frame and all: BOARD_HALF_WIDTH and BOARD_HALF_LENGTH
// from its centre to its edges.
Platform::Bitmap PaintBoard(int pixelsPerSquare);

}  // namespace Content
