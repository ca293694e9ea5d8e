#pragma once
// The offsets of a punch: swings along the punch vector that die away and end at exactly zero. Each swing is
// a half sine; the first goes the full punch forward, the next back by `elasticity` of its size, and so on.
#include "engine/math/Vector3.h"

namespace engine {

class PunchCurve {
public:
    // `vibrato` swings per second (at least two in all); elasticity 0 never swings back past the start,
    // 1 swings back as far as forward.
    PunchCurve(const Vector3& punch, float duration, int vibrato, float elasticity);

    // The offset at a share of the punch; zero at 0 and from 1 on.
    Vector3 At(float t) const;
    int Swings() const { return swings; }

private:
    Vector3 punch;
    int swings;
    float elasticity;
};

}  // namespace engine
