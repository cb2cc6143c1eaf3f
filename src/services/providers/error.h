#pragma once

#include <optional>
#include <string>

namespace Services {

// What went wrong, in a provider's own words; empty when nothing did.
using Error = std::optional<std::string>;

}  // namespace Services
