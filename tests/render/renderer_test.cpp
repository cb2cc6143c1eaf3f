/*
 * Builds small scenes, draws them and compares chosen pixels or frame statistics with values
 * worked out by hand. Meshes and textures are handed over as recipes, functions that the renderer
 * runs when it needs their data. The fixture's camera maps world x and z straight to pixels. Seen
 * and Pixel read the frame kept by the last Draw, so a change to the scene reaches them only after
 * another Draw.
 */
#include <SDL_image.h>

#include <atomic>
#include <future>
#include <set>
#include <stdexcept>

#include "content/modelling/shape.h"
#include "platform/render/capture.h"
#include "platform/render/highlight.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shadow.h"
#include "platform/render/sprite_renderer.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Platform;
using Base::Rgb;

Material Flat(std::uint32_t hex, float alpha = 1, Material::Blend blend = Material::Blend::Opaque) {
    return {.shading = Material::Shading::Baked, .blend = blend, .color = Rgb(hex, alpha)};
}

// The recipe holds its own copy of the shape, since it may run after the caller's temporary is
// gone.
MeshRef Recipe(const MeshData& shape) {
    return std::make_shared<Mesh>(Mesh{"shape", [shape] { return shape; }});
}

// Red, green, blue and clear quarters, in reading order.
TextureRef Quarters() {
    const auto paint = [] {
        constexpr std::array<Bitmap::Pixel, 4> COLORS{
            {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}}};
        Bitmap bitmap({16, 16});
        // The first term picks the upper or lower pair of colours, the second the left or right
        // one: i = 200 is row 12, column 8, which gives 2 + 1 = 3, the clear quarter.
        for (int i = 0; i < 16 * 16; ++i) bitmap.pixels[i] = COLORS[i / 128 * 2 + i % 16 / 8];
        return bitmap;
    };
    return std::make_shared<Texture>(Texture{"quarters", paint});
}

// The camera looks straight down on eight units each way, sixteen pixels to the unit, with +z at the top.
class RendererTest : public RenderTest {
protected:
    RendererTest() : RenderTest({128, 128}) {
        camera.orthographic = true;
        camera.orthographicSize = 4;
        camera.Object().local = {.position = {0, 10, 0}, .rotation = Base::FromEuler({90, 0, 0})};
    }

    SceneObject& Add(const MeshRef& mesh, const Material& material, glm::vec3 at = glm::vec3(0)) {
        SceneObject& object = Root().AddChild();
        object.local.position = at;
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material = std::make_shared<Material>(material);
        return object;
    }

    MeshRef tile = Recipe(Content::Plane({2, 2}));
};

TEST_F(RendererTest, LayersMeshesByDepthAndBlend) {
    camera.background = Rgb(0x102030);
    // Added from the highest down, so merely keeping the order of adding would fail. Where blue
    // covers green, half of each gives 0x008080; the additive tile raises the background's red
    // from 0x10 to 0x50.
    Add(tile, Flat(0x0000FF, 0.5f, Material::Blend::Alpha), {1, 3, 1});
    Add(tile, Flat(0x00FF00), {0, 1, 0});
    Add(tile, Flat(0xFF0000), {-1, 0, -1});
    Add(tile, Flat(0x400000, 1, Material::Blend::Additive), {-3, 0, 3});
    Add(tile, Flat(0xFFFFFF), {3, 0, -3}).local.rotation = Base::FromEuler({180, 0, 0});
    Add(tile, Flat(0xFFFFFF), {3, 0, 3}).SetActive(false);
    Draw();

    EXPECT_THAT(Seen({-1.5f, 0, -1.5f}), IsColor(0xFF0000));
    EXPECT_THAT(Seen({-0.5f, 0, -0.5f}), IsColor(0x00FF00));
    EXPECT_THAT(Seen({0.5f, 0, 0.5f}), IsColor(0x008080));
    EXPECT_THAT(Seen({-3, 0, 3}), IsColor(0x502030));
    EXPECT_THAT(Seen({3, 0, -3}), IsColor(0x102030)) << "a back face";
    EXPECT_THAT(Seen({3, 0, 3}), IsColor(0x102030)) << "an inactive object";
}

TEST_F(RendererTest, SumsLightInLinearTermsAndFadesIntoTheHaze) {
    auto& lighting = Root().Add<Lighting>();
    // Two lights of 0.25 add up to 0.5. A display gamma of about 2.2 turns that into 0.73 of full
    // brightness, 186 or 0xBA, where halving the byte would give 0x80.
    lighting.key = lighting.fill = {{0, 1, 0}, Base::WHITE, 0.25f};
    lighting.ambient = Base::BLACK;
    Add(tile, {});
    Draw();
    EXPECT_THAT(Seen({}), IsColor(0xBABABA)) << "half the light is much more than half the byte";

    lighting.hazeColor = Rgb(0x0000FF);
    lighting.hazeEnd = 5;
    lighting.hazeAmount = 1;
    Draw();
    EXPECT_THAT(Seen({}), IsColor(0x0000FF));
}

