/*
 * Works out the board's drawing as data: a list of strokes for its lines, carvings for the river,
 * and the colour of the wood at a given point. Both halves of the grid come from one routine that
 * mirrors the ranks, and an outer rectangle closes them. The wood is layered from noise sampled by
 * position, with the brass caps blended over the ends of the rails.
 */
#include "content/set/board_design.h"

#include <algorithm>
#include <cmath>

#include "content/modelling/noise.h"
#include "content/modelling/painting.h"

namespace Content {
namespace {

constexpr float LINE_WIDTH = 0.0027f;
constexpr float BORDER_WIDTH = 0.0056f;
constexpr float BORDER_GAP = 0.011f;
constexpr float INLAY_WIDTH = 0.0026f;
constexpr std::uint32_t BRASS = 0xE2BC6C;

// In squares from the centre.
constexpr int LAST_FILE = 4;
// The ranks lie at half squares, from -4.5 to 4.5, so the river is the gap between -0.5 and 0.5.
constexpr float LAST_RANK = 4.5f;
constexpr float RIVER_BANK = 0.5f;
constexpr float PALACE_FRONT = 2.5f;
constexpr float CANNON_RANK = 2.5f;
constexpr float SOLDIER_RANK = 1.5f;

constexpr std::array<float, 2> BOTH_WAYS{-1, 1};

void AddRectangle(std::vector<Stroke>& strokes, glm::vec2 half, float width, std::uint32_t color) {
    for (const float side : BOTH_WAYS) {
        const float reach = half.x + width / 2;  // Fills the corners.
        strokes.push_back({{-reach, side * half.y}, {reach, side * half.y}, width, color});
        strokes.push_back({{side * half.x, -half.y}, {side * half.x, half.y}, width, color});
    }
}

// Four little angles about a point, without those that would lie off the grid.
void AddMark(std::vector<Stroke>& strokes, int file, float rank) {
    constexpr float GAP = 0.0075f;
    constexpr float ARM = 0.017f;
    constexpr float WIDTH = LINE_WIDTH * 0.8f;
    for (const float x : BOTH_WAYS) {
        // On file 4 the right-hand pair goes (4 * 1 >= 4), and on file -4 the left-hand pair (-4 *
        // -1 >= 4).
        if (static_cast<float>(file) * x >= LAST_FILE) continue;
        for (const float z : BOTH_WAYS) {
            const glm::vec2 corner = glm::vec2(file, rank) * SQUARE + glm::vec2(x, z) * GAP;
            // Starts half a width back, to fill the corner that it makes with the other arm.
            strokes.push_back({corner - glm::vec2(x * WIDTH / 2, 0), corner + glm::vec2(x * ARM, 0), WIDTH});
            strokes.push_back({corner, corner + glm::vec2(0, z * ARM), WIDTH});
        }
    }
}

// `side` is -1 for Red's half and 1 for Black's.
void AddHalf(std::vector<Stroke>& strokes, float side) {
    const auto line = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 scale(SQUARE, SQUARE * side);
        strokes.push_back({from * scale, to * scale, LINE_WIDTH});
    };
    // Draws ranks 0.5 to 3.5; the last, 4.5, is left to the outer rectangle in BoardStrokes.
    for (int row = 0; row < 4; ++row) {
        const float rank = RIVER_BANK + static_cast<float>(row);
        line({-LAST_FILE, rank}, {LAST_FILE, rank});
    }
    // The inner files, -3 to 3, stop at the bank and leave the river open; the outermost two come
    // from that same rectangle and cross it.
    for (int file = 1 - LAST_FILE; file < LAST_FILE; ++file) line({file, RIVER_BANK}, {file, LAST_RANK});
    for (const float x : BOTH_WAYS) line({x, PALACE_FRONT}, {-x, LAST_RANK});
    for (const int file : {-3, 3}) AddMark(strokes, file, side * CANNON_RANK);
    for (int file = -LAST_FILE; file <= LAST_FILE; file += 2) AddMark(strokes, file, side * SOLDIER_RANK);
}

// A corner cap wraps the rail's edge and ends in a cloud head of three lobes. Negative inside it.
float DistanceToCap(glm::vec2 fromCorner) {
    constexpr float HALF_WIDTH = 0.023f;
    constexpr float LENGTH = 0.045f;
    const glm::vec2 at(fromCorner.x - LENGTH, std::abs(fromCorner.y));
    // Only the excess beyond `end` counts, so each lobe is a solid shape that runs back to the
    // corner and has a rounded tip. The smaller distance joins the two: on the edge itself the cap
    // ends 0.045 + 0.016 + 0.0138 = 0.0748 from the corner.
    const auto lobe = [at](glm::vec2 end, float radius) {
        return glm::length(glm::max(at - end, 0.0f)) - radius;
    };
    return std::min(lobe({0, HALF_WIDTH / 2}, HALF_WIDTH / 2), lobe({0.016f, 0}, 0.6f * HALF_WIDTH));
}

}  // namespace

