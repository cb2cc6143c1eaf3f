// What a frame shows of the scene, gathered from its components. Nothing here touches the GPU.
#pragma once

#include <vector>

#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shadow_patches.h"

namespace Platform {

class SceneObject;

struct DrawList3D {
    static constexpr int NO_OUTLINE = -1;

    struct Item {
        MeshRef mesh;
        Material material;
        glm::mat4 model{1};
        Base::Color overlay{0};    // Its alpha is how much of it covers the mesh.
        int outline = NO_OUTLINE;  // An index into `outlines`.

        bool operator==(const Item&) const = default;
    };

    explicit DrawList3D(const SceneObject& root);

    Atmosphere atmosphere;
    std::vector<Item> meshes;
    std::vector<Item> sprites;  // Back to front.
    std::vector<Base::Color> outlines;
    std::vector<ShadowPatch> shadows;
};

}  // namespace Platform
