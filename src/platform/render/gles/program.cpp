/*
 * Builds a shader program: each stage's files are joined into one source, compiled and attached,
 * and then the two stages are linked. A failure to compile or link throws an AssetError with the
 * first line of the driver's log. Uniforms are looked up by name at each Set and go to the program
 * in use, so Use has to come first.
 */
#include "platform/render/gles/program.h"

#include <array>
#include <string>

#include "platform/storage/assets.h"

namespace Platform::Gles {
namespace {

// GLSL demands the version before anything else, so defines and files can only follow it.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";

std::string FirstComplaint(GLuint name, decltype(glGetShaderInfoLog) getLog) {
    // Filled with zeros, so the text is terminated even if the driver writes nothing. Longer logs
    // are cut to fit.
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

}  // namespace

// Delegating makes the destructor run if this throws.
Program::Program(const std::filesystem::path& folder, Files vertex, Files fragment, std::string_view defines)
    : Program() {
    Attach(GL_VERTEX_SHADER, folder, vertex, defines);
    Attach(GL_FRAGMENT_SHADER, folder, fragment, defines);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A link error belongs to no single file, so the last fragment file stands for the program.
    if (!linked) throw AssetError(folder / *std::rbegin(fragment), FirstComplaint(name, glGetProgramInfoLog));
}

void Program::Attach(GLenum stage, const std::filesystem::path& folder, Files files,
                     std::string_view defines) const {
    std::string source = std::string(PREAMBLE).append(defines);
    // Restarts the count of lines for each file, so that the driver's complaints give lines of
    // that file and not of the joined source. The directive must begin a line, so `defines`, when
    // given, and each file but the last have to end in a line break.
    for (const std::string_view file : files) source += "#line 1\n" + ReadAsset(folder / file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // It now lives as long as the program.

    GLint compiled = GL_FALSE;
    // An attached shader is only marked for deletion, so its status and log can still be read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw AssetError(folder / *std::rbegin(files), FirstComplaint(shader, glGetShaderInfoLog));
}

void Program::Set(const char* uniform, float value) const {
    // A name that the program lacks gives location -1, which OpenGL silently skips.
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Platform::Gles
