#pragma once
// Something that belongs to one or more sides.
#include <cstdint>
#include <vector>

namespace Lintmoor::Fractions {

class IFractional {
public:
    enum class FractionType : std::int32_t { Ally = 0, Enemy = 1 };

    virtual ~IFractional() = default;
    virtual const std::vector<FractionType>& Fractions() const = 0;
};

}  // namespace Lintmoor::Fractions
