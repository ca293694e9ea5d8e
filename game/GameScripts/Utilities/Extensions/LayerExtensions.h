#pragma once
#include <cstdint>

class LayerExtensions {
public:
    // Whether the layer's bit is set in the mask; layer numbers wrap at 32 as shift counts do.
    static bool LayerMaskEqualsLayer(std::int32_t layerMask, std::int32_t layer) {
        auto mask = static_cast<std::uint32_t>(layerMask);
        return mask == (mask | (1u << (static_cast<std::uint32_t>(layer) & 31u)));
    }
};
