/*
 * Builds a path from the position read when the tween starts, then writes the point at the eased
 * share of each time shown. Capture has to run before Render, which uses the path it made.
 */
#include "engine/tween/PathTweenCore.h"

namespace engine {

PathTweenCore::PathTweenCore(const char* kind, Getter getter, Setter setter, std::vector<Vector3> waypoints,
                             float seconds, PathType type, int resolution)
    : kind(kind), getter(std::move(getter)), setter(std::move(setter)), waypoints(std::move(waypoints)), type(type),
      resolution(resolution) {
    duration = seconds;
}

bool PathTweenCore::Capture() {
    const Vector3 start = getter();
    std::vector<Vector3> points;
    points.reserve(waypoints.size() + 1);
    points.push_back(start);
    for (const Vector3& p : waypoints) points.push_back(relative ? start + p : p);
    // A replay captures again, so this replaces the former path with one from the position read
    // now.
    path.emplace(std::move(points), type, resolution);
    return true;
}

void PathTweenCore::Render(int /*loop*/, double timeInLoop, bool /*silent*/) {
    RunOrEnd("writing the position", [&] { setter(path->PointAt(EaseAt(timeInLoop))); });
}

}  // namespace engine
