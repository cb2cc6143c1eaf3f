#include "platform/render/gles/flat_pass.h"

namespace Platform::Gles {

FlatPass::FlatPass(Device& device, RecipeCache& cache)
    : device(device),
      cache(cache),
      program(device.shaderFolder, {"flat.vert"}, {"flat.frag"}),
      white(std::make_shared<Texture>(Texture{.name = "white",
                                              .paint =
                                                  [] {
                                                      return Bitmap({1, 1}, Bitmap::Pixel(UINT8_MAX));
                                                  },
                                              .mipmaps = false})) {
    using Corner = DrawList2D::Vertex;
    cache.Request(white);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute<Corner>(0, 2, offsetof(Corner, position));
    SetAttribute<Corner>(1, 2, offsetof(Corner, uv));
    SetAttribute<Corner>(2, 4, offsetof(Corner, color));
}

void FlatPass::Draw(const DrawList2D& list, glm::ivec2 size) {
    program.Use();
    program.Set("u_screenSize", glm::vec2(size));
    glBindVertexArray(layout);
    Fill<DrawList2D::Vertex>(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices, GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList2D::Batch& batch : list.batches) {
        const glm::ivec2 min = glm::round(glm::clamp(batch.clip.min, glm::vec2(0), glm::vec2(size)));
        const glm::ivec2 max = glm::round(glm::clamp(batch.clip.max, glm::vec2(min), glm::vec2(size)));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        cache.Bind(batch.texture ? batch.texture : white);
        device.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace Platform::Gles
