// Meshes put together in code: a few primitives, and the means to place, colour and join them.
//
//     Shape stool = Lathe({{0.2f, 0}, {0.25f, 0.2f}, {0.2f, 0.4f}, {0, 0.4f}}, 24).Paint(GRANITE);
//     stool.Add(Box({0.5f, 0.04f, 0.5f}, 0.01f).Turn({0, 45, 0}).Move({0, 0.42f, 0}));
#pragma once

#include <functional>
#include <vector>

#include "base/maths.h"
#include "platform/render/mesh.h"

namespace Content {

// Every operation changes the shape in place and returns it, so that they chain.
struct Shape : Platform::MeshData {
    Shape& Add(const Platform::MeshData& other);

    Shape& Move(glm::vec3 offset);
    Shape& Turn(glm::vec3 eulerDegrees);
    Shape& Scale(glm::vec3 factors);  // A mirrored shape still faces outwards.
    Shape& Scale(float factor) { return Scale(glm::vec3(factor)); }
    Shape& Transform(const glm::mat4& matrix);

    // Sets the colour of every vertex, from sRGB.
    Shape& Paint(Base::Color color);
    // Multiplies the vertex colours, in linear light.
    Shape& Tint(glm::vec3 factor);
    Shape& Tint(float factor) { return Tint(glm::vec3(factor)); }
    Shape& Edit(const std::function<void(Platform::Vertex&)>& edit);

    // Works the normals out from the triangles; vertices at one place share theirs, so seams do not show.
    Shape& Smooth();
    Shape& Flip();   // Turns it inside out.
    Shape& Prune();  // Drops the vertices that no triangle uses.
};

// A surface over [0, 1]², which are also its texture coordinates. It faces the way of
// cross(d/dv, d/du): up, when u runs along +x and v along +z.
using Surface = std::function<glm::vec3(glm::vec2 uv)>;
Shape Grid(glm::ivec2 cells, const Surface& surface);

// A level rectangle around the origin, facing up.
Shape Plane(glm::vec2 size, glm::ivec2 cells = {1, 1});

// Around the origin, its edges rounded off by `bevel`, and cut into `segments` along its longest side.
// Texture coordinates are in world units, with u along that side as the grain of a plank would be.
Shape Box(glm::vec3 size, float bevel = 0, int segments = 1);

// A profile of (radius, height) points turned about y. Listed from the bottom up it faces outwards; a point
// given twice makes a sharp edge. u goes once around, and v from 0 to 1 along the profile.
Shape Lathe(const std::vector<glm::vec2>& profile, int sides);

// A profile of (outset, height) points run round a level rectangle and mitred at the corners, like a picture
// frame. Listed from the bottom up it faces outwards.
Shape Moulding(glm::vec2 halfSize, const std::vector<glm::vec2>& profile, int segments = 1);

Shape Sphere(float radius, int sides);

// An open pipe along a path, its radius going evenly from the first to the second.
Shape Tube(const std::vector<glm::vec3>& path, glm::vec2 radii, int sides);

// A smooth curve through the points, with `steps` pieces between each two.
std::vector<glm::vec2> Spline(const std::vector<glm::vec2>& points, int steps);
std::vector<glm::vec3> Spline(const std::vector<glm::vec3>& points, int steps);

// `count` copies, each turned further about y, that make a full circle.
Shape Around(int count, const Shape& shape);

}  // namespace Content
