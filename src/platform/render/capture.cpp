/*
 * Turns views of the scene into cubemaps, and pictures into image files. A cubemap comes from
 * calling the shared `take` function once for each of six directions, all from the camera's
 * position. Both savers hand their encoder to one routine, which encodes into memory and writes
 * the file only once that has succeeded.
 */
#include "platform/render/capture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <stdexcept>

#include "base/files.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace Platform {
namespace {

struct CubeFace {
    glm::vec3 forward;
    glm::vec3 up;
};

// In the order of Cubemap::faces. The two vertical faces need an up vector along z, since lookAt
// breaks down when up is parallel to forward.
constexpr std::array<CubeFace, 6> CUBE_FACES{{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, -1}},
    {{0, -1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
}};

// An SDL stream that appends to `bytes`.
SDL_RWops StreamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes; anything less than `count`
        // would count as a failed write.
        return count;
    };
    return stream;
}

void Save(const Bitmap& bitmap, const std::filesystem::path& file, int (*encode)(SDL_Surface*, SDL_RWops*)) {
    std::vector<glm::u8vec3> rgb(bitmap.pixels.begin(), bitmap.pixels.end());
    // The surface borrows the pixels of `rgb` without copying them, so `rgb` is declared first and
    // thereby outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), bitmap.size.x, bitmap.size.y, 24, bitmap.size.x * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops stream = StreamInto(bytes);
    if (rgb.empty() || !surface || encode(surface.get(), &stream) != 0) {
        throw std::runtime_error(
            fmt::format("{}: {}", file.string(), rgb.empty() ? "the picture is empty" : SDL_GetError()));
    }
    Base::WriteFileAtomically(file, bytes);
}

}  // namespace

bool RenderToCubemap(const Camera& camera, Cubemap& cubemap) {
    const auto& take = Runtime::Current().Shared<SceneCapture>().take;
    if (!take) return false;

    const glm::vec3 eye = camera.EyePosition();
    // A quarter turn at an aspect of 1 makes the six views meet edge to edge, with neither gap nor
    // overlap.
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::half_pi<float>(), 1.0f, camera.nearClip, camera.farClip);
    for (std::size_t i = 0; i < CUBE_FACES.size(); ++i) {
        const glm::mat4 view = glm::lookAtLH(eye, eye + CUBE_FACES[i].forward, CUBE_FACES[i].up);
        cubemap.faces[i] = take({view, projection, camera.background}, glm::ivec2(cubemap.size));
    }
    return true;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Save(bitmap, file, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

void SaveJpeg(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int QUALITY = 88;
    Save(bitmap, file,
         [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, QUALITY); });
}

}  // namespace Platform
