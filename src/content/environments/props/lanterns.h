// Lanterns. Each shines by itself, wears a halo and lights what stands near it.
#pragma once

#include "content/modelling/props.h"

namespace Content {

// A round silk lantern with a tassel, about the origin, on a cord of that length.
Props HangingLantern(Base::Color silk, float cord, float brightness = 1);

// These stand on y = 0.
Props FloorLantern(Base::Color timber);
Props StoneLantern(Base::Color stone);  // STONE_LANTERN_EAVES is the height of its roof's rim.
inline constexpr float STONE_LANTERN_EAVES = 1.08f;
Props FloatingLantern();

}  // namespace Content
