// The chess set as seen from straight above, for the flat boards.
#pragma once

#include <array>

#include "content/set/piece_pictures.h"

namespace Content {

// One for the run: runtime.Shared<FlatArt>().
struct FlatArt {
    // How much wider than a square the pictures of pieces and markers are, to leave room for their glow.
    static constexpr float PIECE_SPAN = 1.25f;
    static constexpr std::uint32_t SELECTION = 0x2FE0B0;
    static constexpr std::uint32_t THREAT = 0xFF2A18;

    FlatArt();

    Platform::TextureRef table;
    Platform::TextureRef board;
    std::array<Platform::TextureRef, FACE_COUNT> pieces, glowingPieces;
    Platform::TextureRef glow;  // A white ring that fits round a piece.
};

}  // namespace Content
