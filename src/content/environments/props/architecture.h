// Parts of buildings, and whole ones for the distance. Each stands on y = 0 about the origin; flat ones run
// along x.
#pragma once

#include "content/modelling/props.h"

namespace Content {

inline constexpr Base::Color VERMILION = Base::Rgb(0xA5382A);
inline constexpr Base::Color ROOF_TILE = Base::Rgb(0x414A52);

// A framed window lattice of nested squares, each about `module` wide.
Shape Lattice(glm::vec2 size, float module, float bar);
// Boarding with raised panels.
Shape Wainscot(glm::vec2 size, int panels);
// The rim of a round opening about the origin.
Shape MoonFrame(float radius, float width, float depth);

Props Column(float height, Base::Color lacquer);
Props LatticeRailing(float length, int bays, float height, Base::Color timber);
Props StoneBalustrade(float length, int bays, Base::Color stone, bool snowy);
// The tiled top of a garden wall.
Props Coping(float length);

// Hipped, with hollow slopes and corners that sweep up; its eaves are at y = 0.
Props Roof(int sides, float radius, float height, Base::Color tiles);
// Open on all sides, with a lamp alight inside. Three units across.
Props Pavilion(Base::Color tiles);
Props Pagoda(int storeys, Base::Color tiles);
Props ArchBridge(Base::Color stone);
// Its steps face -z, and lamplight shows behind its lattice doors.
Props TempleHall(Base::Color stone, Base::Color tiles);

}  // namespace Content
