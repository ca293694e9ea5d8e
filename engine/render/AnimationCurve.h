#pragma once
// A keyframed float curve set by the designers: cubic Hermite between keys, flat beyond the first and last key.
#include <string_view>
#include <vector>

namespace engine {

class FieldVisitor;

class AnimationCurve {
public:
    // Tangents are slopes (value per unit of time). An infinite tangent on either side of a segment holds the
    // segment's start value until the next key, for stepped curves.
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        void VisitFields(FieldVisitor& v);
    };

    AnimationCurve() = default;
    // Keys are kept in time order whatever order they are given in.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }
    // Inserts the key in time order and returns its index; a key at a time that already has one is refused
    // and -1 returned.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // An index outside the keys throws ArgumentOutOfRangeException.
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> value);

    // Documents store the keys as a list; a list read out of time order is sorted.
    void VisitFields(FieldVisitor& v);

private:
    void Sort();

    std::vector<Keyframe> keys;
};

}  // namespace engine