std::vector<Stroke> BoardStrokes() {
    std::vector<Stroke> strokes;
    for (const float side : BOTH_WAYS) AddHalf(strokes, side);
    const glm::vec2 grid = glm::vec2(LAST_FILE, LAST_RANK) * SQUARE;
    AddRectangle(strokes, grid, LINE_WIDTH, BOARD_INK);
    AddRectangle(strokes, grid + BORDER_GAP, BORDER_WIDTH, BOARD_INK);
    AddRectangle(strokes, FIELD_HALF_SIZE + 3 * INLAY_WIDTH, INLAY_WIDTH, BRASS);
    return strokes;
}

// Keeps the order of RIVER_CHARACTERS, since users pair the two by index.
std::vector<Carving> CarveRiver(int pixelsEach) {
    constexpr float EM = 0.86f;
    std::vector<Carving> carvings;
    carvings.reserve(RIVER_CHARACTERS.size());
    for (const RiverCharacter& each : RIVER_CHARACTERS)
        carvings.emplace_back(each.character, pixelsEach, EM, Linear(BOARD_INK));
    return carvings;
}

// One wide slab: long arches up the middle, where the saw passed near the heart, and straight grain outside.
glm::vec3 FieldWood(glm::vec2 at) {
    static const glm::vec3 pale = Linear(0xE3B36C);
    static const glm::vec3 dark = Linear(0xA4632B);

    const float across = at.x + 0.07f + 0.07f * (Noise({at.y * 1.7f + 9, at.x * 1.5f + 4}) - 0.5f);
    // Rings are curves of equal distance from the heart. The second term grows along the board,
    // which closes them into arches near the heart; far to the side `across` outweighs it and they
    // run nearly straight.
    const float fromHeart = std::hypot(across, 0.12f + 0.085f * at.y);
    const float wobble =
        Noise(at * glm::vec2(16, 2.5f) + 30.0f) * 1.1f + Noise(at * glm::vec2(130, 14) + 70.0f) * 0.22f;
    const float years = fromHeart * 88 + Noise({fromHeart * 17, 3}) * 3 + wobble;
    const int year = Floor(years);
    const float season = years - static_cast<float>(year);
    // Each ring darkens with the square of the season, 0.25 at 0.5 and 0.64 at 0.8, then falls to
    // 0 by its end so that the next starts without a step. The hash varies the strength from ring
    // to ring.
    const float lateWood = season * season * Ramp(1, 0.8f, season) * (0.5f + 0.7f * Hash(year));

    const float pores = Noise(at * glm::vec2(520, 16) + 300.0f);
    const float figure = Noise({fromHeart * 22 + 50, at.y * 1.3f + 20});
    const float grain = 0.5f * lateWood + 0.2f * pores * pores + 0.26f * figure;

    // Hands and years have darkened it towards the frame.
    const glm::vec2 toFrame = FIELD_HALF_SIZE - glm::abs(at);
    const float patina = Ramp(0.2f, -0.1f, toFrame.x) + Ramp(0.2f, -0.1f, toFrame.y);
    return glm::mix(pale, dark, Base::Clamp01(grain + 0.22f * patina));
}

glm::vec3 RailWood(int rail, glm::vec2 at) {
    static const glm::vec3 pale = Linear(0x5E301E);
    static const glm::vec3 dark = Linear(0x1C0C08);
    static const glm::vec3 brass = Linear(BRASS);
    constexpr float EDGE = 0.0008f;

    // The rail's number shifts the sample, so the four rails do not repeat one grain.
    const glm::vec2 inLog = at * glm::vec2(1.6f, 3.4f) + 7.0f + static_cast<float>(rail);
    const glm::vec3 wood = glm::mix(pale, dark, Base::Clamp01(1.35f * WoodGrain(inLog)));
    const float halfLength = rail % 2 == 0 ? BOARD_HALF_WIDTH : BOARD_HALF_LENGTH;
    const glm::vec2 fromCorner(halfLength - std::abs(at.x), at.y);
    const float outside = DistanceToCap(fromCorner);
    // At this distance the dirt's ramp below has reached 1, so plain wood joins on without a seam.
    if (outside > 4 * EDGE) return wood;

    // Worn bright at its rim, with an engraved line inside that, and dirt where it meets the wood.
    const float engraving = Ramp(2 * EDGE, 0, std::abs(outside + 5 * EDGE));
    const float polish =
        0.5f + 0.2f * Noise(fromCorner * 150.0f + 20.0f) + 0.3f * Ramp(-4 * EDGE, 0, outside);
    return glm::mix(wood * Ramp(-2 * EDGE, 4 * EDGE, outside), brass * polish * (1 - 0.65f * engraving),
                    Ramp(EDGE, -EDGE, outside));
}

}  // namespace Content
