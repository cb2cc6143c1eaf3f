/*
 * Builds triangle meshes in code and changes them in place. The grid-like primitives go through
 * Weave, which asks a function for each vertex and joins neighbouring rows into triangles; the
 * others are put together from those with the shape operations, as Sphere is from Lathe and
 * Moulding is from turned strips. Triangle winding and normals are kept in agreement throughout,
 * so an operation that mirrors a shape or turns it inside out reverses the indices as well.
 */
#include "content/modelling/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "content/modelling/painting.h"

namespace Content {
namespace {

using Platform::Vertex;

constexpr float TURN = glm::two_pi<float>();

// A vector of length zero has no direction, so it gives the fallback instead of a division by
// zero.
glm::vec3 NormalizeOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

// Leaves out a triangle with two corners at one place, as at the pole of a sphere.
void AddTriangle(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto same = [&](std::uint32_t i, std::uint32_t j) {
        return shape.vertices[i].position == shape.vertices[j].position;
    };
    if (!same(a, b) && !same(b, c) && !same(c, a)) shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Rows of vertices, each joined to the next.
template <class VertexAt>
Shape Weave(int columns, int rows, VertexAt vertexAt) {
    Shape shape;
    shape.vertices.reserve(static_cast<std::size_t>(columns) * rows);
    // Row by row, and from column 0 along each row. Tube relies on this order, since it carries
    // values from one vertex to the next.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) shape.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 3 columns, the first cell has corners 0, 1, 3 and 4 and gives the triangles (0,
            // 3, 1) and (1, 3, 4). Both wind the same way, so the cell faces along cross(next row,
            // next column).
            const int corner = row * columns + column;
            AddTriangle(shape, corner, corner + columns, corner + 1);
            AddTriangle(shape, corner + 1, corner + columns, corner + columns + 1);
        }
    }
    return shape;
}

// `last` must be above zero, so a grid needs at least one cell each way and a profile at least two
// points.
float Share(int index, int last) {
    return static_cast<float>(index) / static_cast<float>(last);
}

// The last side ends exactly where the first begins.
glm::vec2 OnCircle(int side, int sides) {
    // With 24 sides, side 24 wraps to 0 and gets the very same cosine and sine. The angle of a
    // whole turn could round to a slightly different point and open the seam.
    const float angle = TURN * Share(side % sides, sides);
    return {std::cos(angle), std::sin(angle)};
}

// A box that is longest along y: an eight-sided section swept upwards, drawn in and closed at both ends.
Shape UprightBox(glm::vec3 size, float bevel, int segments) {
    constexpr int SIDES = 8;
    constexpr std::array<glm::vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    constexpr std::array<glm::vec2, 4> FACES{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Stepping out from here by `bevel` along a normal gets back to half the size. A bevel of more
    // than half the shortest side would make this negative and turn the section inside out.
    const glm::vec3 inner = size * 0.5f - bevel;

    Shape box = Weave(SIDES + 1, segments + 3, [&](int column, int row) {
        // Columns 0 and 1 share the corner (1, 1) but face +x and +z; columns 1 and 2 share the
        // face +z at different corners. So bevel strips and flat sides take turns. With no bevel
        // the first kind has no width, and AddTriangle drops it.
        const glm::vec2 corner = CORNERS[column / 2 % 4];
        const glm::vec2 face = FACES[(column + 1) / 2 % 4];
        // With 2 segments, rows 0 to 4 give -1, -1, 0, 1, 1. The outermost row at each end is
        // pushed out along y instead of sideways, which makes the rim that the lid fits.
        const float along = std::clamp(Share(row - 1, segments), 0.0f, 1.0f) * 2 - 1;
        const bool atEnd = row == 0 || row == segments + 2;
        const glm::vec3 normal = atEnd ? glm::vec3(0, along, 0) : glm::vec3(face.x, 0, face.y);
        const glm::vec3 at = inner * glm::vec3(corner.x, along, corner.y) + normal * bevel;
        // Across a flat side either x or z stays put, so x + z grows in step with the distance.
        return Vertex{at, normal, {at.y, at.x + at.z}};
    });
    // inner.y + bevel is size.y / 2, so the lid lies level with the last row. Add copies it, which
    // leaves `end` free to be mirrored into the bottom.
    Shape end = Plane({inner.x * 2, inner.z * 2}).Move({0, size.y / 2, 0});
    end.Edit([](Vertex& vertex) { vertex.uv = {vertex.position.x, vertex.position.z}; });
    box.Add(end);
    return box.Add(end.Scale({1, -1, 1}));
}

// Each span from b to c is a cubic whose slopes at its ends come from the neighbours a and d. Only
// the start of each span is stored, then the final point once: 4 points at 8 steps give 3 * 8 + 1
// = 25. There must be at least one point.
template <class Point>
std::vector<Point> CatmullRom(const std::vector<Point>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // An end point stands in for the neighbour it lacks.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        const Point a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            const Point bend = 2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a);
            curve.push_back(b + 0.5f * t * (c - a + t * bend));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace

// The other mesh's indices are shifted past the vertices already here: after 4 vertices, its index
// 2 becomes 6. It must not be this same shape, whose indices grow while the other's are read.
Shape& Shape::Add(const Platform::MeshData& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape& Shape::Move(glm::vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

// Turns about the origin, so a shape is normally turned before it is moved; the other way round it
// swings about the origin.
Shape& Shape::Turn(glm::vec3 eulerDegrees) {
    return Transform(glm::mat4_cast(Base::FromEuler(eulerDegrees)));
}

Shape& Shape::Scale(glm::vec3 factors) {
    return Transform(glm::scale(glm::mat4(1), factors));
}

// Normals take the inverse transpose, which keeps them square to the surface when the scale is
// uneven. The matrix must therefore have an inverse: a scale of 0 along an axis does not work
// here.
Shape& Shape::Transform(const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normals * vertex.normal);
    }
    // A mirroring matrix flips the winding. Reversing the whole list turns (a, b, c) into (c, b,
    // a) in each triangle and so flips it back; the triangles also change their order.
    if (glm::determinant(linear) < 0) std::ranges::reverse(indices);
    return *this;
}

Shape& Shape::Paint(Base::Color color) {
    const glm::vec4 linear(Linear(color), color.a);
    for (Vertex& vertex : vertices) vertex.color = linear;
    return *this;
}

// Alpha is left as it is.
Shape& Shape::Tint(glm::vec3 factor) {
    for (Vertex& vertex : vertices) vertex.color *= glm::vec4(factor, 1);
    return *this;
}

// Normals do not follow when `edit` moves a vertex; call Smooth afterwards if they should.
Shape& Shape::Edit(const std::function<void(Vertex&)>& edit) {
    std::ranges::for_each(vertices, edit);
    return *this;
}

Shape& Shape::Smooth() {
    // Rounds a position to steps of 1/4096 and packs the three numbers into one key, so tiny
    // rounding differences mostly do not split a place. Different places keep different keys while
    // the coordinates stay within about 255 units of the origin.
    const auto placeOf = [](glm::vec3 position) {
        constexpr float STEPS_PER_UNIT = 4096;
        constexpr std::uint64_t PRIME = 2'097'143;
        std::uint64_t key = 0;
        for (int axis = 0; axis < 3; ++axis)
            key = key * PRIME + std::llround(position[axis] * STEPS_PER_UNIT);
        return key;
    };
    std::unordered_map<std::uint64_t, glm::vec3> sums;
    // One pointer for each vertex into the map. They stay valid as it grows, because an
    // unordered_map does not move its elements.
    std::vector<glm::vec3*> sumOf;
    for (const Vertex& vertex : vertices)
        sumOf.push_back(&sums.try_emplace(placeOf(vertex.position), 0.0f).first->second);

    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](int k) { return vertices[indices[i + k]].position; };
        // Left at its full length, which is twice the triangle's area, so large triangles count
        // for more in the sum.
        const glm::vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int k = 0; k < 3; ++k) *sumOf[indices[i + k]] += normal;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = NormalizeOr(*sumOf[i], vertices[i].normal);
    return *this;
}

Shape& Shape::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    std::ranges::reverse(indices);
    return *this;
}

