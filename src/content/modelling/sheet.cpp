/*
 * Paints a sheet's texture by walking its texels, finding each one's place on the grid mesh and
 * combining the pattern there with the light. BakeSheet chooses the way by role: a backdrop is
 * only its glow, a distant sheet gets uniform light, and the rest first have sunshine and fill
 * light probed into two coarse LightMaps. PaintLit then reads those maps for each texel, adds
 * relief and, for water, a reflection. Much of the work runs in parallel, so the pattern, the
 * probes and the reflection must bear being called from several threads at once.
 */
#include "content/modelling/sheet.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/worker_pool.h"
#include "content/modelling/light_baker.h"
#include "content/modelling/painting.h"

namespace Content {
namespace {

// Reflections are baked for an eye over the table, which the camera never leaves by much.
constexpr glm::vec3 EYE{0, 0.8f, 0};

struct Spot {
    glm::vec3 position;
    glm::vec3 normal;
};

// Follows the grid's own triangles, so that the texture lies exactly where it is drawn.
inline Spot SpotAt(const Shape& grid, glm::ivec2 cells, glm::vec2 uv) {
    const glm::vec2 scaled = uv * glm::vec2(cells);
    // At uv = 1 this stays in the last cell, with t = 1. Half a texel outside the sheet, t runs
    // just below 0 or above 1 and the edge triangle is simply continued.
    const glm::ivec2 cell = glm::clamp(glm::ivec2(scaled), glm::ivec2(0), cells - 1);
    glm::vec2 t = scaled - glm::vec2(cell);
    // Relies on Weave's order, with cells.x + 1 vertices to a row; a pruned or reordered grid
    // would not do.
    const Platform::Vertex* corner = &grid.vertices[cell.y * (cells.x + 1) + cell.x];
    const Platform::Vertex &right = corner[1], &ahead = corner[cells.x + 1];
    if (t.x + t.y > 1) {
        // The cell's other triangle, measured from the opposite corner. t = (0.75, 0.5) becomes
        // (0.5, 0.25) with a rest of 0.25. `right` and `ahead` belong to both triangles and were
        // bound before `corner` moved.
        corner += cells.x + 2;
        t = {1 - t.y, 1 - t.x};
    }
    const float rest = 1 - t.x - t.y;
    return {corner->position * rest + right.position * t.x + ahead.position * t.y,
            corner->normal * rest + right.normal * t.x + ahead.normal * t.y};
}

// Light over a sheet. Neighbouring points make different probes, in a tile that holds each probe once, so a
// blur of the tile's size gives every point the mean of them all for the price of one.
template <class Value>
class LightMap {
public:
    // Two by two is the least that At can read.
    explicit LightMap(Value everywhere) : size(2), values(4, everywhere) {}

    template <class Probe>
    LightMap(glm::ivec2 wanted, Probe probe)
        : size(glm::max(wanted, 2 * TILE)), values(static_cast<std::size_t>(size.x) * size.y) {
        // Point (5, 2) makes probe 2 * 4 + 1 = 9. Each task writes only its own row.
        Base::InParallel(size.y, [&](int y) {
            for (int x = 0; x < size.x; ++x)
                values[y * size.x + x] =
                    probe((glm::vec2(x, y) + 0.5f) / glm::vec2(size), y % TILE * TILE + x % TILE);
        });
        // Each pass blurs along the rows and swaps the axes, so the second one blurs the columns
        // and restores the layout.
        BlurAndTranspose();
        BlurAndTranspose();
    }

    Value At(glm::vec2 uv) const {
        // Values belong to the centres of their cells, hence the half. The clamp keeps the
        // neighbours to the right and below inside the map.
        const glm::vec2 scaled = uv * glm::vec2(size) - 0.5f;
        const glm::ivec2 cell = glm::clamp(glm::ivec2(scaled), glm::ivec2(0), size - 2);
        const glm::vec2 t = scaled - glm::vec2(cell);
        const Value* corner = &values[cell.y * size.x + cell.x];
        return glm::mix(glm::mix(corner[0], corner[1], t.x),
                        glm::mix(corner[size.x], corner[size.x + 1], t.x), t.y);
    }

private:
    static constexpr int TILE = 4;
    static_assert(TILE * TILE == LightBaker::PROBES);

    void BlurAndTranspose() {
        std::vector<Value> blurred(values.size());
        for (int y = 0; y < size.y; ++y) {
            const auto at = [&](int x) {
                // Past an edge, the value one tile further in stands in, because it was made by
                // the same probes. The minimum size of two tiles keeps that index inside.
                return values[y * size.x + (x < 0 ? x + TILE : x >= size.x ? x - TILE : x)];
            };
            // The points at x - 2 and x + 2 share a probe column, so each counts half. The weights
            // 1/8, 1/4, 1/4, 1/4, 1/8 thus give each of the four columns an equal quarter.
            for (int x = 0; x < size.x; ++x)
                blurred[x * size.y + y] =
                    ((at(x - 2) + at(x + 2)) * 0.5f + at(x - 1) + at(x) + at(x + 1)) * 0.25f;
        }
        values = std::move(blurred);
        size = {size.y, size.x};
    }

