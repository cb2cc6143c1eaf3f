/*
 * Checks the mesh builders, the ray tracer and the light baker against values that can be worked
 * out by hand or by brute force. Volume and Corner read a mesh through its index list, three
 * indices to a triangle, and serve both the solids and the ray test. The baking tests share
 * BakedFloor, which bakes one small scene under the given lights and is then read at single
 * points.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <utility>

#include "base/random.h"
#include "content/modelling/light_baker.h"
#include "content/modelling/painting.h"
#include "content/modelling/sheet.h"

namespace Content {
namespace {

glm::vec3 Corner(const Shape& shape, std::size_t index) {
    return shape.vertices[shape.indices[index]].position;
}

// Signed: negative for a shape that faces inwards.
float Volume(const Shape& shape) {
    // Adds up the tetrahedra that the triangles form with the origin, each a sixth of its triple
    // product. On a closed mesh the parts outside the solid cancel, so the position of the origin
    // does not matter; on an open one it does.
    float sum = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3)
        sum += glm::dot(Corner(shape, i), glm::cross(Corner(shape, i + 1), Corner(shape, i + 2)));
    return sum / 6;
}

TEST(Shape, SolidsHaveTheirVolumeAndFaceTheWayOfTheirNormals) {
    constexpr float PI = glm::pi<float>();
    // The mirrored box is 1 * 2 * 3 * 2 = 12, and positive only if mirroring also reverses the
    // winding. The tube's wall alone gives 2 PI of the 3 PI that it encloses, since discs at z =
    // -1 and z = 2 would add PI * (1 + 2) / 3.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box along x", Box({3, 1, 2}, 0, 4), 6},
        {"box along y", Box({1, 3, 2}), 6},
        {"bevelled box along z", Box({1, 2, 3}, 0.02f), 6},
        {"mirrored and turned box", Box({1, 2, 3}).Scale({-2, 1, 1}).Turn({20, 30, 40}), 12},
        {"sphere", Sphere(1, 64), 4 * PI / 3},
        {"cone", Lathe({{0, 0}, {1, 0}, {1, 0}, {0, 3}}, 64), PI},
        {"pyramid", Moulding({0, 0}, {{1, 0}, {0, 3}}), 4},
        {"open tube", Tube({{0, 0, -1}, {0, 0, 0}, {0, 0, 2}}, {1, 1}, 64), 2 * PI},  // A third is the ends'.
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // One percent leaves room for the facets: a 64-sided ring has about 0.16% less area than
        // its circle.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f);
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            const glm::vec3 facing =
                glm::cross(Corner(shape, i + 1) - Corner(shape, i), Corner(shape, i + 2) - Corner(shape, i));
            glm::vec3 normals(0);
            for (int k = 0; k < 3; ++k) normals += shape.vertices[shape.indices[i + k]].normal;
            // A single flipped triangle could hide in the total volume, so each one is tested. The
            // strict comparison also fails a triangle without area.
            ASSERT_GT(glm::dot(facing, normals), 0);
        }
    }
}

TEST(RayTracer, FindsTheNearestOfManySpheres) {
    constexpr float RADIUS = 0.3f;
    Base::Random random(1);
    const auto point = [&] {
        return glm::vec3{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)};
    };
    std::vector<glm::vec3> centres(200);
    Shape spheres;
    // The assignment inside the call keeps each centre for the checks below while its sphere is
    // being placed.
    for (glm::vec3& centre : centres) spheres.Add(Sphere(RADIUS, 16).Move(centre = point()));
    const RayTracer tracer(spheres);

    for (const glm::vec3 target : centres) {
        // Centres lie at most 5 * sqrt(3) = 8.66 from the middle, so an origin 12 away is outside
        // all the spheres. Aiming at a centre makes a hit certain, though perhaps on a nearer
        // sphere.
        const glm::vec3 origin = glm::normalize(point()) * 12.0f;
        const Base::Ray ray{origin, glm::normalize(target - origin)};
        const auto hit = tracer.Nearest(ray, 100);
        ASSERT_TRUE(hit);
        glm::vec3 met(0);
        // Rebuilds the point of impact from the triangle's corners and the hit's weights, so wrong
        // weights show up as a point off the ray.
        for (int k = 0; k < 3; ++k) met += Corner(spheres, hit->firstIndex + k) * hit->weights[k];
        const float distance = glm::distance(origin, met);

        EXPECT_LT(glm::distance(ray.At(distance), met), 1e-3f);
        EXPECT_TRUE(tracer.IsBlocked(ray, distance + 0.01f));
        EXPECT_FALSE(tracer.IsBlocked(ray, distance - 0.01f));
        for (const glm::vec3 centre : centres) {
            // Takes the ray's closest approach to each centre, but no further than the hit,
            // because spheres behind it may be crossed. The factor 0.9 allows for flat facets
            // lying a little inside the true radius.
            const float along = std::min(glm::dot(centre - origin, ray.direction), distance);
            ASSERT_GT(glm::distance(ray.At(along), centre), RADIUS * 0.9f) << "the ray went through a sphere";
        }
    }
    EXPECT_FALSE(RayTracer({}).IsBlocked({}, 100));
}

// The brightness at a point of a white floor, four units square, with a unit cube standing in its middle.
class BakedFloor {
public:
    explicit BakedFloor(const Climate& climate, std::vector<Lamp> lamps = {}) {
        // The floor spans -2 to 2 in x and z. Its coat is pure white, so a texel holds nothing but
        // the light that reached it.
        const Sheet floor{.surface = [](glm::vec2 uv) { return glm::vec3(uv.x * 4 - 2, 0, uv.y * 4 - 2); },
                          .texels = {128, 128},
                          .pattern = [](glm::vec3, glm::vec2) { return Coat{glm::vec3(1)}; }};
        bitmap =
            BakeSheet(floor, LightBaker(climate, std::move(lamps), Box({1, 1, 1}).Move({0, 0.5f, 0})), {});
    }

    float At(float x, float z) const {
        // There are 32 texels to a unit: x = -1.3 gives 0.7 * 32 = 22.4, column 22. Coordinates
        // must stay below 2, which would give 128, one past the last texel.
        const glm::ivec2 texel((glm::vec2(x, z) + 2.0f) * 32.0f);
        return Linear(Base::Color(bitmap.At(texel.x, texel.y)) / 255.0f).r;
    }

private:
    Platform::Bitmap bitmap;
};

constexpr glm::vec3 DARK{0};

TEST(LightBaker, TheSunThrowsAShadowAsLongAsItIsLow) {
    const BakedFloor floor(
        {.toSun = Bearing(90, 45), .sun = glm::vec3(0.8f), .skyLight = DARK, .groundLight = DARK});
    constexpr float SUNLIT = 0.8f * 0.7071f;
    // At 45 degrees the cube's shadow is as long as the cube is high, one unit, and runs from its
    // face at x = -0.5 to -1.5. So -1.3 is dark and -1.7 is lit, as are the other sides.
    EXPECT_NEAR(floor.At(-1.3f, 0), 0, 0.01f);
    EXPECT_NEAR(floor.At(-1.7f, 0), SUNLIT, 0.01f);
    EXPECT_NEAR(floor.At(1.3f, 0), SUNLIT, 0.01f);
    EXPECT_NEAR(floor.At(0, -1.3f), SUNLIT, 0.01f);
}

TEST(LightBaker, TheSkyIsDimmerBesideThings) {
    const BakedFloor floor({.sun = DARK, .skyLight = glm::vec3(0.5f), .groundLight = glm::vec3(0.5f)});
    EXPECT_NEAR(floor.At(1.8f, 1.8f), 0.5f, 0.01f);
    // This point is 0.1 from the cube's face, which hides nearly half of the sky.
    EXPECT_LT(floor.At(0.6f, 0), 0.4f);
}

TEST(LightBaker, ALampFadesWithDistanceAndIsHiddenByThings) {
    const BakedFloor floor({.sun = DARK, .skyLight = DARK, .groundLight = DARK},
                           {{{1.5f, 0.9f, 0}, glm::vec3(0.5f)}});
    EXPECT_GT(floor.At(1.5f, 0), 4 * floor.At(1.5f, 1.5f));
    EXPECT_GT(floor.At(1.5f, 1.5f), 0.04f);
    // The line from the lamp to this point enters the cube at x = 0.5 at a height of about 0.53,
    // below its top at 1.
    EXPECT_EQ(floor.At(-0.9f, 0), 0);
}

}  // namespace
}  // namespace Content