TEST_F(RendererTest, SmoothsEdges) {
    Add(tile, Flat(0xFFFFFF)).local.rotation = Base::FromEuler({0, 10, 0});
    Draw();
    std::set<int> greys;
    for (const Bitmap::Pixel& pixel : frame.pixels) greys.insert(pixel.r);
    EXPECT_GE(greys.size(), 5u);
}

TEST_F(RendererTest, AShadowFallsAwayFromTheLightAndFollowsAHop) {
    // The light comes from the left at 45 degrees, so a shadow shifts right by as much as its
    // caster rises: the hop of 1.5 brings it over x = 2.3. The catcher ends at 2.5 although the
    // white floor runs on to 4, so 2.6 stays bright.
    Root().Add<Lighting>().key.from = {-1, 1, 0};
    Add(Recipe(Content::Plane({8, 8})), Flat(0xFFFFFF)).Add<ShadowCatcher>().halfSize = {2.5f, 4};
    SceneObject& block = Root().AddChild();
    block.Add<ShadowCaster>();
    Draw();
    EXPECT_LT(Seen({1, 0, 0}).g, 200);
    EXPECT_THAT(Seen({-1.2f, 0, 0}), IsColor(0xFFFFFF));
    EXPECT_THAT(Seen({2.3f, 0, 0}), IsColor(0xFFFFFF));

    block.local.position.y = 1.5f;
    Draw();
    EXPECT_LT(Seen({2.3f, 0, 0}).g, 220);
    EXPECT_THAT(Seen({2.6f, 0, 0}), IsColor(0xFFFFFF)) << "past the catcher's edge";
}

TEST_F(RendererTest, AHighlightOutlinesAndFlashesOnlyItsOwnMeshes) {
    // Both balls share a mesh and have equal materials, so a highlight that leaked through either
    // would show on the right one.
    const MeshRef ball = Recipe(Content::Sphere(1, 32));
    auto& highlight = Add(ball, Flat(0x0000FF), {-2, 0, 0}).Add<Highlight>();
    Add(ball, Flat(0x0000FF), {2, 0, 0});
    highlight.outlineColor = Rgb(0x00FF00);
    highlight.highlighted = true;
    Draw();
    EXPECT_GT(Seen({-0.97f, 0, 0}).g, 128);
    EXPECT_EQ(Seen({3.03f, 0, 0}).g, 0);
    EXPECT_THAT(Seen({-2, 0, 0}), IsColor(0x0000FF));

    highlight.highlighted = false;
    highlight.HitFlash(Rgb(0xFF0000), 1, 0.5f);
    Draw();
    EXPECT_EQ(Seen({-0.97f, 0, 0}).g, 0);
    EXPECT_THAT(Seen({-2, 0, 0}), IsColor(0x800080));
    EXPECT_THAT(Seen({2, 0, 0}), IsColor(0x0000FF));
}

TEST_F(RendererTest, SpritesStandUprightFlipAndKeepTheirOrder) {
    // Now the view runs along +z. Both sprites lie at the same depth, so the sorting order has to
    // decide, and the flip brings the lower one's green quarter to the bottom right.
    camera.Object().local = {.position = {0, 0, -10}};
    auto& top = Root().AddChild().Add<SpriteRenderer>();
    auto& bottom = Root().AddChild().Add<SpriteRenderer>();
    top.texture = bottom.texture = Quarters();
    top.size = bottom.size = {4, 4};
    top.sortingOrder = 1;
    bottom.flipY = true;
    Draw();
    EXPECT_THAT(Seen({-1, 1, 0}), IsColor(0xFF0000));
    EXPECT_THAT(Seen({-1, -1, 0}), IsColor(0x0000FF));
    EXPECT_THAT(Seen({1, -1, 0}), IsColor(0x00FF00)) << "the lower one, through the clear quarter";
}

TEST_F(RendererTest, TheOverlayIsClippedAndStaysSharpOverABlurredScene) {
    Add(tile, Flat(0xFFFFFF));
    const Base::Color red = Rgb(0xFF0000, 0.5f);
    DrawList2D overlay{.vertices = {{{0, 0}, {}, red}, {{99, 0}, {}, red}, {{0, 99}, {}, red}},
                       .indices = {0, 1, 2},
                       .batches = {{.clip = {{10, 10}, {20, 20}}, .indexCount = 3}}};
    for (const float blur : {0.0f, 1.0f}) {
        overlay.sceneBlur = blur;
        Draw(overlay);
        EXPECT_THAT(Pixel({19, 10}), IsColor(0x800000));
        EXPECT_THAT(Pixel({20, 10}), IsColor(0x000000));
        EXPECT_THAT(Seen({}), IsColor(0xFFFFFF));
        // The tile's edge falls on pixel 80, and x = 1.04 lies within that pixel, the first one
        // outside, so it is lit only if the blur spreads the white.
        EXPECT_EQ(Seen({1.04f, 0, 0}).g > 0, blur > 0);
    }
}

