/*
 * Waits for one mission and then opens the CityGate found on the same object. OnEnable subscribes
 * to mission completions and also checks the mission service at once; both paths end in TryToOpen,
 * which asks the service before it moves the gate. A successful check drops the subscription, and
 * so does OnDisable.
 */
#include "game/GameScripts/Buildings/CityGateOpenWithMissionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Buildings/CityGate.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"

REGISTER_INJECTION(CityGateOpenWithMissionHandler, void)
ENGINE_REGISTER_TYPE(CityGateOpenWithMissionHandler, "CityGateOpenWithMissionHandler", "Behaviour")

void CityGateOpenWithMissionHandler::Construct(IMissionsManager* missions) { missionsManager = missions; }

void CityGateOpenWithMissionHandler::Awake() { cityGate = GetComponent<CityGate>(); }

void CityGateOpenWithMissionHandler::OnEnable() {
    missionCompleted = Mission::OnCompleted.Connect([this](::Mission* mission) {
        if (mission && mission->Config().Id == missionId) TryToOpen(true);
    });
    // Runs after the subscription because a mission already complete makes TryToOpen disconnect
    // it; connecting afterwards would leave the handler listening for nothing.
    TryToOpen(false);
}

void CityGateOpenWithMissionHandler::OnDisable() { missionCompleted.Disconnect(); }

void CityGateOpenWithMissionHandler::TryToOpen(bool animated) {
    // Before injection (or without the mission service) nothing is known to be complete.
    if (!missionsManager || !missionsManager->IsMissionCompleted(missionId)) return;
    missionCompleted.Disconnect();
    if (!cityGate) return;
    if (animated) {
        cityGate->OpenAnimated();
    } else {
        cityGate->OpenNow();
    }
}

void CityGateOpenWithMissionHandler::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "missionId", missionId); }
