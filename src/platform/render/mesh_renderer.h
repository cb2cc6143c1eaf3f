#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Platform {

// Draws a mesh at its object's place; nothing while the mesh or the material is absent.
class MeshRenderer : public Component {
public:
    MeshRef mesh;
    MaterialRef material;
};

}  // namespace Platform
