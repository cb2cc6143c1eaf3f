// Draws a run's scene and interface with OpenGL ES 3.0. The context must be current for its whole life.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/render/texture.h"

namespace Platform {

class Runtime;
struct DrawList2D;

struct FrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t residentRecipes = 0;  // The meshes and textures of which the GPU holds a copy.
};

class Renderer {
public:
    // Throws AssetError for a shader that is missing or does not compile.
    explicit Renderer(Runtime& runtime);
    ~Renderer();

    // Fills the window with the main camera's view and lays `overlay` over it. Recipes that are new run
    // first, side by side on the renderer's pool of workers, one for each core; what they throw comes out of
    // here. While the overlay hides the scene, the scene's
    // are started but not waited for.
    FrameStats Draw(const DrawList2D& overlay);

    // What the last Draw left in the window, until that is presented.
    Bitmap ReadScreen() const;
    // Waits until the GPU has done all that it was given.
    void Finish() const;

private:
    class Passes;

    Runtime& runtime;
    std::unique_ptr<Passes> passes;
};

}  // namespace Platform
