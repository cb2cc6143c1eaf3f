// Puts a scene's items in the order of drawing, and joins those that look alike into instanced draw calls.
#pragma once

#include <glm/mat3x4.hpp>
#include <vector>

#include "platform/render/draw_list_3d.h"
#include "platform/render/gles/recipe_cache.h"

namespace Platform::Gles {

// Laid out as placement.glsl reads it.
struct Instance {
    glm::mat3x4 modelRows;
    glm::vec4 color;
    glm::vec4 overlay;
};

struct Batch {
    const DrawList3D::Item* item;  // The first; the others differ only in what an Instance holds.
    std::size_t firstInstance;
    std::size_t instanceCount;
};

// Points into the list that it was made from. What is out of view is left out.
struct Batches {
    Batches(const DrawList3D& list, const RecipeCache& cache, const glm::mat4& viewProjection, glm::vec3 eye);

    std::vector<Instance> instances;
    std::vector<Batch> opaque;  // Front to back, so that hidden pixels are not shaded.
    std::vector<Batch> decals;
    std::vector<Batch> translucent;  // Back to front.
    std::vector<Batch> sprites;
    std::vector<std::vector<Batch>> outlined;  // The opaque meshes of each of the list's outlines.

private:
    void Append(std::vector<Batch>& batches, const DrawList3D::Item& item);
    void AppendGrouped(std::vector<Batch>& batches, std::vector<const DrawList3D::Item*> items);
};

}  // namespace Platform::Gles
