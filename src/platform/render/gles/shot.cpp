/*
 * Works out how much of the last picture must be drawn again for the next shot. ChangedArea
 * returns the whole picture when the size, view, air, outlines or sprites differ; otherwise it
 * hands the boxes of differing meshes and shadow patches to a Coverage, which projects them to
 * pixels and grows one rectangle round them. The meshes of both shots must be in the cache by
 * then.
 */
#include "platform/render/gles/shot.h"

#include "base/rects.h"

#include <algorithm>
#include <limits>

#include "platform/render/gles/recipe_cache.h"

namespace Platform::Gles {
namespace {

// The pixels that a growing set of boxes covers.
class Coverage {
public:
    explicit Coverage(const Shot& shot) : shot(shot) {}

    void AddBox(const glm::mat4& model, glm::vec3 center, glm::vec3 halfSize) {
        const glm::mat4 toClip = shot.ViewProjection() * model;
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the index choose the side along x, y and z: corner 5 is binary
            // 101, which gives (1, -1, 1).
            const glm::vec3 side = glm::vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
            const glm::vec4 clip = toClip * glm::vec4(center + side * halfSize, 1);
            const glm::vec2 pixel = (glm::vec2(clip) / clip.w + 1.0f) / 2.0f * glm::vec2(shot.size);
            // What reaches behind the eye may turn up anywhere.
            bounds = Union(bounds, clip.w > 0 ? Base::Rect{pixel, pixel} : shot.Whole());
        }
    }

    Base::Rect Pixels() const {
        const Base::Rect padded = shot.Padded(bounds);
        return Intersection(Base::Rect{glm::floor(padded.min), glm::ceil(padded.max)}, shot.Whole());
    }

private:
    static constexpr float FAR = std::numeric_limits<float>::max();

    const Shot& shot;
    // Starts inside out, so that the first box added sets the bounds by itself, and with none
    // added the area stays empty.
    Base::Rect bounds{glm::vec2(FAR), glm::vec2(-FAR)};
};

// Visits what is in one of the lists more often than in the other.
template <class T, class Visit>
void ForEachDifference(const std::vector<T>& before, const std::vector<T>& now, Visit visit) {
    if (before == now) return;
    for (const std::vector<T>* list : {&before, &now}) {
        for (const T& each : *list) {
            // A mesh that moved is a different item in each list, so both its old and its new
            // place are visited. A mere change of order visits nothing.
            if (std::ranges::count(before, each) != std::ranges::count(now, each)) visit(each);
        }
    }
}

}  // namespace

Base::Rect Shot::Padded(const Base::Rect& area) const {
    // For a picture of 1000x800 this is 0.013 * 800 + 1 = 11.4 pixels.
    const float margin = OUTLINE_REACH * static_cast<float>(std::min(size.x, size.y)) + 1;
    return {area.min - margin, area.max + margin};
}

Base::Rect ChangedArea(const Shot& before, const Shot& now, const RecipeCache& cache) {
    if (before.size != now.size || before.viewpoint != now.viewpoint ||
        before.list.atmosphere != now.list.atmosphere || before.list.outlines != now.list.outlines ||
        before.list.sprites != now.list.sprites) {
        return now.Whole();
    }

    Coverage changed(now);
    ForEachDifference(before.list.meshes, now.list.meshes, [&](const DrawList3D::Item& item) {
        const GpuMesh& mesh = cache.Get(item.mesh);
        changed.AddBox(item.model, mesh.center, mesh.halfSize);
    });
    ForEachDifference(before.list.shadows, now.list.shadows, [&](const ShadowPatch& patch) {
        const glm::vec2 center = patch.area.Center();
        const glm::vec2 half = patch.area.Size() / 2.0f;
        changed.AddBox(glm::mat4(1), {center.x, patch.place.y, center.y}, {half.x, 0, half.y});
    });
    return changed.Pixels();
}

}  // namespace Platform::Gles
