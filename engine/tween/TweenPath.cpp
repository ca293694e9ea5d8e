/*
 * Builds a table of running lengths along a path once, then uses it to turn a share of the total
 * length into a point. The constructor samples every segment through SegmentPoint; PointAt
 * searches the table and calls SegmentPoint again with the matching segment and parameter. Both
 * must split segments by the same resolution, or table places would map to the wrong segment.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> pathPoints, PathType type, int resolution)
    : points(std::move(pathPoints)), type(type), resolution(type == PathType::Linear ? 1 : std::clamp(resolution, 1, 100)) {
    // The table stays empty here, so Length() is 0 and PointAt must answer before it searches.
    if (points.size() < 2) return;
    const std::size_t segments = points.size() - 1;
    // The member is the clamped value; the parameter of the same name still holds the caller's.
    lengths.reserve(segments * static_cast<std::size_t>(this->resolution) + 1);
    lengths.push_back(0.0f);
    Vector3 previous = points[0];
    for (std::size_t s = 0; s < segments; ++s) {
        for (int j = 1; j <= this->resolution; ++j) {
            Vector3 p = SegmentPoint(s, static_cast<float>(j) / static_cast<float>(this->resolution));
            lengths.push_back(lengths.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 TweenPath::SegmentPoint(std::size_t segment, float u) const {
    const Vector3& p1 = points[segment];
    const Vector3& p2 = points[segment + 1];
    if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // The ends continue their first and last segments straight on, so the curve leaves and arrives along them.
    const Vector3 p0 = segment > 0 ? points[segment - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = segment + 2 < points.size() ? points[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float t) const {
    if (points.empty()) return Vector3::Zero;
    // Written as a negation so that NaN also gives the first point.
    if (points.size() == 1 || !(t > 0.0f)) return points.front();
    if (t >= 1.0f) return points.back();
    const float total = Length();
    if (!(total > 0.0f)) return points.front();
    const float distance = t * total;
    // The measuring piece that holds the distance, then the share within it.
    auto it = std::upper_bound(lengths.begin(), lengths.end(), distance);
    std::size_t piece = static_cast<std::size_t>(it - lengths.begin()) - 1;
    // Rounding can bring the distance up to the total; the search then runs off the table and
    // would name a piece past the last.
    piece = std::min(piece, lengths.size() - 2);
    const float pieceLength = lengths[piece + 1] - lengths[piece];
    const float within = pieceLength > 0.0f ? (distance - lengths[piece]) / pieceLength : 0.0f;
    const std::size_t perSegment = static_cast<std::size_t>(resolution);
    const std::size_t segment = piece / perSegment;
    // With resolution 10, piece 23 and half of it covered, the segment is 2 and u is (3 + 0.5) /
    // 10 = 0.35.
    const float u = (static_cast<float>(piece % perSegment) + within) / static_cast<float>(resolution);
    return SegmentPoint(segment, u);
}

}  // namespace engine
