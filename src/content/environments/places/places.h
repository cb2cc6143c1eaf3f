// One function, in a file of its own, describes each environment.
#pragma once

#include "content/environments/place.h"

namespace Content {

Place TeaRoom();
Place BambooGarden();
Place LakePavilion();
Place SnowTerrace();

}  // namespace Content
