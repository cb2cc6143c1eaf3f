/*
 * Finds what a ray hits in a mesh by way of a tree of boxes, testing WIDTH boxes or triangles at a
 * time. The constructor makes an item for each triangle, and AddNode calls Split to sort them into
 * groups, each of which becomes a further node or a leaf. Trace then walks the finished tree from
 * node 0 with a stack of its own, and changes nothing in the tracer. IsBlocked stops at the first
 * hit, while Nearest goes on to find the closest. Leaves hold copies of the corners, but a hit
 * names its triangle by a place in the mesh's indices.
 */
#include "content/modelling/ray_tracer.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr float FAR = 1e18f;

// Below this depth every split is into halves, which bounds the tree's height and so the stack of a trace.
constexpr int MAX_UNEVEN_DEPTH = 16;
// A node taken off the stack puts back at most four, a gain of three for each level: 3 * 48 = 144
// places. Allowing more uneven levels must go with a larger stack.
constexpr int STACK_SIZE = 3 * (MAX_UNEVEN_DEPTH + 32);

// Starts inside out, so the first box included replaces both corners.
struct Bounds {
    glm::vec3 min{FAR};
    glm::vec3 max{-FAR};

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    float HalfArea() const {
        // The clamp gives an empty box no area, where its huge negative sizes would multiply to a
        // huge positive one.
        const glm::vec3 size = glm::max(max - min, 0.0f);
        return size.x * size.y + size.y * size.z + size.z * size.x;
    }
};

template <class Vectors>
inline Vectors Cross(const Vectors& a, const Vectors& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

template <class Vectors>
inline auto Dot(const Vectors& a, const Vectors& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Chooses lane by lane, which std::min cannot do, as comparing two vectors gives a vector and not
// a bool.
template <class Lanes>
inline Lanes Min(Lanes a, Lanes b) {
    return a < b ? a : b;
}

template <class Lanes>
inline Lanes Max(Lanes a, Lanes b) {
    return a > b ? a : b;
}

}  // namespace

// A triangle while the tree is being built: its box, and where its three indices begin.
struct RayTracer::Item {
    Bounds bounds;
    std::uint32_t firstIndex;
};

RayTracer::RayTracer(const Platform::MeshData& mesh) {
    std::vector<Item> items;
    for (std::uint32_t first = 0; first < mesh.indices.size(); first += 3) {
        Bounds bounds;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 corner = mesh.vertices[mesh.indices[first + k]].position;
            bounds.Include({corner, corner});
        }
        items.push_back({bounds, first});
    }
    // Runs for an empty mesh too: Trace starts at node 0 and needs it to exist.
    AddNode(mesh, items, 0);
}

