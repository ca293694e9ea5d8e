/*
 * Turns the events of the guard's own detection area into arrests. The list arrestables is the
 * shared state: its first entry halts the guard, removing its last one sends it wandering again,
 * and completed recruiting empties it. Each entry added is matched by a StartArrestBy call, and
 * each one let go by StopArrestBy.
 */
#include "game/GameScripts/Characters/Core/Guard.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/IArrestable.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"

ENGINE_REGISTER_TYPE(Guard, "Guard", "Citizen")
REGISTER_INJECTION(Guard, void)

void Guard::OnEnable() {
    Citizen::OnEnable();
    CharacterDetectionArea* area = detectionArea.Get();
    if (!area) return;
    engine::Ref<Guard> self(this);
    detected = area->OnDetected.Connect([self](IDetectable* detectable) {
        // The area reports every kind of detectable; the cast lets through only those that can be
        // arrested.
        auto* arrestable = dynamic_cast<IArrestable*>(detectable);
        if (self && arrestable) self->StartArresting(*arrestable);
    });
    lost = area->OnLost.Connect([self](IDetectable* detectable) {
        auto* arrestable = dynamic_cast<IArrestable*>(detectable);
        if (self && arrestable) self->StopArresting(*arrestable);
    });
}

void Guard::OnDisable() {
    // Replacing the connections with empty ones ends the subscriptions until OnEnable makes new
    // ones.
    detected = {};
    lost = {};
    Citizen::OnDisable();
}

int Guard::IndexOf(const IArrestable& arrestable) {
    // Dead handles go first, so the index fits the cleaned list and the size test in
    // StartArresting counts only living entries.
    std::erase_if(arrestables, [](const engine::Ref<IArrestable>& a) { return !a; });
    auto it = std::find_if(arrestables.begin(), arrestables.end(), [&](const auto& a) { return a.Get() == &arrestable; });
    return it == arrestables.end() ? -1 : static_cast<int>(it - arrestables.begin());
}

void Guard::StartArresting(IArrestable& arrestable) {
    if (IsRecruited() || IndexOf(arrestable) >= 0) return;
    arrestables.emplace_back(&arrestable);
    arrestable.StartArrestBy(*this);
    // With a second entry the size is 2 and the guard already stands still.
    if (arrestables.size() != 1) return;
    StopCurrentRoutine();
    TryStop();
}

void Guard::StopArresting(IArrestable& arrestable) {
    const int index = IsRecruited() ? -1 : IndexOf(arrestable);
    if (index < 0) return;
    arrestable.StopArrestBy(*this);
    arrestables.erase(arrestables.begin() + index);
    if (arrestables.empty()) StartSpawnPointMovementRoutine(false);
}

void Guard::StopArrestingAll() {
    // Walks a copy, newest first, so a callback that changes arrestables cannot upset the loop.
    const auto watched = arrestables;
    for (auto it = watched.rbegin(); it != watched.rend(); ++it) {
        if (IArrestable* arrestable = it->Get()) arrestable->StopArrestBy(*this);
    }
    arrestables.clear();
}

// StopArresting refuses once the guard is recruited, so the release goes through StopArrestingAll,
// which has no such test.
void Guard::OnRecruitingCompleted() { StopArrestingAll(); }

void Guard::VisitFields(engine::FieldVisitor& v) {
    Citizen::VisitFields(v);
    engine::Field(v, "detectionArea", detectionArea);
}

void Guard::SetDetectionArea(CharacterDetectionArea* value) { detectionArea = value; }
