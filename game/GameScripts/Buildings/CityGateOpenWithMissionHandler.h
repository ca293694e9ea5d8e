#pragma once
// Opens the city gate on its object once the mission chain has completed a given mission: at once when the
// mission was already complete when the gate is enabled, animated when it completes later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Missions/Core/MissionId.h"

class CityGate;
class IMissionsManager;

class CityGateOpenWithMissionHandler : public engine::Behaviour, public IInjectable {
public:
    void Construct(IMissionsManager* missions);

    MissionId Mission() const { return missionId; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void TryToOpen(bool animated);

    MissionId missionId = MissionId::FirstEscort;
    engine::Ref<CityGate> cityGate;
    IMissionsManager* missionsManager = nullptr;
    engine::ScopedConnection missionCompleted;
};