// Reorders the items into two groups that a ray is unlikely to enter both of, and gives the first's size.
std::size_t RayTracer::Split(std::span<Item> items, int depth) {
    constexpr int BINS = 12;
    Bounds centres;
    for (const Item& item : items) centres.Include({item.bounds.Centre(), item.bounds.Centre()});
    const glm::vec3 spread = centres.max - centres.min;
    // The axis along which the centres are spread widest.
    const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.y >= spread.z ? 1 : 2;
    // Twice the centre, which orders items just as well; binOf halves it.
    const auto place = [axis](const Item& item) { return item.bounds.min[axis] + item.bounds.max[axis]; };

    // Small groups gain little from a careful cut, and centres that all but coincide would make
    // the scale below enormous or infinite.
    if (depth >= MAX_UNEVEN_DEPTH || items.size() <= WIDTH * WIDTH || spread[axis] < 1e-6f) {
        // Rounds up to a multiple of WIDTH: with a WIDTH of 4, 10 items part into 8 and 2, and 5
        // into 4 and 1.
        const std::size_t half = (items.size() / 2 + WIDTH - 1) / WIDTH * WIDTH;  // Fills whole leaves.
        std::ranges::nth_element(items, items.begin() + static_cast<std::ptrdiff_t>(half), {}, place);
        return half;
    }

    const float start = centres.min[axis], scale = BINS / spread[axis];
    const auto binOf = [&](const Item& item) {
        // The furthest centre comes out at about BINS itself, so it is held in the last bin.
        return std::min(BINS - 1, static_cast<int>((place(item) * 0.5f - start) * scale));
    };
    std::array<Bounds, BINS> bins;
    std::array<float, BINS> counts{};
    for (const Item& item : items) {
        const int bin = binOf(item);
        bins[bin].Include(item.bounds);
        ++counts[bin];
    }
    std::array<float, BINS - 1> costs{};  // Of a cut after each bin, by the surface area heuristic.
    Bounds below, above;
    float countBelow = 0, countAbove = 0;
    for (int i = 0; i < BINS - 1; ++i) {
        below.Include(bins[i]);
        above.Include(bins[BINS - 1 - i]);
        // One loop sweeps from both ends. The first line adds the cost of bins 0 to i, the second
        // that of the bins above cut 10 - i; once the loop is done, each cut has both its halves.
        costs[i] += below.HalfArea() * (countBelow += counts[i]);
        costs[BINS - 2 - i] += above.HalfArea() * (countAbove += counts[BINS - 1 - i]);
    }
    const auto cut = std::ranges::min_element(costs) - costs.begin();
    const auto isBelow = [&](const Item& item) { return binOf(item) <= cut; };
    // The outermost centres lie in the first and last bins, so every cut leaves items on both
    // sides. An empty side would let AddNode descend without making its group smaller.
    return std::partition(items.begin(), items.end(), isBelow) - items.begin();
}

int RayTracer::AddNode(const Platform::MeshData& mesh, std::span<Item> items, int depth) {
    std::array<std::span<Item>, WIDTH> groups{items};
    // Keeps splitting the largest group until there are WIDTH of them or each fits in a leaf. All
    // the splits within one node count as the same depth.
    for (int used = 1; used < WIDTH; ++used) {
        auto& largest = *std::ranges::max_element(groups, {}, &std::span<Item>::size);
        if (largest.size() <= WIDTH) break;
        const std::size_t firstPart = Split(largest, depth);
        // Takes the tail before largest is cut down to its head, since both come from the same
        // span.
        groups[used] = largest.subspan(firstPart);
        largest = largest.first(firstPart);
    }

    // The place is claimed before any child is added, so the root is node 0. The node itself is
    // filled in a local and stored at the end, because adding children can move the vector's
    // contents.
    const int index = static_cast<int>(nodes.size());
    nodes.emplace_back();
    Node node{};
    for (int lane = 0; lane < WIDTH; ++lane) {
        Bounds bounds;  // Inside out for an empty group, so that no ray enters it.
        for (const Item& item : groups[lane]) bounds.Include(item.bounds);
        for (int axis = 0; axis < 3; ++axis) {
            node.bounds[0][axis][lane] = bounds.min[axis];
            node.bounds[1][axis][lane] = bounds.max[axis];
        }
        if (groups[lane].empty()) continue;
        // A child that is a leaf is stored as the complement of its index, which is always
        // negative: leaf 0 is -1 and leaf 5 is -6. The sign is how Trace tells the two kinds
        // apart.
        node.children[lane] = groups[lane].size() > WIDTH ? AddNode(mesh, groups[lane], depth + 1)
                                                          : ~AddLeaf(mesh, groups[lane]);
    }
    nodes[index] = node;
    return index;
}

int RayTracer::AddLeaf(const Platform::MeshData& mesh, std::span<const Item> items) {
    Leaf& leaf = leaves.emplace_back();
    for (std::size_t lane = 0; lane < WIDTH; ++lane) {
        // A short leaf repeats its last triangle, so two items fill four lanes as 0, 1, 1, 1. The
        // items must not be empty.
        const std::uint32_t first = items[std::min(lane, items.size() - 1)].firstIndex;
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[first + k]].position; };
        leaf.firstIndex[lane] = first;
        for (int axis = 0; axis < 3; ++axis) {
            leaf.corner[axis][lane] = corner(0)[axis];
            leaf.edge1[axis][lane] = corner(1)[axis] - corner(0)[axis];
            leaf.edge2[axis][lane] = corner(2)[axis] - corner(0)[axis];
        }
    }
    return static_cast<int>(leaves.size()) - 1;
}

