#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "base/maths.h"
#include "platform/render/gles/objects.h"

namespace Platform::Gles {

// A vertex and a fragment shader from the shaders' folder, linked.
class Program {
public:
    // A stage's files are joined in order, after the version line and `defines`.
    using Files = std::initializer_list<std::string_view>;

    // Throws AssetError.
    Program(const std::filesystem::path& folder, Files vertex, Files fragment, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    // For the program in use. A uniform that it does not have is ignored.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    Program() = default;

    void Attach(GLenum stage, const std::filesystem::path& folder, Files files,
                std::string_view defines) const;

    GLuint name = glCreateProgram();
};

}  // namespace Platform::Gles
