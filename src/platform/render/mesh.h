// Triangles. Like a Texture, a Mesh is a recipe that the renderer runs when it first draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/maths.h"

namespace Platform {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::vec4 color{1};  // Linear, and may exceed 1: a tint, or baked light.
};

// A triangle (a, b, c) faces the way of cross(b - a, c - a).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Mesh {
    std::string name;
    // May run on a worker thread, beside other recipes: it owns what it reads and leaves the runtime alone.
    std::function<MeshData()> build;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace Platform
