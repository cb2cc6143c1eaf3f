// Answers what a ray meets among a fixed set of triangles, from any number of threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/maths.h"
#include "platform/render/mesh.h"

namespace Content {

class RayTracer {
public:
    struct Hit {
        std::uint32_t firstIndex;  // Where the triangle begins in the mesh's indices.
        glm::vec3 weights;         // Of its three corners.
    };

    explicit RayTracer(const Platform::MeshData& mesh);

    // Both sides of a triangle stop a ray.
    bool IsBlocked(const Base::Ray& ray, float reach) const;
    std::optional<Hit> Nearest(const Base::Ray& ray, float reach) const;

private:
    static constexpr int WIDTH = 4;
    using Lanes = float __attribute__((vector_size(WIDTH * sizeof(float))));
    using Vectors = std::array<Lanes, 3>;

    // A tree of bounding boxes. A node's four boxes, like a leaf's four triangles, are tested in one go.
    struct Node {
        std::array<Vectors, 2> bounds;    // The lower and the upper corners.
        std::array<int, WIDTH> children;  // A node's index, or the complement of a leaf's.
    };
    struct Leaf {
        Vectors corner, edge1, edge2;
        std::array<std::uint32_t, WIDTH> firstIndex;
    };
    struct Item;

    int AddNode(const Platform::MeshData& mesh, std::span<Item> items, int depth);
    int AddLeaf(const Platform::MeshData& mesh, std::span<const Item> items);
    static std::size_t Split(std::span<Item> items, int depth);

    template <bool STOP_AT_FIRST>
    std::optional<Hit> Trace(const Base::Ray& ray, float reach) const;

    std::vector<Node> nodes;
    std::vector<Leaf> leaves;
};

}  // namespace Content
