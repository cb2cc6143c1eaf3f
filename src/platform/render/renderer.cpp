/*
 * Turns the scene and the interface into a finished frame, redrawing only the part of the scene
 * that changed. Each shot first requests its recipes, then UpdatePicture waits for them, draws the
 * changed area with multisampling and resolves it into a texture that is kept between frames.
 * DrawFrame puts that texture in the window, sharp, blurred or both, and lays the interface on
 * top; Capture reads it back instead. Both share lastShot, which must describe what the texture
 * holds.
 */
#include "platform/render/renderer.h"

#include "base/rects.h"

#include <algorithm>
#include <optional>

#include "platform/render/camera.h"
#include "platform/render/capture.h"
#include "platform/render/draw_list_2d.h"
#include "platform/render/draw_list_3d.h"
#include "platform/render/gles/blur_pass.h"
#include "platform/render/gles/flat_pass.h"
#include "platform/render/gles/scene_pass.h"
#include "platform/scene/runtime.h"

namespace Platform {
namespace {

// From the framebuffer that is bound.
Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL's first row is the bottom one, so rows are swapped end for end. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    return bitmap;
}

}  // namespace

class Renderer::Passes {
public:
    explicit Passes(const std::filesystem::path& shaderFolder) : device(shaderFolder) {}

    FrameStats DrawFrame(const SceneObject& root, const Viewpoint& viewpoint, const DrawList2D& overlay,
                         glm::ivec2 size) {
        device.stats = {};
        Gles::Shot shot{DrawList3D(root), viewpoint, size};
        // Done even for a hidden scene, so that its recipes are under way before it is shown.
        Request(shot.list);
        if (overlay.sceneHidden) {
            Gles::BindWindow(size);
            glClear(GL_COLOR_BUFFER_BIT);
        } else {
            UpdatePicture(std::move(shot));
            // A blur of 0 needs only the copy and a blur of 1 only the blur pass; at 0.3 the blur
            // is drawn over the copy.
            if (overlay.sceneBlur < 1) picture.CopyToWindow();
            if (overlay.sceneBlur > 0) blurPass.Draw(picture, overlay.sceneBlur);
        }
        flatPass.Draw(overlay, size);

        // Counted last, because the flat pass uses the same cache.
        device.stats.residentRecipes = cache.Size();
        return device.stats;
    }

    Bitmap Capture(const SceneObject& root, const Viewpoint& viewpoint, glm::ivec2 size) {
        Gles::Shot shot{DrawList3D(root), viewpoint, size};
        Request(shot.list);
        UpdatePicture(std::move(shot));
        // Resolving leaves the samples bound for reading, and an unchanged picture binds nothing,
        // so the texture has to be bound before its pixels are read.
        picture.Bind();
        return ReadPixels(size);
    }

private:
    void Request(const DrawList3D& list) {
        for (const auto* items : {&list.meshes, &list.sprites}) {
            for (const DrawList3D::Item& item : *items) {
                cache.Request(item.mesh, sceneJobs);
                cache.Request(item.material.texture, sceneJobs);
            }
        }
        // What is new is drawn whole, and letting go of the last shot lets the old make room for it.
        if (!sceneJobs.IsEmpty()) lastShot.reset();
        cache.DropOrphans();
    }

    // Most of a board stands still most of the time, and there the last picture serves again.
    void UpdatePicture(Gles::Shot shot) {
        // ChangedArea looks up mesh boxes in the cache, so the uploads come first. If a recipe
        // threw, Request has already reset lastShot, and the next picture is drawn whole.
        sceneJobs.Finish();
        const Base::Rect area = lastShot ? ChangedArea(*lastShot, shot, cache) : shot.Whole();
        if (!IsEmpty(area)) {
            // A resize loses the old contents, but a new size also makes the area the whole
            // picture, so nothing lost is relied on.
            samples.Resize(shot.size);
            picture.Resize(shot.size);
            samples.Bind();
            // Lives until the end of this block, so it confines both the clearing in Draw and the
            // copy in ResolveInto, and the rest of the picture is kept.
            const Gles::Scissor scissor(area);
            scenePass.Draw(shot, area);
            samples.ResolveInto(picture);
        }
        lastShot = std::move(shot);
    }

    Base::WorkerPool workers;  // Outlives all that gives it work.
    Gles::Device device;
    Gles::RecipeCache cache{device};
    Gles::Jobs sceneJobs{workers};
    Gles::ScenePass scenePass{device, cache};
    Gles::BlurPass blurPass{device};
    Gles::FlatPass flatPass{device, cache, workers};
    Gles::MultisampleTarget samples;
    Gles::TextureTarget picture;
    std::optional<Gles::Shot> lastShot;  // What `picture` shows.
};

Renderer::Renderer(Runtime& runtime)
    : runtime(runtime), passes(std::make_unique<Passes>(runtime.application.assetFolder / "shaders")) {
    // The callback holds a bare pointer to this renderer, which is why the destructor takes it
    // back.
    runtime.Shared<SceneCapture>().take = [this](const Viewpoint& viewpoint, glm::ivec2 size) {
        return passes->Capture(this->runtime.scene.Root(), viewpoint, size);
    };
}

Renderer::~Renderer() {
    runtime.Shared<SceneCapture>().take = nullptr;
}

FrameStats Renderer::Draw(const DrawList2D& overlay) {
    // Without a main camera the frame is still drawn, with a default viewpoint.
    Viewpoint viewpoint;
    if (const Camera* camera = Camera::Main()) {
        viewpoint = {camera->View(), camera->Projection(camera->Aspect()), camera->background};
    }
    return passes->DrawFrame(runtime.scene.Root(), viewpoint, overlay, runtime.screen.size);
}

Bitmap Renderer::ReadScreen() const {
    Gles::BindWindow(runtime.screen.size);
    return ReadPixels(runtime.screen.size);
}

void Renderer::Finish() const {
    glFinish();
}

}  // namespace Platform
