// Small things for a table or a shelf. Each stands on y = 0, about the origin.
#pragma once

#include "content/modelling/props.h"

namespace Content {

inline constexpr Base::Color CELADON = Base::Rgb(0x9CC2AE);
inline constexpr Base::Color PORCELAIN = Base::Rgb(0xF0EEE4);
inline constexpr Base::Color RED_CLAY = Base::Rgb(0x8A4630);
inline constexpr Base::Color COBALT = Base::Rgb(0x2F4C8C);
inline constexpr Base::Color BRONZE = Base::Rgb(0x8A6F3C);
inline constexpr Base::Color CAST_IRON = Base::Rgb(0x38373B);

Props Teapot(Base::Color glaze);  // Its spout points along +x.
Props CupOfTea(Base::Color glaze);
Props TeaCaddy(Base::Color bands);
Props IncenseBurner();
Props Brazier();  // A low bowl of glowing charcoal.
Props DishOfFruit(Base::Color glaze, Base::Color fruit);
Props StitchedBook(Base::Color cover);
Props OpenFan();  // Lies flat, its rivet at the origin, and opens towards +z.

// One unit tall.
Props Vase(Base::Color glaze);
Props LiddedJar(Base::Color glaze);

}  // namespace Content
