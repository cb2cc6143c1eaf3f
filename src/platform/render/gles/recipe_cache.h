// The GPU's copies of meshes and textures. A copy lives as long as its recipe does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/worker_pool.h"
#include "platform/render/gles/device.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace Platform::Gles {

struct GpuMesh {
    VertexArray layout;  // With the four attributes of a Vertex at locations 0 to 3.
    Buffer vertices;
    Buffer indices;
    std::size_t indexCount = 0;
    glm::vec3 center{0};  // Of the box round it.
    glm::vec3 halfSize{0};
};

// Recipes under way on the pool. Destroying this drops those that have not begun and waits for the rest.
class Jobs {
public:
    // A job runs anywhere, and returns the part of the work that needs the context.
    using Upload = std::function<void()>;

    explicit Jobs(Base::WorkerPool& pool) : pool(pool) {}

    void Start(std::function<Upload()> job) { running.push_back(pool.Start(std::move(job))); }
    bool IsEmpty() const { return running.empty(); }
    // Uploads what each made, in turn, as soon as it is done, while the pool goes on with the rest. What one
    // threw comes out afterwards, and then only its own copy is missing.
    void Finish();

private:
    Base::WorkerPool& pool;
    std::vector<Base::Future<Upload>> running;
};

class RecipeCache {
public:
    explicit RecipeCache(const Device& device) : device(device) {}

    // Starts a recipe that has no up-to-date copy yet. An absent texture is ignored.
    void Request(const MeshRef& mesh, Jobs& jobs);
    void Request(const TextureRef& texture, Jobs& jobs);

    // Only for what was requested, once its job is finished.
    const GpuMesh& Get(const MeshRef& mesh) const { return meshes.at(mesh); }
    void Bind(const TextureRef& texture) const { glBindTexture(GL_TEXTURE_2D, textures.at(texture).object); }

    void DropOrphans();
    std::size_t Size() const { return meshes.size() + textures.size(); }

private:
    struct GpuTexture {
        TextureObject object;
        std::uint32_t revision = 0;
    };

    // The weak key pins the recipe's identity, so a new recipe is never taken for one that has gone.
    template <class Recipe, class Copy>
    using Copies = std::map<std::weak_ptr<const Recipe>, Copy, std::owner_less<>>;

    const Device& device;
    Copies<Mesh, GpuMesh> meshes;
    Copies<Texture, GpuTexture> textures;
};

}  // namespace Platform::Gles
