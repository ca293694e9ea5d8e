#pragma once
// The root of a level object, with the point where play starts in it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IPlayerProgressManager;

class Level : public engine::Behaviour, public IInjectable {
public:
    engine::Transform* SpawnPoint() const { return spawnPoint.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    // Levels read nothing of the record yet; the injection still reaches them like every clone.
    void Construct(IPlayerProgressManager*) {}

    engine::Ref<engine::Transform> spawnPoint;
};
