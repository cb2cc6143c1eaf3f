#pragma once

#include "platform/render/draw_list_2d.h"
#include "platform/render/gles/program.h"
#include "platform/render/gles/recipe_cache.h"

namespace Platform::Gles {

// Lays a DrawList2D over the bound target, a draw call for each batch.
class FlatPass {
public:
    // Its textures are painted on `pool`.
    FlatPass(Device& device, RecipeCache& cache, Base::WorkerPool& pool);

    void Draw(const DrawList2D& list, glm::ivec2 size);

private:
    Device& device;
    RecipeCache& cache;
    Base::WorkerPool& pool;
    Program program;
    TextureRef white;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
};

}  // namespace Platform::Gles
