/*
 * Builds a place's props, bakes light into them and paints its sheets, in stages that each run
 * once. Furnish makes the props and the baker, LightProps colours the vertices, and
 * PrepareReflections collects the lit shapes for ray tracing. MeshOf and Paint start the stages
 * they depend on, so a sheet that is not water needs only the furnishing.
 */
#include "content/environments/baked_place.h"

#include <algorithm>
#include <cmath>

#include "content/environments/finishes.h"
#include "content/set/dimensions.h"

namespace Content {
namespace {

// The board never moves, so its shadow on the table is baked with the rest.
Shape BoardStandIn() {
    constexpr float CLEARANCE = 0.004f;  // Keeps the dark under the board from showing round its foot.
    const glm::vec3 size(2 * BOARD_HALF_WIDTH, BOARD_THICKNESS, 2 * BOARD_HALF_LENGTH);
    return Box(size - CLEARANCE).Move({0, -BOARD_THICKNESS / 2, 0});
}

// North and south are tested before east and west, so a corner such as (3, 0, 3) is North. Height
// matters only within the middle square, where a point above 1 is Overhead.
Zone ZoneOf(glm::vec3 position) {
    constexpr float MIDDLE = 2.9f;  // A little more than the camera sees when it looks down on the board.
    if (std::abs(position.z) > MIDDLE) return position.z > 0 ? Zone::North : Zone::South;
    if (std::abs(position.x) > MIDDLE) return position.x > 0 ? Zone::East : Zone::West;
    return position.y > 1 ? Zone::Overhead : Zone::Middle;
}

}  // namespace

void BakedPlace::Furnish() {
    props = place.furnish();
    Shape casters = BoardStandIn();
    for (const Finish finish : FINISHES) {
        props[finish].Prune();
        // Glowing finishes cast no shadow. Unseen props do cast one, although PrepareReflections
        // leaves them out.
        if (finish != Finish::Luminous && finish != Finish::Halo) casters.Add(props[finish]);
    }
    for (const Sheet& sheet : place.sheets) {
        if (sheet.role == Sheet::Role::Solid) casters.Add(Grid(sheet.cells, sheet.surface));
    }
    // The baker comes last because it is built from the finished casters and lamps.
    baker.emplace(place.climate, props.lamps, casters);
}

void BakedPlace::LightProps() {
    furnished.Call([this] { Furnish(); });
    for (const Finish finish : {Finish::Matt, Finish::Timber, Finish::Stone, Finish::Cane})
        baker->Light(props[finish]);
    baker->LightLeaves(props[Finish::Foliage]);
    baker->Shade(props[Finish::Glazed]);

    for (const Finish finish : FINISHES) {
        // This loop sets alpha to 1, which would wipe out the fade that a halo keeps there.
        if (finish == Finish::Glazed || finish == Finish::Halo) continue;
        for (Platform::Vertex& vertex : props[finish].vertices)
            vertex.color = glm::vec4(place.climate.Seen(vertex.color, vertex.position), 1);
    }
    // Projection comes after the lighting because it first triples the vertices and splits those
    // shared between axes; earlier, the same points would be lit more than once.
    props[Finish::Stone] = ProjectTexture(props[Finish::Stone]);
    FaceTheTable(props[Finish::Halo]);
}

Platform::MeshData BakedPlace::MeshOf(Finish finish, Zone zone) {
    lit.Call([this] { LightProps(); });
    const Shape& whole = props[finish];
    Shape part;
    for (auto triangle = whole.indices.begin(); triangle != whole.indices.end(); triangle += 3) {
        // Its innermost corner decides, which keeps the outer zones' bounds out of the middle.
        const auto zoneOf = [&](int corner) { return ZoneOf(whole.vertices[triangle[corner]].position); };
        // The smallest value in the order of Zone wins, so corners in Middle, North and North put
        // the triangle in Middle. Each triangle thus lands in exactly one zone.
        if (std::min({zoneOf(0), zoneOf(1), zoneOf(2)}) == zone)
            part.indices.insert(part.indices.end(), triangle, triangle + 3);
    }
    // The copied indices still count through the whole shape's vertices, so all of these are
    // needed before Prune. An empty zone skips the copy.
    if (!part.indices.empty()) part.vertices = whole.vertices;
    return std::move(part.Prune());
}

void BakedPlace::PrepareReflections() {
    lit.Call([this] { LightProps(); });
    for (const Finish finish : FINISHES) {
        if (finish != Finish::Halo && finish != Finish::Unseen) reflected.Add(props[finish]);
    }
    reflections.emplace(reflected);
}

// PrepareReflections must have run, since reflections is empty until then. Paint sees to that for
// water.
glm::vec3 BakedPlace::Reflect(const Base::Ray& ray) {
    // Twice the radius is the longest way across the sky's sphere. A ray that meets nothing takes
    // the colour of the sky.
    const auto hit = reflections->Nearest(ray, 2 * SKY_RADIUS);
    if (!hit) return place.climate.Sky(ray.direction);
    glm::vec4 color(0);
    // The three corner colours are blended by the hit's weights, so the reflection shows the light
    // already baked into the props.
    for (int k = 0; k < 3; ++k)
        color += reflected.vertices[reflected.indices[hit->firstIndex + k]].color * hit->weights[k];
    return color;
}

Platform::Bitmap BakedPlace::Paint(const Sheet& sheet) {
    furnished.Call([this] { Furnish(); });
    if (sheet.role == Sheet::Role::Water) mirrored.Call([this] { PrepareReflections(); });
    return BakeSheet(sheet, *baker, [this](const Base::Ray& ray) { return Reflect(ray); });
}

}  // namespace Content
