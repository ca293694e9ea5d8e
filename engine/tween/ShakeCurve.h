#pragma once
// The offsets of a shake: straight moves between random points drawn when the shake starts, each heading
// roughly opposite to the one before, from zero back to zero.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class ShakeCurve {
public:
    // `vibrato` moves per second (at least two in all). `randomness` (degrees, 0 to 180) is how far each move's
    // direction may stray from straight back; with fadeOut the points shrink towards the end.
    ShakeCurve(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut);

    // The offset at a share of the shake; zero at 0 and from 1 on.
    Vector3 At(float t) const;
    const std::vector<Vector3>& Points() const { return points; }

private:
    std::vector<Vector3> points;
};

}  // namespace engine
