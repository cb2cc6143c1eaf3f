// Owners of OpenGL's objects.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <utility>

namespace Platform::Gles {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

// Binds the buffer and replaces its contents.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

// OpenGL takes offsets into a buffer in the guise of pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Feeds an attribute with `floats` numbers from each T of the bound array buffer.
template <class T>
void SetAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(T), BufferOffset(offset));
}

// Feeds the attributes from `location` on with the four-float vectors that make up a T, one T an instance.
template <class T>
void SetInstanceAttributes(GLuint location, std::size_t firstInstance = 0) {
    constexpr std::size_t VECTOR = 4 * sizeof(float);
    static_assert(sizeof(T) % VECTOR == 0);
    for (std::size_t offset = 0; offset < sizeof(T); offset += VECTOR, ++location) {
        SetAttribute<T>(location, 4, firstInstance * sizeof(T) + offset);
        glVertexAttribDivisor(location, 1);
    }
}

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace Platform::Gles