template <bool STOP_AT_FIRST>
std::optional<RayTracer::Hit> RayTracer::Trace(const Base::Ray& ray, float reach) const {
    Vectors origin, direction, inverse;
    std::array<int, 3> nearSide;
    for (int axis = 0; axis < 3; ++axis) {
        // Keeps the inverse finite, so that an origin lying right on a box's side cannot give zero
        // times infinity.
        const float step = std::abs(ray.direction[axis]) < 1e-9f ? 1e-9f : ray.direction[axis];
        origin[axis] = Lanes{} + ray.origin[axis];
        direction[axis] = Lanes{} + step;
        inverse[axis] = Lanes{} + 1 / step;
        // A ray that runs backwards along an axis meets the box's max side first.
        nearSide[axis] = step < 0 ? 1 : 0;
    }

    std::optional<Hit> nearest;
    std::array<int, STACK_SIZE> stack;
    stack[0] = 0;
    for (int pending = 1; pending > 0;) {
        const int next = stack[--pending];
        if (next >= 0) {
            const Node& node = nodes[next];
            const auto to = [&](int axis, int side) {
                return (node.bounds[nearSide[axis] ^ side][axis] - origin[axis]) * inverse[axis];
            };
            // A box is entered when the last of the near sides is reached no later than the first
            // of the far ones, counting only the stretch from 0 to reach.
            const auto entered = Max(Max(to(0, 0), to(1, 0)), Max(to(2, 0), Lanes{})) <=
                                 Min(Min(to(0, 1), to(1, 1)), Min(to(2, 1), Lanes{} + reach));
#pragma GCC unroll 4
            for (int lane = 0; lane < WIDTH; ++lane) {
                // Written whether or not the box is entered; only an entered lane, whose mask is
                // all ones, moves the top on and so keeps the entry. This spares a branch that
                // would be hard to predict.
                stack[pending] = node.children[lane];
                pending += entered[lane] & 1;
            }
            continue;
        }

        // Möller and Trumbore's test. A ray in a triangle's plane gives no numbers, and so no hit.
        const Leaf& leaf = leaves[~next];
        const Vectors from{origin[0] - leaf.corner[0], origin[1] - leaf.corner[1],
                           origin[2] - leaf.corner[2]};
        const Vectors p = Cross(direction, leaf.edge2), q = Cross(from, leaf.edge1);
        const Lanes scale = 1 / Dot(leaf.edge1, p);
        const Lanes u = Dot(from, p) * scale, v = Dot(direction, q) * scale,
                    distance = Dot(leaf.edge2, q) * scale;
        // Triangles are met from either side. Distances count in lengths of the direction, which
        // is not normalised here, and a hit at exactly 0 or at reach is left out.
        const auto met = (u >= 0) & (v >= 0) & (u + v <= 1) & (distance > 0) & (distance < reach);
        if (!(met[0] | met[1] | met[2] | met[3])) continue;
        // Only the presence of this hit means anything; its fields are blank.
        if constexpr (STOP_AT_FIRST) return Hit{};
        for (int lane = 0; lane < WIDTH; ++lane) {
            // The mask was made with the old reach, so each lane is compared again with what
            // earlier lanes have found. Of equal distances the first stays.
            if (!met[lane] || distance[lane] >= reach) continue;
            // Boxes tested from now on are passed over if they begin beyond this hit.
            reach = distance[lane];
            // The weights of the triangle's three corners at the point, which add up to 1.
            nearest = Hit{leaf.firstIndex[lane], {1 - u[lane] - v[lane], u[lane], v[lane]}};
        }
    }
    return nearest;
}

bool RayTracer::IsBlocked(const Base::Ray& ray, float reach) const {
    return Trace<true>(ray, reach).has_value();
}

std::optional<RayTracer::Hit> RayTracer::Nearest(const Base::Ray& ray, float reach) const {
    return Trace<false>(ray, reach);
}

}  // namespace Content
