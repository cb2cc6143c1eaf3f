#include "platform/render/gles/scene_pass.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>

namespace Platform::Gles {
namespace {

constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 4;

// Without anisotropic filtering a slanted texture is blurred along both axes; finer levels make up for it.
constexpr float MIP_BIAS = -0.3f;
constexpr float MIP_BIAS_WITHOUT_ANISOTROPY = -0.7f;

// Up to this gloss, a highlight is worked out at the vertices only.
constexpr float SATIN_GLOSS = 0.5f;

// An outline is a solid line and a glow. Widths are fractions of the picture's shorter side.
struct OutlineBand {
    float width;
    float opacity;
};
constexpr std::array<OutlineBand, 4> OUTLINE_BANDS{
    {{0.005f, 1}, {0.0075f, 0.45f}, {0.01f, 0.22f}, {OUTLINE_REACH, 0.09f}}};

// Makes that area of the picture fill the whole of clip space.
glm::mat4 ZoomInto(const Base::Rect& area, glm::vec2 size) {
    const glm::vec2 min = area.min / size * 2.0f - 1.0f;
    const glm::vec2 max = area.max / size * 2.0f - 1.0f;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, -1.0f, 1.0f);
}

glm::vec3 Radiance(const DistantLight& light) {
    return ToLinear(light.color) * light.intensity;
}

// The share of a level surface's light, encoded for the display, that is left when the key is hidden.
glm::vec3 Shade(const Atmosphere& air) {
    const auto onLevel = [](const DistantLight& light) {
        return Radiance(light) * std::max(0.0f, glm::normalize(light.from).y);
    };
    const glm::vec3 rest = ToLinear(air.ambient) + onLevel(air.fill);
    const glm::vec3 shade = glm::pow(rest / glm::max(rest + onLevel(air.key), 1e-6f), glm::vec3(1 / GAMMA));
    // Light bounced off the surroundings takes most of the blue out, and keeps shaded wood from turning
    // olive.
    return glm::mix(shade, shade.g * glm::vec3(1.04f, 0.98f, 0.98f), 0.75f);
}

void SetLights(const Program& program, const Atmosphere& air, float gloss) {
    program.Set("u_keyFrom", glm::normalize(air.key.from));
    program.Set("u_keyColor", Radiance(air.key));
    program.Set("u_fillFrom", glm::normalize(air.fill.from));
    program.Set("u_fillColor", Radiance(air.fill));
    program.Set("u_ambient", ToLinear(air.ambient));
    // The glossier the surface, the smaller and brighter its highlight.
    program.Set("u_gloss", gloss);
    program.Set("u_highlight", Radiance(air.key) * (0.75f * gloss * gloss));
    program.Set("u_shininess", 110 * gloss * gloss);
}

}  // namespace

ScenePass::ScenePass(Device& device, const RecipeCache& cache)
    : device(device),
      cache(cache),
      shadowProgram(device.shaderFolder, {"shadow.vert"}, {"shadow.frag"}),
      outlineProgram(device.shaderFolder, {"placement.glsl", "outline.vert"}, {"outline.frag"}) {
    glBindVertexArray(shadowLayout);
    glBindBuffer(GL_ARRAY_BUFFER, shadowPatches);
    SetInstanceAttributes<ShadowPatch>(0);
    // The fullest variant is compiled at once, so that a broken file is found before the game begins.
    ProgramFor({.texture = std::make_shared<Texture>(), .gloss = 1});
}

