/*
 * Turns recipes for meshes and textures into GPU objects, building a mesh once and a texture again
 * whenever its revision changes. The slow work of building or painting is done inside a job, which
 * returns an upload to be run later. Finish runs the uploads on the calling thread, where the
 * OpenGL context must be current. What is requested is therefore ready for drawing only after
 * Finish.
 */
#include "platform/render/gles/recipe_cache.h"

#include <GLES2/gl2ext.h>

#include <exception>
#include <utility>

namespace Platform::Gles {
namespace {

void UploadMesh(const MeshData& data, GpuMesh& mesh) {
    // Without vertices there is no first position to start the bounds from.
    if (data.vertices.empty()) return;
    glBindVertexArray(mesh.layout);
    Fill<Vertex>(GL_ARRAY_BUFFER, mesh.vertices, data.vertices, GL_STATIC_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, data.indices, GL_STATIC_DRAW);
    SetAttribute<Vertex>(0, 3, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 2, offsetof(Vertex, uv));
    SetAttribute<Vertex>(3, 4, offsetof(Vertex, color));
    mesh.indexCount = data.indices.size();

    glm::vec3 min = data.vertices.front().position;
    // Starting from a vertex and not from zero keeps the origin out of the box: x from 2 to 6
    // gives a centre of 4 and a half size of 2.
    glm::vec3 max = min;
    for (const Vertex& vertex : data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    mesh.center = (min + max) / 2.0f;
    mesh.halfSize = (max - min) / 2.0f;
}

// Filtering straight alpha would bleed the colour of clear pixels into their neighbours.
Bitmap Premultiplied(Bitmap bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        if (pixel.a == UINT8_MAX) continue;
        // Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100. The product is computed as an int, so it does not overflow a byte.
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
    }
    return bitmap;
}

// Into the texture that is bound.
void UploadTexture(const Bitmap& bitmap, const Texture& recipe, float anisotropy) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    const GLint wrap = recipe.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Has to be set even without mipmaps, as OpenGL's default filter expects them and would treat
    // the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    recipe.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (!recipe.mipmaps) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

}  // namespace

void Jobs::Finish() {
    std::exception_ptr failure;
    // Emptying `running` first leaves the object ready for another round. A failed job does not
    // stop the rest; the first failure is kept and thrown once all have been dealt with.
    for (Base::Future<Upload>& job : std::exchange(running, {})) {
        try {
            // Get yields the job's upload, or throws what the job threw, and the second call runs
            // the upload.
            job.Get()();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void RecipeCache::Request(const MeshRef& mesh, Jobs& jobs) {
    // The entry is added as the job is started, before anything is built, so a second request in
    // the same round stops here.
    if (meshes.contains(mesh)) return;
    // The job holds the recipe to the end, which keeps the copy from being dropped under it.
    jobs.Start([mesh, &copy = meshes[mesh]]() -> Jobs::Upload {
        return [mesh, data = mesh->build(), &copy] { UploadMesh(data, copy); };
    });
}

void RecipeCache::Request(const TextureRef& texture, Jobs& jobs) {
    if (!texture) return;
    const auto found = textures.find(texture);
    if (found != textures.end() && found->second.revision == texture->revision) return;

    // Noted ahead of the painting, so that further batches with this texture do not start it
    // again.
    textures[texture].revision = texture->revision;
    jobs.Start([this, texture]() -> Jobs::Upload {
        // The capture paints and premultiplies as the job runs; only the body, with its OpenGL
        // calls, waits for Finish.
        return [this, texture, bitmap = Premultiplied(texture->paint())] {
            Bind(texture);
            UploadTexture(bitmap, *texture, device.anisotropy);
        };
    });
}

void RecipeCache::DropOrphans() {
    // The keys do not keep their recipes alive, so an entry expires once nobody else holds its
    // recipe.
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace Platform::Gles
