// A small seedable random source. A seed gives the same numbers with every compiler and standard
// library, which the distributions of <random> do not promise.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Base {

class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state(seed) {}

    // A seed that differs from run to run.
    static std::uint64_t FreshSeed();

    // SplitMix64.
    constexpr std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // Uniform in [min, maxExclusive); `min` when the range is empty.
    constexpr int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    // Uniform in [0, 1).
    constexpr float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    constexpr float Range(float min, float max) { return min + (max - min) * Value(); }
    constexpr bool Chance(float probability) { return Value() < probability; }

    // One element of a list that is not empty.
    template <class List>
    constexpr decltype(auto) Pick(List&& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    // Fisher-Yates, from the back.
    template <class List>
    constexpr void Shuffle(List& list) {
        for (int n = static_cast<int>(std::size(list)); n >= 2; --n)
            std::swap(list[Range(0, n)], list[n - 1]);
    }

private:
    std::uint64_t state;
};

}  // namespace Base