TEST_F(RendererTest, DrawsLookalikesInOneCallAndAStillSceneNotAtAll) {
    // Each tile has a material object of its own, so the single call shows that merging goes by
    // equal values.
    for (const float x : {-2.0f, 0.0f, 2.0f, 50.0f}) Add(tile, Flat(0xFFFFFF), {x, 0, 0});
    EXPECT_EQ(Draw().drawCalls, 1);
    EXPECT_EQ(Draw().drawCalls, 0);
    EXPECT_THAT(Seen({2, 0, 0}), IsColor(0xFFFFFF));

    camera.orthographicSize = 5;
    EXPECT_EQ(Draw().triangles, 6u) << "the one out of view is left out";
}

TEST_F(RendererTest, RunsARecipeOnceForEachRevisionAndFreesItsCopy) {
    const std::size_t residentAtFirst = Draw().residentRecipes;
    std::atomic<int> paintings = 0;
    // Each run paints 100 more red, so the colour tells how often the recipe ran: 0x64 is one run,
    // 0xC8 two.
    auto texture = std::make_shared<Texture>(
        Texture{"counter", [&] {
                    return Bitmap({1, 1}, Bitmap::Pixel(100 * ++paintings, 0, 0, 255));
                }});
    // Exchanging tile for null gives up the fixture's reference, so that destroying the object can
    // let the mesh go too.
    SceneObject& object =
        Add(std::exchange(tile, nullptr), {.shading = Material::Shading::Baked, .texture = texture});
    Draw();
    EXPECT_EQ(Draw().residentRecipes, residentAtFirst + 2);
    EXPECT_THAT(Seen({}), IsColor(0x640000));

    ++texture->revision;
    Draw();
    EXPECT_THAT(Seen({}), IsColor(0xC80000));

    texture.reset();
    object.Destroy();
    Step();
    Draw();
    EXPECT_EQ(Draw().residentRecipes, residentAtFirst);
}

TEST_F(RendererTest, ARecipeThatFailsLeavesOnlyItsOwnCopyMissing) {
    const auto broken = []() -> MeshData { throw std::runtime_error("a broken recipe"); };
    Add(std::make_shared<Mesh>(Mesh{"broken", broken}), Flat(0xFF0000), {-2, 0, 0});
    Add(tile, Flat(0xFFFFFF), {2, 0, 0});
    EXPECT_THROW(Draw(), std::runtime_error);
    // Must not throw again: the failure is reported once, and later frames go on without that
    // mesh.
    Draw();
    EXPECT_THAT(Seen({2, 0, 0}), IsColor(0xFFFFFF));
    EXPECT_THAT(Seen({-2, 0, 0}), IsColor(0x000000));
}

TEST_F(RendererTest, FramesGoOnWhileAHiddenSceneIsBuilt) {
    std::promise<void> curtainSeen;
    // The recipe blocks until the hidden frame has been drawn, so that frame must not wait for it.
    // If it did, the wait would time out after 30 seconds and yield an empty shape, which fails
    // the last check instead of hanging.
    const auto slowTile = [wait = curtainSeen.get_future().share()]() -> MeshData {
        const bool seen = wait.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        return seen ? Content::Plane({2, 2}) : Content::Shape();
    };
    Add(std::make_shared<Mesh>(Mesh{"slow", slowTile}), Flat(0xFFFFFF));
    Draw({.sceneHidden = true});
    curtainSeen.set_value();
    Draw();
    EXPECT_THAT(Seen({}), IsColor(0xFFFFFF));
}

TEST_F(RendererTest, RendersEachSideOfACubeMapAndSavesIt) {
    constexpr std::array<glm::vec3, 6> SIDES{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    constexpr std::array<std::uint32_t, 6> COLORS{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
    const MeshRef box = Recipe(Content::Box(glm::vec3(1)));
    for (std::size_t i = 0; i < SIDES.size(); ++i)
        Add(box, Flat(COLORS[i]), camera.EyePosition() + SIDES[i] * 3.0f);

    // An odd size gives each side a true middle pixel, 8, so the check does not depend on how a
    // face is turned.
    Cubemap cubemap{.size = 17};
    ASSERT_TRUE(RenderToCubemap(camera, cubemap));
    for (std::size_t i = 0; i < SIDES.size(); ++i)
        EXPECT_THAT(glm::ivec3(cubemap.faces[i].At(8, 8)), IsColor(COLORS[i]));

    const std::filesystem::path file = dataFolder.Path() / "face.png";
    SavePng(cubemap.faces[3], file);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(file.c_str()),
                                                                        SDL_FreeSurface);
    ASSERT_TRUE(read && read->format->format == SDL_PIXELFORMAT_RGB24);
    // Rows are stepped by pitch, since a row of 17 * 3 = 51 bytes may be padded.
    const auto* middle = static_cast<const Uint8*>(read->pixels) + 8 * read->pitch + 8 * 3;
    EXPECT_THAT(glm::ivec3(middle[0], middle[1], middle[2]), IsColor(COLORS[3]));
}

}  // namespace
}  // namespace Testing
