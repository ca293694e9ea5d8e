#pragma once
#include <cstdint>

class BitMaskExtensions {
public:
    static bool IsMoreThatOneBitSet(std::int32_t mask) {
        // Unsigned, so that the lowest mask does not overflow when one is taken off.
        auto bits = static_cast<std::uint32_t>(mask);
        return (bits & (bits - 1u)) != 0u;
    }
};
