/*
 * Joins two 32-bit draws from the system's random device into one seed.
 */
#include "base/random.h"

#include <random>

namespace Base {

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

}  // namespace Base
