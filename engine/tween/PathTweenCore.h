#pragma once
// A tween of a position along a path that starts where the object is when the tween starts and runs through
// the given points (relative to that start when the tween is relative).
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class PathTweenCore final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PathTweenCore(const char* kind, Getter getter, Setter setter, std::vector<Vector3> waypoints, float seconds,
                  PathType type, int resolution);

    const char* KindName() const override { return kind; }

protected:
    bool Capture() override;
    void Render(int loop, double timeInLoop, bool silent) override;

private:
    const char* kind;
    Getter getter;
    Setter setter;
    std::vector<Vector3> waypoints;
    PathType type;
    int resolution;
    std::optional<TweenPath> path;
};

}  // namespace engine
