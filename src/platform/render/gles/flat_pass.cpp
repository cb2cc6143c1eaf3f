/*
 * Draws the batches in list order, blended and each clipped to its rectangle. All textures are
 * requested and finished before the first draw, so that painting them can be spread over the pool.
 * The vertex layout is recorded once, in the constructor, while the buffers are refilled at each
 * draw.
 */
#include "platform/render/gles/flat_pass.h"

#include "base/rects.h"

#include "platform/render/gles/targets.h"

namespace Platform::Gles {

FlatPass::FlatPass(Device& device, RecipeCache& cache, Base::WorkerPool& pool)
    : device(device),
      cache(cache),
      pool(pool),
      program(device.shaderFolder, {"flat.vert"}, {"flat.frag"}),
      white(std::make_shared<Texture>(Texture{.name = "white",
                                              .paint =
                                                  [] {
                                                      // White leaves the vertex colour as it is when
                                                      // multiplied, so batches without a texture can use
                                                      // the same program.
                                                      return Bitmap({1, 1}, Bitmap::Pixel(UINT8_MAX));
                                                  },
                                              .mipmaps = false})) {
    using Corner = DrawList2D::Vertex;
    glBindVertexArray(layout);
    // Each attribute remembers the buffer bound at the time it is set, so this must precede them.
    // Refilling that same buffer later keeps the layout valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute<Corner>(0, 2, offsetof(Corner, position));
    SetAttribute<Corner>(1, 2, offsetof(Corner, uv));
    SetAttribute<Corner>(2, 4, offsetof(Corner, color));
}

void FlatPass::Draw(const DrawList2D& list, glm::ivec2 size) {
    Jobs jobs(pool);
    for (const DrawList2D::Batch& batch : list.batches)
        cache.Request(batch.texture ? batch.texture : white, jobs);
    jobs.Finish();

    program.Use();
    program.Set("u_screenSize", glm::vec2(size));
    // The index buffer's binding belongs to the vertex array, so the layout has to be bound before
    // the indices are filled.
    glBindVertexArray(layout);
    Fill<DrawList2D::Vertex>(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices, GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    // The factor of one for the source fits textures whose colour is already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList2D::Batch& batch : list.batches) {
        // A batch wholly outside the target, or with an empty rectangle, costs no draw call.
        const Base::Rect clip = Intersection(batch.clip, {{0, 0}, size});
        if (IsEmpty(clip)) continue;
        const Scissor scissor(clip);
        cache.Bind(batch.texture ? batch.texture : white);
        device.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_BLEND);
}

}  // namespace Platform::Gles