void ScenePass::Draw(const Shot& shot, const Base::Rect& area) {
    const DrawList3D& list = shot.list;
    const Viewpoint& viewpoint = shot.viewpoint;
    const Frame frame{list.atmosphere, shot.ViewProjection(), glm::inverse(viewpoint.view)[3], shot.size};
    const Batches batches(list, cache, ZoomInto(shot.Padded(area), frame.size) * frame.viewProjection,
                          frame.eye);
    Fill<Instance>(GL_ARRAY_BUFFER, instances, batches.instances, GL_STREAM_DRAW);

    glClearColor(viewpoint.background.r, viewpoint.background.g, viewpoint.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    DrawMeshes(batches.opaque, frame);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawMeshes(batches.decals, frame);
    DrawShadows(list.shadows, frame);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawMeshes(batches.translucent, frame);

    glDisable(GL_DEPTH_TEST);
    for (std::size_t i = 0; i < list.outlines.size(); ++i)
        DrawOutline(batches.outlined[i], list.outlines[i], frame);
    DrawMeshes(batches.sprites, frame);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

const Program& ScenePass::ProgramFor(const Material& material) {
    const bool lit = material.shading == Material::Shading::Lit;
    std::string defines;
    if (material.texture) defines += "#define TEXTURED\n";
    if (lit) defines += "#define LIT\n";
    if (lit && material.gloss > SATIN_GLOSS) defines += "#define GLOSSY\n";
    return meshPrograms
        .try_emplace(defines, device.shaderFolder, Program::Files{"placement.glsl", "mesh.vert"},
                     Program::Files{"mesh.frag"}, defines)
        .first->second;
}

void ScenePass::UseMaterial(const Material& material, const Frame& frame) {
    const Atmosphere& air = frame.atmosphere;
    const bool additive = material.blend == Material::Blend::Additive;
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    if (material.texture) cache.Bind(material.texture);

    const Program& program = ProgramFor(material);
    program.Use();
    program.Set("u_viewProjection", frame.viewProjection);
    program.Set("u_eye", frame.eye);
    program.Set("u_mipBias", device.anisotropy > 1 ? MIP_BIAS : MIP_BIAS_WITHOUT_ANISOTROPY);
    // What adds light is dimmed by the haze, but must not add the haze a second time.
    program.Set("u_hazeColor", additive ? glm::vec3(0) : glm::vec3(air.hazeColor));
    program.Set("u_haze", glm::vec3(air.hazeStart, 1 / std::max(air.hazeEnd - air.hazeStart, 1e-3f),
                                    material.hazy ? air.hazeAmount : 0));
    if (material.shading == Material::Shading::Lit) SetLights(program, air, material.gloss);
}

void ScenePass::DrawMeshes(std::span<const Batch> batches, const Frame& frame) {
    for (const Batch& batch : batches) {
        UseMaterial(batch.item->material, frame);
        DrawGeometry(batch);
    }
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawShadows(std::span<const ShadowPatch> patches, const Frame& frame) {
    if (patches.empty()) return;
    shadowProgram.Use();
    shadowProgram.Set("u_viewProjection", frame.viewProjection);
    shadowProgram.Set("u_shade", Shade(frame.atmosphere));
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glBindVertexArray(shadowLayout);
    Fill(GL_ARRAY_BUFFER, shadowPatches, patches, GL_STREAM_DRAW);
    device.DrawStrips(4, patches.size());
}

// The silhouette is stencilled unseen, and then drawn ever more swollen, each band only where none has been.
void ScenePass::DrawOutline(std::span<const Batch> batches, Base::Color color, const Frame& frame) {
    const auto drawBand = [&](OutlineBand band) {
        outlineProgram.Set("u_width", band.width * std::min(frame.size.x, frame.size.y));
        outlineProgram.Set("u_color", glm::vec4(glm::vec3(color), 1) * color.a * band.opacity);
        for (const Batch& batch : batches) DrawGeometry(batch);
    };

    outlineProgram.Use();
    outlineProgram.Set("u_viewProjection", frame.viewProjection);
    outlineProgram.Set("u_screenSize", frame.size);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawBand({.width = 0, .opacity = 0});
    std::ranges::for_each(OUTLINE_BANDS, drawBand);
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawGeometry(const Batch& batch) {
    const GpuMesh& mesh = cache.Get(batch.item->mesh);
    glBindVertexArray(mesh.layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    SetInstanceAttributes<Instance>(FIRST_INSTANCE_ATTRIBUTE, batch.firstInstance);
    device.DrawTriangles(0, mesh.indexCount, batch.instanceCount);
}

}  // namespace Platform::Gles
