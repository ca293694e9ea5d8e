#pragma once
// Debug lines drawn for a while: each stays its duration in real seconds (0: one frame), so a window can draw
// them and tests can count them.
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class DebugLines : public WorldModule {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        engine::Color color;
        float timeLeft = 0;
    };

    DebugLines();
    static DebugLines& Get() { return World::Get().Module<DebugLines>(); }

    void DrawLine(const Vector3& start, const Vector3& end, const engine::Color& color = engine::Color::White,
                  float duration = 0);
    const std::vector<Line>& Lines() const { return lines; }

    // Lines whose time has run out go.
    void Expire(float unscaledDeltaTime);

private:
    std::vector<Line> lines;
};

}  // namespace engine
