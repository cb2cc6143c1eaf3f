/*
 * Shrinks the picture to a thumbnail, smears it there across and then down, and blends the result
 * over the window. The two thumbnails take turns as source and target, since a texture cannot be
 * read while it is drawn into. The last smear ends in the first one, which the window is then
 * painted from.
 */
#include "platform/render/gles/blur_pass.h"

#include <algorithm>

namespace Platform::Gles {
namespace {

constexpr int THUMBNAIL_SIDE = 180;  // The shorter one.

}  // namespace

BlurPass::BlurPass(Device& device)
    : device(device),
      blur(device.shaderFolder, {"screen.vert"}, {"blur.frag"}),
      copy(device.shaderFolder, {"screen.vert"}, {"copy.frag"}) {}

void BlurPass::Draw(const TextureTarget& picture, float amount) {
    const glm::ivec2 full = picture.Size();
    // Multiplies before dividing, to stay exact in integers: 1920 by 1080 becomes 320 by 180. A
    // picture already smaller than that keeps its size.
    const glm::ivec2 small = glm::min(full, full * THUMBNAIL_SIDE / std::min(full.x, full.y));
    for (TextureTarget& thumbnail : thumbnails) thumbnail.Resize(small);
    const glm::vec2 texel = 1.0f / glm::vec2(small);

    glBindVertexArray(noAttributes);
    blur.Use();
    // The first, short smear gathers the pixels that shrinking would skip, which would otherwise sparkle.
    Smear(picture, thumbnails[0], texel / 4.0f);
    Smear(thumbnails[0], thumbnails[1], {texel.x, 0});
    Smear(thumbnails[1], thumbnails[0], {0, texel.y});

    BindWindow(full);
    copy.Use();
    copy.Set("u_opacity", Base::Clamp01(amount));
    thumbnails[0].BindTexture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    device.DrawStrips(3);
    glDisable(GL_BLEND);
}

void BlurPass::Smear(const TextureTarget& from, const TextureTarget& to, glm::vec2 step) {
    to.Bind();
    from.BindTexture();
    blur.Set("u_step", step);
    device.DrawStrips(3);
}

}  // namespace Platform::Gles
