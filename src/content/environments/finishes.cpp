/*
 * Gives the finishes their materials and shapes the glows. Timber, stone and cane get repeating
 * textures painted from noise, and ProjectTexture supplies coordinates for shapes that have none
 * of use. Halo and Wisp make collapsed shapes that carry their offsets in the texture coordinates;
 * after they have been moved into place, FaceTheTable adds those offsets to the positions.
 */
#include "content/environments/finishes.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "content/modelling/noise.h"
#include "content/modelling/painting.h"

namespace Content {
namespace {

using Platform::Material;

// A repeating texture that darkens the vertex colours by `shadeAt`.
Platform::TextureRef Detail(Finish finish, glm::ivec2 size, float (*shadeAt)(glm::vec2 uv)) {
    // Nothing is painted here: the texture keeps this recipe, which captures by value because it
    // outlives the call.
    const auto paint = [=] {
        return PaintBitmap(size, [=](glm::vec2 uv) { return glm::vec4(glm::vec3(shadeAt(uv)), 1); });
    };
    return std::make_shared<Platform::Texture>(Platform::Texture{NameOf(finish), paint, true});
}

// There and back again, so that any pattern meets itself at the tile's edges.
glm::vec2 Folded(glm::vec2 uv) {
    // Both 0 and 1 map to 0.5 and the centre maps to 0, so opposite edges sample the same noise.
    return glm::abs(uv - 0.5f);
}

float TimberShade(glm::vec2 uv) {
    return 1 - 0.55f * WoodGrain(Folded(uv));
}

float StoneShade(glm::vec2 uv) {
    return 0.32f + 0.62f * Fractal(Folded(uv) * 12.0f, 5) + 0.3f * Noise(Folded(uv) * 130.0f);
}

float CaneShade(glm::vec2 uv) {
    // The node is a ring across the middle of the tile, at uv.x = 0.5. The stem brightens towards
    // it, and close to the ring itself the shade is pulled down to 0.16.
    const float fromNode = std::abs(uv.x - 0.5f);
    const float stem =
        0.62f + 0.14f * Noise(Folded(uv) * glm::vec2(2, 120)) + 0.25f * Ramp(0.25f, 0, fromNode);
    return glm::mix(stem, 0.16f, Ramp(0.028f, 0.008f, fromNode));
}

}  // namespace

std::string NameOf(Finish finish) {
    // The names must stand in the order of Finish, whose value is the index. A name left out would
    // leave a null pointer at the end.
    constexpr std::array<const char*, FINISHES.size()> NAMES{
        "Matt", "Timber", "Stone", "Cane", "Foliage", "Glazed", "Luminous", "Halo", "Unseen"};
    return NAMES[static_cast<std::size_t>(finish)];
}

Material MaterialOf(Finish finish) {
    constexpr auto BAKED = Material::Shading::Baked;
    switch (finish) {
        case Finish::Timber: return {.shading = BAKED, .texture = Detail(finish, {128, 512}, TimberShade)};
        case Finish::Stone: return {.shading = BAKED, .texture = Detail(finish, {256, 256}, StoneShade)};
        case Finish::Cane: return {.shading = BAKED, .texture = Detail(finish, {128, 128}, CaneShade)};
        case Finish::Foliage: return {.shading = BAKED, .twoSided = true};
        case Finish::Glazed: return {.gloss = 0.8f};
        case Finish::Halo: return {.shading = BAKED, .blend = Material::Blend::Additive, .twoSided = true};
        // Finishes without a case, such as Matt and Luminous, show their baked vertex colours
        // alone.
        default: return {.shading = BAKED};
    }
}

Shape ProjectTexture(const Shape& shape) {
    const auto count = static_cast<std::uint32_t>(shape.vertices.size());
    Shape projected;
    // The vertices are stored three times, one block for each axis, with coordinates from the
    // other two axes. Neighbouring triangles that face different axes can then use different
    // coordinates at a shared corner.
    for (int axis = 0; axis < 3; ++axis) {
        for (Platform::Vertex vertex : shape.vertices) {
            vertex.uv = {vertex.position[(axis + 1) % 3], vertex.position[(axis + 2) % 3]};
            projected.vertices.push_back(vertex);
        }
    }
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int k) { return shape.vertices[shape.indices[i + k]].position; };
        const glm::vec3 facing = glm::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        const std::uint32_t axis = facing.x > std::max(facing.y, facing.z) ? 0 : facing.y > facing.z ? 1 : 2;
        // The axis picks the block: with 100 vertices, index 7 of a triangle that faces mostly up
        // becomes 1 * 100 + 7 = 107, whose coordinates come from z and x.
        for (int k = 0; k < 3; ++k) projected.indices.push_back(axis * count + shape.indices[i + k]);
    }
    return std::move(projected.Prune());
}

// Until it is opened, each vertex keeps its place on the disc in its texture coordinates.
Shape Halo(glm::vec3 color, float radius) {
    // The inner rings let the vertices follow the squared falloff, which a single ring would
    // flatten to a straight one: at 0.45 the alpha is 0.55 * 0.55, about 0.3, and at the rim 0.
    Shape disc = Lathe({{1, 0}, {0.7f, 0}, {0.45f, 0}, {0.25f, 0}, {0, 0}}, 12);
    return disc.Edit([&](Platform::Vertex& vertex) {
        const float nearness = 1 - glm::length(vertex.position);
        vertex.color = glm::vec4(color, nearness * nearness);
        vertex.uv = glm::vec2(vertex.position.x, vertex.position.z) * radius;
        vertex.position = glm::vec3(0);
    });
}

Shape Wisp(const std::vector<glm::vec3>& path, glm::vec2 halfWidths, glm::vec3 color) {
    // The path needs at least two points. Three points make two pieces, and their three rows of
    // vertices sit at along = 0, 0.5 and 1, which pick points 0, 1 and 2.
    const int pieces = static_cast<int>(path.size()) - 1;
    return Plane({1, 1}, {2, pieces}).Edit([&](Platform::Vertex& vertex) {
        const float across = 2 * vertex.uv.x - 1, along = vertex.uv.y;
        vertex.position = path[std::lround(along * pieces)];
        vertex.color = glm::vec4(color, (1 - std::abs(across)) * Ramp(0, 0.1f, along) * Ramp(1, 0.3f, along));
        // Only the sideways offset is stored, as the path itself gives the length. The width goes
        // from halfWidths.x at the start to halfWidths.y at the end.
        vertex.uv = {across * glm::mix(halfWidths.x, halfWidths.y, along), 0};
    });
}

// Run this once, after the shapes are in place, because a second run would add the offsets again.
// No vertex may stand straight above or below EYE, where the cross product is zero and has no
// direction.
void FaceTheTable(Shape& halos) {
    constexpr glm::vec3 EYE{0, 0.7f, 0};
    for (Platform::Vertex& vertex : halos.vertices) {
        const glm::vec3 toEye = glm::normalize(EYE - vertex.position);
        const glm::vec3 right = glm::normalize(glm::cross(toEye, {0, 1, 0}));
        vertex.position += right * vertex.uv.x + glm::cross(right, toEye) * vertex.uv.y;
    }
}

}  // namespace Content
