/*
 * Turns the distance between two transforms into events. Update compares it with the limit and
 * with the remembered side, so staying on one side raises nothing. The watcher starts out as away,
 * so objects already in range raise reached on the first Update.
 */
#include "game/GameScripts/Utilities/DistanceWatcher.h"

#include <fmt/format.h>

#include <limits>

DistanceWatcher::DistanceWatcher(engine::Transform* from, engine::Transform* to, float minDistance)
    : m_From(from), m_To(to), m_MinDistance(minDistance) {}

float DistanceWatcher::CurrentDistance() const {
    // NaN cannot be mistaken for a real distance in ToString; Update returns before it could get
    // here.
    if (!m_From || !m_To) return std::numeric_limits<float>::quiet_NaN();
    return engine::Vector3::Distance(m_From->Position(), m_To->Position());
}

void DistanceWatcher::Update() {
    if (!m_From || !m_To) return;
    float distance = CurrentDistance();
    if (!m_IsReached && distance <= m_MinDistance) {
        // The flag changes before the event, so a handler that asks IsReached sees the new state.
        m_IsReached = true;
        onReached();
    } else if (m_IsReached && distance > m_MinDistance) {
        m_IsReached = false;
        onAway();
    }
}

std::string DistanceWatcher::ToString() const {
    auto name = [](const engine::Ref<engine::Transform>& t) { return t ? t->Name() : std::string("null"); };
    return fmt::format("IsReached = {}, CurrentDist = {}, MinDistance = {}, From = {}, To = {}",
                       m_IsReached ? "True" : "False", CurrentDistance(), m_MinDistance, name(m_From), name(m_To));
}
