/*
 * Supplies the checked indexing, normalising and formatting of the 4D vector.
 */
#include "engine/math/Vector4.h"

#include <fmt/format.h>

#include "engine/events/Exceptions.h"

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
}

// Reuses the mutable overload's index check without writing anything.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::Normalized() const {
    float magnitude = Magnitude();
    // All four components, w included, are divided by the length; too short a vector gives Zero.
    return magnitude > 1e-5f ? *this / magnitude : Zero;
}

std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

}  // namespace engine
