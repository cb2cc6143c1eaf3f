/*
 * Culls, sorts and merges the items of a draw list into runs, each fit for one instanced call.
 * Visible meshes are sorted by depth and split by blend. Opaque ones and decals are then grouped
 * by look, which gives up strict depth order, while translucent ones and sprites keep their order
 * and join only with direct neighbours. All runs point into the one `instances` array, so the
 * order of appending decides which can grow.
 */
#include "platform/render/gles/batches.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

namespace Platform::Gles {
namespace {

using Item = DrawList3D::Item;

// Compares what a whole draw call must share. Colour, overlay and matrix are left out because each
// Instance carries its own.
bool LookAlike(const Item& one, const Item& other) {
    const Material& a = one.material;
    const Material& b = other.material;
    return one.mesh == other.mesh && a.texture == b.texture && a.shading == b.shading && a.blend == b.blend &&
           a.gloss == b.gloss && a.twoSided == b.twoSided && a.hazy == b.hazy;
}

bool IsInView(const GpuMesh& mesh, const glm::mat4& toClip) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The fourth row of the matrix plus or minus another gives a clip plane, positive on
            // the inner side.
            const glm::vec4 plane = glm::row(toClip, 3) + side * glm::row(toClip, axis);
            // How far the box extends towards the inside of the plane. For the plane x + 1 >= 0
            // and a centre at x = -1.5, the distance is -0.5: a half size of 0.4 leaves -0.1 and
            // the mesh is out, while 0.6 gives 0.1 and it stays.
            const float reach = glm::dot(glm::abs(glm::vec3(plane)), mesh.halfSize);
            if (glm::dot(plane, glm::vec4(mesh.center, 1)) + reach < 0) return false;
        }
    }
    return true;
}

// To the far side of the mesh, which puts a room behind what stands in it and a sky behind everything.
float Depth(const GpuMesh& mesh, const glm::mat4& model, glm::vec3 eye) {
    return glm::distance(glm::vec3(model * glm::vec4(mesh.center, 1)), eye) +
           glm::length(glm::mat3(model) * mesh.halfSize);
}

std::vector<const Item*> VisibleNearestFirst(const std::vector<Item>& items, const RecipeCache& cache,
                                             const glm::mat4& viewProjection, glm::vec3 eye) {
    std::vector<std::pair<float, const Item*>> byDepth;
    for (const Item& item : items) {
        const GpuMesh& mesh = cache.Get(item.mesh);
        if (mesh.indexCount > 0 && IsInView(mesh, viewProjection * item.model)) {
            byDepth.emplace_back(Depth(mesh, item.model, eye), &item);
        }
    }
    // Equal depths are settled by address, which is the order in the list, as all the items lie in
    // one vector.
    std::ranges::sort(byDepth);

    std::vector<const Item*> sorted;
    sorted.reserve(byDepth.size());
    for (const auto& [depth, item] : byDepth) sorted.push_back(item);
    return sorted;
}

}  // namespace

Batches::Batches(const DrawList3D& list, const RecipeCache& cache, const glm::mat4& viewProjection,
                 glm::vec3 eye)
    : outlined(list.outlines.size()) {
    std::vector<const Item*> solids;
    std::vector<const Item*> paints;
    std::vector<const Item*> veils;
    for (const Item* item : VisibleNearestFirst(list.meshes, cache, viewProjection, eye)) {
        const Material::Blend blend = item->material.blend;
        (blend == Material::Blend::Opaque  ? solids
         : blend == Material::Blend::Decal ? paints
                                           : veils)
            .push_back(item);
    }

    // Outlined meshes get instances of their own here, besides those for the opaque pass. This has
    // to come before `solids` is moved away below.
    for (const Item* item : solids) {
        if (item->outline != DrawList3D::NO_OUTLINE) Append(outlined[item->outline], *item);
    }
    AppendGrouped(opaque, std::move(solids));
    AppendGrouped(decals, std::move(paints));
    std::ranges::reverse(veils);
    for (const Item* item : veils) Append(translucent, *item);
    for (const Item& item : list.sprites) Append(sprites, item);
}

void Batches::Append(std::vector<Batch>& batches, const Item& item) {
    // A run must also be unbroken in `instances`. If outline 0 took instance 0 and outline 1 took
    // instance 1, the next item of outline 0 lands at 2, where 0 + 1 does not reach, so it opens a
    // new run.
    const bool continues = !batches.empty() && LookAlike(*batches.back().item, item) &&
                           batches.back().firstInstance + batches.back().instanceCount == instances.size();
    if (!continues) batches.push_back({&item, instances.size(), 0});
    ++batches.back().instanceCount;
    const Base::Color color = item.material.color;
    // Transposing turns rows into columns, of which the first three are kept; the fourth row of an
    // affine matrix is always 0, 0, 0, 1.
    instances.push_back({glm::mat3x4(glm::transpose(item.model)), {ToLinear(color), color.a}, item.overlay});
}

// Each item brings forward all the later ones that look like it.
void Batches::AppendGrouped(std::vector<Batch>& batches, std::vector<const Item*> items) {
    for (auto next = items.begin(); next != items.end();) {
        const Item& first = **next;
        // Being stable, this turns A1 B1 A2 C1 into A1 A2 B1 C1: nearest first within a look, and
        // looks in the order of their nearest item.
        const auto others = std::stable_partition(next + 1, items.end(),
                                                  [&](const Item* item) { return LookAlike(first, *item); });
        for (; next != others; ++next) Append(batches, **next);
    }
}

}  // namespace Platform::Gles
