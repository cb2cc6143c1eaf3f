// Tables, seats and cabinets. A table is built in place, under the board; the rest stand on y = 0 and face
// -z.
#pragma once

#include "content/modelling/props.h"

namespace Content {

// All but the top, which is a sheet.
Props WoodenTable(glm::vec2 halfSize, float floor, Base::Color timber);
Props RoundStoneTable(float radius, float floor, Base::Color stone);
Props SlabTable(glm::vec2 halfSize, float floor, Base::Color stone);

Props Cushion(Base::Color cloth);
Props DrumStool(Finish finish, Base::Color color);  // STOOL_HEIGHT tall.
inline constexpr float STOOL_HEIGHT = 0.4f;

Props Sideboard(glm::vec3 size, Base::Color timber);
// Open shelves of uneven heights, filled with jars, vases and books.
Props CurioShelves(Base::Color timber);

}  // namespace Content
