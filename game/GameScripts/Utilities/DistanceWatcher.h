#pragma once
// Tells when two objects come within a distance of each other (reached) and when they part again (away). Its
// owner calls Update, typically every frame; each crossing raises exactly one event.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"

class DistanceWatcher {
public:
    DistanceWatcher(engine::Transform* from, engine::Transform* to, float minDistance);

    // A distance equal to the minimum counts as reached. While either object is gone nothing changes.
    void Update();
    bool IsReached() const { return m_IsReached; }
    std::string ToString() const;

    engine::Event<> OnReached;
    engine::Event<> OnAway;

private:
    void onReached() const { OnReached.Raise(); }
    void onAway() const { OnAway.Raise(); }
    float CurrentDistance() const;

    engine::Ref<engine::Transform> m_From;
    engine::Ref<engine::Transform> m_To;
    float m_MinDistance;
    bool m_IsReached = false;
};
