/*
 * Sets up the OpenGL state that the passes build on, and issues their draw calls while counting
 * them. The constructor queries the driver, so a context must be current by then.
 */
#include "platform/render/gles/device.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace Platform::Gles {
namespace {

constexpr float MOST_ANISOTROPY = 8;

// The driver returns null when it has no answer, which counts as no mention.
bool Mentions(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

Device::Device(std::filesystem::path shaderFolder) : shaderFolder(std::move(shaderFolder)) {
    // The software rasteriser offers anisotropic filtering too, at several times the cost of a whole frame.
    if (Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic") && !Mentions(GL_RENDERER, "llvmpipe")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
        anisotropy = std::min(anisotropy, MOST_ANISOTROPY);
    }
    glFrontFace(GL_CW);  // The world is left-handed.
    glDepthFunc(GL_LEQUAL);
    // Pulls polygons towards the viewer, but only while GL_POLYGON_OFFSET_FILL is enabled.
    glPolygonOffset(-1, -2);
    // OpenGL starts with dithering enabled, unlike its other capabilities.
    glDisable(GL_DITHER);
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(GLuint)), static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    // 36 indices drawn 10 times make 12 * 10 = 120 triangles.
    stats.triangles += indexCount / 3 * instances;
}

void Device::DrawStrips(int corners, std::size_t instances) {
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, corners, static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    // A strip's first triangle takes three corners and each further one adds a triangle, so 4
    // corners make 2.
    stats.triangles += (corners - 2) * instances;
}

glm::vec3 ToLinear(Base::Color color) {
    // Negative channels are raised to 0 first, because a power of a negative number is undefined
    // here.
    return glm::pow(glm::max(glm::vec3(color), 0.0f), glm::vec3(GAMMA));
}

}  // namespace Platform::Gles
