#pragma once

#include "services/local/cards.h"

namespace Services::Local {

// Plugs the on-device provider of every service into the current run. The consent form keeps out of its first
// `quietSeconds`.
void InstallProviders(const CardLooks& looks, float quietSeconds);

}  // namespace Services::Local
