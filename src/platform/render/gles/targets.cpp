/*
 * Sets up the framebuffers that a picture passes through: drawn with several samples a pixel,
 * resolved into a texture, then copied to the window. Resize must give a target its storage before
 * the first Bind for drawing. The binding and viewport are context state, so whichever target was
 * bound last receives what is drawn next.
 */
#include "platform/render/gles/targets.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Platform::Gles {
namespace {

constexpr GLsizei SAMPLES = 4;  // Every OpenGL ES 3.0 driver has them.

void BindFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void CheckComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

// Into the framebuffer that is bound for drawing.
void CopyFrom(GLuint framebuffer, glm::ivec2 size) {
    // Only the read binding changes, and it stays on the source afterwards. A multisampled source
    // is resolved by the blit, which needs equal rectangles on both sides, and an enabled scissor
    // limits what is written.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void AttachSamples(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void BindWindow(glm::ivec2 size) {
    BindFramebuffer(0, size);
}

Scissor::Scissor(const Base::Rect& area) {
    // Both edges are rounded before the size is taken, so rectangles that share an edge still
    // meet: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const glm::ivec2 min = glm::round(area.min);
    const glm::ivec2 max = glm::round(area.max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void TextureTarget::Resize(glm::ivec2 newSize) {
    // The exchange stores the new size and yields the old one, so an unchanged size keeps the
    // storage and its contents.
    if (std::exchange(size, newSize) == newSize) return;
    // Storage from glTexStorage2D is immutable, so a new size needs a new texture, which must then
    // be attached again.
    color = TextureObject();
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    CheckComplete(size);
}

void TextureTarget::Bind() const {
    BindFramebuffer(framebuffer, size);
}

void TextureTarget::CopyToWindow() const {
    BindWindow(size);
    CopyFrom(framebuffer, size);
}

void MultisampleTarget::Resize(glm::ivec2 newSize) {
    if (std::exchange(size, newSize) == newSize) return;
    // Attaching works on the bound framebuffer, so this comes first. Unlike the texture, a
    // renderbuffer can be given new storage in place.
    Bind();
    AttachSamples(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size);
    AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, depthStencil, GL_DEPTH24_STENCIL8, size);
    CheckComplete(size);
}

void MultisampleTarget::Bind() const {
    BindFramebuffer(framebuffer, size);
}

void MultisampleTarget::ResolveInto(const TextureTarget& target) const {
    target.Bind();
    CopyFrom(framebuffer, size);
    // Spares a phone's GPU from writing the samples out to memory.
    constexpr std::array<GLenum, 2> SPENT{GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    // The samples are undefined from here on, even outside a scissor, so the next drawing has to
    // clear its area first.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, SPENT.size(), SPENT.data());
}

}  // namespace Platform::Gles
