// Places to draw into. Binding one also sets the viewport; resizing one loses what it holds.
#pragma once

#include "base/maths.h"
#include "platform/render/gles/objects.h"

namespace Platform::Gles {

void BindWindow(glm::ivec2 size);

// Keeps drawing, clearing and copying within a rectangle of pixels for as long as it lives.
class Scissor {
public:
    explicit Scissor(const Base::Rect& area);
    Scissor(const Scissor&) = delete;
    Scissor& operator=(const Scissor&) = delete;
    ~Scissor() { glDisable(GL_SCISSOR_TEST); }
};

// Colour only, and readable by a shader.
class TextureTarget {
public:
    void Resize(glm::ivec2 newSize);
    glm::ivec2 Size() const { return size; }

    void Bind() const;
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, color); }
    // Leaves the window bound.
    void CopyToWindow() const;

private:
    Framebuffer framebuffer;
    TextureObject color;
    glm::ivec2 size{0};
};

// Colour, depth and stencil, with several samples a pixel for smooth edges.
class MultisampleTarget {
public:
    void Resize(glm::ivec2 newSize);
    void Bind() const;
    // `target` must be of the same size.
    void ResolveInto(const TextureTarget& target) const;

private:
    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depthStencil;
    glm::ivec2 size{0};
};

}  // namespace Platform::Gles
