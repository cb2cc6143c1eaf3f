// All that places are built from.
#pragma once

#include "content/environments/props/architecture.h"
#include "content/environments/props/furniture.h"
#include "content/environments/props/landscape.h"
#include "content/environments/props/lanterns.h"
#include "content/environments/props/paintings.h"
#include "content/environments/props/patterns.h"
#include "content/environments/props/plants.h"
#include "content/environments/props/surfaces.h"
#include "content/environments/props/tableware.h"