    glm::ivec2 size;
    std::vector<Value> values;
};

struct Texel {
    glm::vec3 position{0};
    float relief = 0;
};

// The normal, tipped by the relief's slopes towards two neighbouring texels.
inline glm::vec3 Tipped(glm::vec3 normal, const Texel& here, const Texel& left, const Texel& above) {
    const auto slope = [&](const Texel& from) {
        const glm::vec3 step = here.position - from.position;
        // A vector along the step, as long as the slope is steep: a rise of 0.1 over 0.5 gives 0.1
        // / 0.25 * 0.5 = 0.2. The tiny addend avoids a division by zero where two texels share a
        // position.
        return step * ((here.relief - from.relief) / (glm::dot(step, step) + 1e-12f));
    };
    return glm::normalize(normal - slope(left) - slope(above));
}

glm::vec3 Mirrored(glm::vec3 color, const Spot& spot, const Reflection& reflection) {
    constexpr float HEAD_ON = 0.14f;  // The share that is reflected straight back.
    const glm::vec3 view = glm::normalize(spot.position - EYE);
    const float glancing = 1 - std::abs(glm::dot(view, spot.normal));
    glm::vec3 away = glm::reflect(view, spot.normal);
    // A tipped normal can send the ray down into the water, so it is turned upwards again.
    away.y = std::abs(away.y);
    // Starts a little off the surface, so that the ray does not begin on the sheet itself.
    const glm::vec3 seen = reflection({spot.position + spot.normal * 0.02f, away});
    // Seen at a glancing value of 0.5, the reflected share is 0.14 + 0.86 * 0.125, or about 0.25;
    // edge on it reaches 1.
    return glm::mix(color, seen, glm::mix(HEAD_ON, 1.0f, glancing * glancing * glancing));
}

Platform::Bitmap PaintLit(const Sheet& sheet, const Shape& grid, const Climate& climate,
                          const LightMap<float>& sunshine, const LightMap<glm::vec3>& fill,
                          const Reflection& reflection) {
    constexpr int BAND = 32;
    Platform::Bitmap bitmap(sheet.texels);
    const glm::vec2 texelSize = 1.0f / glm::vec2(sheet.texels);
    // Rounded up: 100 rows make 4 bands, the last with 4 rows. Bands write separate rows and share
    // no running state.
    Base::InParallel((sheet.texels.y + BAND - 1) / BAND, [&](int band) {
        // A band begins one row and one column early, to know the slopes at its first texels.
        std::vector<Texel> row(sheet.texels.x + 1);
        for (int y = band * BAND - 1; y < std::min(sheet.texels.y, (band + 1) * BAND); ++y) {
            for (int x = -1; x < sheet.texels.x; ++x) {
                const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) * texelSize;
                const Spot spot = SpotAt(grid, sheet.cells, uv);
                const Coat coat = sheet.pattern(spot.position, uv);
                const Texel here{spot.position, coat.relief};
                // row[x + 1] still held this column's texel from the row above. Once it is
                // replaced, row[x] is the left neighbour in the current row.
                const Texel above = std::exchange(row[x + 1], here);
                // The extra row and column only fill the buffer. For the first band they lie half
                // a texel outside the sheet, so the pattern must accept such coordinates.
                if (x < 0 || y < band * BAND) continue;

                const glm::vec3 normal = Tipped(spot.normal, here, row[x], above);
                const float facing = glm::dot(normal, climate.toSun);
                // The sky is brightest round the sun, so relief shows in the shade too.
                const float modelling = 1 + 0.5f * (facing - glm::dot(spot.normal, climate.toSun));
                const glm::vec3 light =
                    fill.At(uv) * modelling + climate.sun * (std::max(facing, 0.0f) * sunshine.At(uv));
                glm::vec3 color = climate.Seen(coat.color * light + coat.glow, spot.position);
                if (sheet.role == Sheet::Role::Water)
                    color = Mirrored(color, {spot.position, normal}, reflection);
                bitmap.At(x, y) = ToPixel(color);
            }
        }
    });
    return bitmap;
}

}  // namespace

Platform::Bitmap BakeSheet(const Sheet& sheet, const LightBaker& baker, const Reflection& reflection) {
    const Climate& climate = baker.climate;
    const Shape grid = Grid(sheet.cells, sheet.surface);
    if (sheet.role == Sheet::Role::Backdrop) {
        return PaintBitmap(sheet.texels, [&](glm::vec2 uv) {
            return glm::vec4(sheet.pattern(SpotAt(grid, sheet.cells, uv).position, uv).glow, 1);
        });
    }
    // Full sunshine and plain sky light everywhere, with no probing.
    if (sheet.role == Sheet::Role::Distant)
        return PaintLit(sheet, grid, climate, LightMap(1.0f), LightMap(climate.skyLight), reflection);

    const auto probing = [&](auto light) {
        // `light` is copied because the returned function outlives this parameter; the rest is
        // captured by reference and lives until the maps are built.
        return [&, light](glm::vec2 uv, int probe) {
            const Spot spot = SpotAt(grid, sheet.cells, uv);
            return (baker.*light)(spot.position, glm::normalize(spot.normal), probe);
        };
    };
    // 256 texels with a grain of 2 give 128 points of sunshine and 64 of fill light. LightMap
    // raises very small sizes to its minimum.
    const LightMap<float> sunshine(sheet.texels / sheet.shadowTexels, probing(&LightBaker::Sunshine));
    const LightMap<glm::vec3> fill(sheet.texels / (2 * sheet.shadowTexels), probing(&LightBaker::Fill));
    return PaintLit(sheet, grid, climate, sunshine, fill, reflection);
}

}  // namespace Content
