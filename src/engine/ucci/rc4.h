// The engine's source of chance: the RC4 key stream. It varies the play and protects nothing.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace Sanqo::Classic {

class Rc4 {
public:
    // The key is four zero bytes and then the seed, low byte first.
    explicit Rc4(std::uint32_t seed = 0) {
        const std::uint64_t key = std::uint64_t{seed} << 32;
        std::iota(state.begin(), state.end(), 0);
        std::uint8_t other = 0;
        for (std::size_t index = 0; index < state.size(); ++index) {
            other = static_cast<std::uint8_t>(other + state[index] + (key >> index % sizeof key * 8));
            std::swap(state[index], state[other]);
        }
    }

    // Four bytes of the stream, the first one lowest.
    std::uint32_t Next() {
        std::uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{NextByte()} << shift;
        return number;
    }

private:
    std::uint8_t NextByte() {
        j += state[++i];
        std::swap(state[i], state[j]);
        return state[static_cast<std::uint8_t>(state[i] + state[j])];
    }

    std::array<std::uint8_t, 256> state{};
    std::uint8_t i = 0, j = 0;
};

}  // namespace Sanqo::Classic
