#pragma once

#include <map>
#include <string>

#include "platform/render/gles/batches.h"
#include "platform/render/gles/program.h"
#include "platform/render/gles/shot.h"

namespace Platform::Gles {

// Draws a shot into the bound target, which has depth and stencil: opaque meshes, decals, shadows,
// translucent meshes, outlines and sprites, in that order.
class ScenePass {
public:
    ScenePass(Device& device, const RecipeCache& cache);

    // Leaves out the meshes that cannot show in `area`.
    void Draw(const Shot& shot, const Base::Rect& area);

private:
    // What stays the same all through one picture.
    struct Frame {
        const Atmosphere& atmosphere;
        glm::mat4 viewProjection;
        glm::vec3 eye;
        glm::vec2 size;
    };

    const Program& ProgramFor(const Material& material);
    void UseMaterial(const Material& material, const Frame& frame);
    void DrawMeshes(std::span<const Batch> batches, const Frame& frame);
    void DrawShadows(std::span<const ShadowPatch> patches, const Frame& frame);
    void DrawOutline(std::span<const Batch> batches, Base::Color color, const Frame& frame);
    void DrawGeometry(const Batch& batch);

    Device& device;
    const RecipeCache& cache;
    std::map<std::string, Program> meshPrograms;  // By their defines; each is compiled when first needed.
    Program shadowProgram;
    Program outlineProgram;
    Buffer instances;
    VertexArray shadowLayout;
    Buffer shadowPatches;
};

}  // namespace Platform::Gles
