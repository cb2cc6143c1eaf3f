// Things that furnish a place: shapes sorted by what they are made of, and the lamps that burn among them.
// However many things a place holds, they take only a few draw calls.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "content/modelling/climate.h"
#include "content/modelling/shape.h"

namespace Content {

enum class Finish {
    Matt,
    Timber,    // Grained along u.
    Stone,     // Mottled; needs no texture coordinates.
    Cane,      // Ringed like bamboo along u.
    Foliage,   // Thin: seen from both sides, and the sun shines through.
    Glazed,    // Lit by the renderer, for a highlight that moves with the eye.
    Luminous,  // Shows its own colour and casts no shadow.
    Halo,      // Adds its colour to what is behind it.
    Unseen,    // Casts a shadow and is not drawn.
};

inline constexpr std::array FINISHES{Finish::Matt,     Finish::Timber,  Finish::Stone,
                                     Finish::Cane,     Finish::Foliage, Finish::Glazed,
                                     Finish::Luminous, Finish::Halo,    Finish::Unseen};

// Every operation changes the props in place and returns them, so that they chain.
class Props {
public:
    Props() = default;
    Props(Finish finish, const Shape& shape) { Add(finish, shape); }

    Props& Add(Finish finish, const Shape& shape);
    Props& Add(const Lamp& lamp);
    Props& Add(const Props& other);

    Props& Move(glm::vec3 offset);
    Props& Turn(glm::vec3 eulerDegrees);
    Props& Scale(float factor);
    // Turns them about y, then moves them.
    Props& At(glm::vec3 position, float yaw = 0) { return Turn({0, yaw, 0}).Move(position); }

    Shape& operator[](Finish finish) { return shapes[static_cast<std::size_t>(finish)]; }
    const Shape& operator[](Finish finish) const { return shapes[static_cast<std::size_t>(finish)]; }

    std::vector<Lamp> lamps;

private:
    Props& Transform(const glm::mat4& matrix);

    std::array<Shape, FINISHES.size()> shapes;
};

Props Together(std::initializer_list<Props> things);

// `count` copies, each turned further about y, that make a full circle.
Props Around(int count, const Props& props);

// Copies at (±x, y, ±z).
Props AtCorners(glm::vec3 corner, const Props& props);

}  // namespace Content