// Numbers the vertices by their first use and rewrites the indices to match: (5, 2, 7) becomes (0,
// 1, 2), and a later 5 becomes 0 again.
Shape& Shape::Prune() {
    constexpr auto UNUSED = ~std::uint32_t{0};
    std::vector<std::uint32_t> newIndex(vertices.size(), UNUSED);
    std::vector<Vertex> used;
    for (std::uint32_t& index : indices) {
        if (newIndex[index] == UNUSED) {
            newIndex[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(vertices[index]);
        }
        index = newIndex[index];
    }
    vertices = std::move(used);
    return *this;
}

Shape Grid(glm::ivec2 cells, const Surface& surface) {
    Shape grid = Weave(cells.x + 1, cells.y + 1, [&](int column, int row) {
        const glm::vec2 uv(Share(column, cells.x), Share(row, cells.y));
        return Vertex{.position = surface(uv), .uv = uv};
    });
    // Where the surface closes on itself, the vertices on both sides of the seam get one common
    // normal.
    grid.Smooth();
    return grid;
}

Shape Plane(glm::vec2 size, glm::ivec2 cells) {
    return Weave(cells.x + 1, cells.y + 1, [&](int column, int row) {
        const glm::vec2 uv(Share(column, cells.x), Share(row, cells.y));
        const glm::vec2 at = (uv - 0.5f) * size;
        return Vertex{.position = {at.x, 0, at.y}, .uv = uv};
    });
}

Shape Box(glm::vec3 size, float bevel, int segments) {
    // On a tie y wins, then x. A size of (3, 1, 2) picks x, is built upright as (1, 3, 2) and has
    // x and y swapped back. The swap mirrors, and Transform corrects the winding for it.
    const int longest = size.y >= std::max(size.x, size.z) ? 1 : size.x >= size.z ? 0 : 2;
    glm::mat4 swapAxes(1);
    std::swap(swapAxes[1], swapAxes[longest]);
    std::swap(size[1], size[longest]);
    return UprightBox(size, bevel, segments).Transform(swapAxes);
}

Shape Lathe(const std::vector<glm::vec2>& profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    // The direction of the piece that starts at `from`, or zero past either end and between two
    // equal points. A point given twice thus takes the direction of its own side only, which keeps
    // the edge sharp.
    const auto heading = [&](int from) {
        if (from < 0 || from >= last) return glm::vec3(0);
        return NormalizeOr(glm::vec3(profile[from + 1] - profile[from], 0), glm::vec3(0));
    };
    return Weave(sides + 1, last + 1, [&](int side, int row) {
        const glm::vec2 out = OnCircle(side, sides);
        const glm::vec2 point = profile[row];
        // The normal is this tangent turned by a quarter: straight up (0, 1) gives a normal
        // pointing out from the axis, and straight outwards (1, 0) gives one pointing down.
        const glm::vec3 tangent = NormalizeOr(heading(row - 1) + heading(row), {0, 1, 0});
        return Vertex{{out.x * point.x, point.y, out.y * point.x},
                      {out.x * tangent.y, -tangent.x, out.y * tangent.y},
                      {Share(side, sides), Share(row, last)}};
    });
}

Shape Moulding(glm::vec2 halfSize, const std::vector<glm::vec2>& profile, int segments) {
    const auto side = [&](float halfLength, float distance) {
        Shape strip = Weave(segments + 1, static_cast<int>(profile.size()), [&](int column, int row) {
            const glm::vec2 point = profile[row];
            // The strip grows longer by the same outset that moves it away from the middle, so its
            // ends are cut at 45 degrees. For half sizes (2, 1) and an outset of 0.1 it ends at x
            // = ±2.1, z = -1.1, just where the turned strip ends.
            const float along = (Share(column, segments) * 2 - 1) * (halfLength + point.x);
            return Vertex{.position = {along, point.y, -distance - point.x},
                          .uv = {along, point.y - point.x}};
        });
        // Smoothed before the sides are joined, so the mitred corners keep their crease.
        return Around(2, strip.Smooth());
    };
    return side(halfSize.x, halfSize.y).Add(side(halfSize.y, halfSize.x).Turn({0, 90, 0}));
}

Shape Sphere(float radius, int sides) {
    const int rings = std::max(2, sides / 2);
    // The poles are given outright with a radius of exactly 0, so that their collapsed triangles
    // are recognised and left out.
    std::vector<glm::vec2> profile{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const glm::vec2 turned = OnCircle(ring, rings * 2) * radius;
        profile.emplace_back(turned.y, -turned.x);
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides).Edit([](Vertex& vertex) {
        // Lathe's normals follow the straight pieces of the profile and would be tilted at the
        // poles.
        vertex.normal = glm::normalize(vertex.position);
    });
}

Shape Tube(const std::vector<glm::vec3>& path, glm::vec2 radii, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    glm::vec3 across(0.8f, 0.1f, 0.59f);  // Carried from ring to ring, so that the pipe does not twist.
    float travelled = 0;
    return Weave(sides + 1, last + 1, [&](int side, int ring) {
        const glm::vec3 behind = path[std::max(ring - 1, 0)];
        const glm::vec3 ahead = glm::normalize(path[std::min(ring + 1, last)] - behind);
        // Once for each ring, at its first vertex: takes out the part of `across` that runs along
        // the path, then adds the distance from the ring before. `across` must not become parallel
        // to the path, and the points on either side of a ring must not coincide.
        if (side == 0) {
            across = glm::normalize(across - ahead * glm::dot(across, ahead));
            travelled += glm::distance(behind, path[ring]);
        }
        const glm::vec2 turned = OnCircle(side, sides);
        const glm::vec3 normal = across * turned.x + glm::cross(across, ahead) * turned.y;
        const float radius = glm::mix(radii.x, radii.y, Share(ring, last));
        return Vertex{path[ring] + normal * radius, normal, {travelled, Share(side, sides) * TURN * radii.x}};
    });
}

std::vector<glm::vec2> Spline(const std::vector<glm::vec2>& points, int steps) {
    return CatmullRom(points, steps);
}

std::vector<glm::vec3> Spline(const std::vector<glm::vec3>& points, int steps) {
    return CatmullRom(points, steps);
}

Shape Around(int count, const Shape& shape) {
    Shape circle;
    // A count of 3 turns the copies by 0, 120 and 240 degrees.
    for (int i = 0; i < count; ++i) circle.Add(Shape(shape).Turn({0, 360 * Share(i, count), 0}));
    return circle;
}

}  // namespace Content
