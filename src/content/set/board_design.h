// What the board shows, for its meshes and its flat picture alike. Points are (x, z) in world units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/maths.h"
#include "content/set/carving.h"
#include "content/set/dimensions.h"

namespace Content {

inline constexpr glm::vec2 BOARD_HALF_SIZE(BOARD_HALF_WIDTH, BOARD_HALF_LENGTH);
inline constexpr float BOARD_CORNER_RADIUS = 0.02f;
inline constexpr float FRAME_WIDTH = 0.036f;
inline constexpr float FRAME_BEVEL = 0.012f;
inline constexpr glm::vec2 FIELD_HALF_SIZE(BOARD_HALF_WIDTH - FRAME_WIDTH, BOARD_HALF_LENGTH - FRAME_WIDTH);

inline constexpr std::uint32_t BOARD_INK = 0x3A1C0C;

struct Stroke {
    glm::vec2 from;
    glm::vec2 to;
    float width;
    std::uint32_t color = BOARD_INK;
};

// The grid, the palaces, the border, the marks of the cannons and soldiers, and the frame's brass inlay.
std::vector<Stroke> BoardStrokes();

struct RiverCharacter {
    char32_t character;
    float x;
};

inline constexpr std::array<RiverCharacter, 4> RIVER_CHARACTERS{
    {{U'楚', -0.255f}, {U'河', -0.145f}, {U'漢', 0.145f}, {U'界', 0.255f}}};
inline constexpr float RIVER_CHARACTER_SIZE = 0.09f;  // The side of the square round each.

std::vector<Carving> CarveRiver(int pixelsEach);

// These two give linear colours.
glm::vec3 FieldWood(glm::vec2 at);

// One of the frame's four rails, with its brass corner caps. `at` is along it from its middle, and inwards
// from its top outer edge, or down its side when negative. The even rails are the short ones.
glm::vec3 RailWood(int rail, glm::vec2 at);

}  // namespace Content
