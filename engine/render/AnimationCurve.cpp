/*
 * Evaluates a float curve through keys held in time order. The constructor, SetKeys and reading
 * sort the whole list while AddKey inserts at the right place, because Evaluate and AddKey find
 * their position by binary search. Constant, Linear and EaseInOut only choose keys and tangents;
 * the blending happens in Evaluate.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"

namespace engine {

void AnimationCurve::Keyframe::VisitFields(FieldVisitor& v) {
    Field(v, "time", time);
    Field(v, "value", value);
    Field(v, "inTangent", inTangent);
    Field(v, "outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> value) : keys(std::move(value)) { Sort(); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so one key holds the start value everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    // From (0, 1) to (2, 5) the slope is 2; as the tangent at both inner ends it reduces the cubic
    // to a straight line.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here; the search below would return end() for it.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after the time; keys are sorted, so the segment is [next - 1, next].
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite weights: h00 and h01 sum to 1, and dt turns slopes per unit of time into slopes per
    // segment. With flat tangents from 0 to 10, s = 0.25 gives h01 = 0.15625 and so 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The search stops at the first key not earlier than the new one, so checking that key is
    // enough to find a duplicate.
    if (at != keys.end() && at->time == key.time) return -1;
    auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) throw ArgumentOutOfRangeException("index", std::to_string(index));
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> value) {
    keys = std::move(value);
    Sort();
}

void AnimationCurve::VisitFields(FieldVisitor& v) {
    Field(v, "keys", keys);
    if (v.IsReading()) Sort();
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep their given order. Between the ends such a pair makes a
    // jump, and Evaluate at that time gives the later one's value.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
