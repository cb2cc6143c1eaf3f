/*
 * Gathers shapes by finish, along with lamps, and moves, turns and scales them as one. Turning and
 * scaling work about the origin, so they usually come before Move, as in At. The functions that
 * arrange copies leave the props they are given unchanged.
 */
#include "content/modelling/props.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Content {

Props& Props::Add(Finish finish, const Shape& shape) {
    (*this)[finish].Add(shape);
    return *this;
}

Props& Props::Add(const Lamp& lamp) {
    lamps.push_back(lamp);
    return *this;
}

Props& Props::Add(const Props& other) {
    // FINISHES must list every finish: one left out would be lost here, and the array of shapes is
    // sized by it.
    for (const Finish finish : FINISHES) Add(finish, other[finish]);
    lamps.insert(lamps.end(), other.lamps.begin(), other.lamps.end());
    return *this;
}

Props& Props::Move(glm::vec3 offset) {
    for (Shape& shape : shapes) shape.Move(offset);
    for (Lamp& lamp : lamps) lamp.position += offset;
    return *this;
}

Props& Props::Turn(glm::vec3 eulerDegrees) {
    return Transform(glm::mat4_cast(Base::FromEuler(eulerDegrees)));
}

Props& Props::Scale(float factor) {
    for (Lamp& lamp : lamps) {
        lamp.radius *= factor;
        // Light falls with the square of distance, so this keeps the brightness on scaled
        // surroundings: at a factor of 2, a point 3 away moves to 6 and would otherwise get a
        // quarter.
        lamp.color *= factor * factor;
    }
    return Transform(glm::scale(glm::mat4(1), glm::vec3(factor)));
}

// Leaves a lamp's radius and colour alone, which is why Scale adjusts them itself.
Props& Props::Transform(const glm::mat4& matrix) {
    for (Shape& shape : shapes) shape.Transform(matrix);
    for (Lamp& lamp : lamps) lamp.position = matrix * glm::vec4(lamp.position, 1);
    return *this;
}

Props Together(std::initializer_list<Props> things) {
    Props all;
    for (const Props& thing : things) all.Add(thing);
    return all;
}

Props Around(int count, const Props& props) {
    Props circle;
    // Four copies stand at 0, 90, 180 and 270 degrees; a count of 0 gives empty props.
    for (int i = 0; i < count; ++i) circle.Add(Props(props).Turn({0, 360.0f * i / count, 0}));
    return circle;
}

Props AtCorners(glm::vec3 corner, const Props& props) {
    // One copy goes to (x, z) and another, a quarter turn on, to (x, -z); the half turn in Around
    // supplies the opposite two. Four quarter turns of one copy would miss the corners unless x
    // and z were equal.
    return Around(2, Props(props).Move(corner).Add(Props(props).At(corner * glm::vec3(1, 1, -1), 90)));
}

}  // namespace Content
