#pragma once
// A person who watches the spy with a detection area of its own and arrests it while it sees it. The spy's
// area still treats it as a recruitable person; once recruited it lets go of everyone it watched.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/IArrester.h"

class CharacterDetectionArea;
class IArrestable;

class Guard : public Citizen, public IArrester {
public:
    // Nothing once recruited or when it watches it already; the first one watched stops the guard where it is.
    void StartArresting(IArrestable& arrestable) override;
    // Nothing once recruited or when it does not watch it; with none left it wanders again.
    void StopArresting(IArrestable& arrestable) override;
    void StopArrestingAll();

    CharacterDetectionArea* DetectionArea() const { return detectionArea.Get(); }
    void SetDetectionArea(CharacterDetectionArea* value);
    std::size_t ArrestablesCount() const { return arrestables.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnRecruitingCompleted() override;

private:
    int IndexOf(const IArrestable& arrestable);

    engine::Ref<CharacterDetectionArea> detectionArea;
    std::vector<engine::Ref<IArrestable>> arrestables;
    engine::ScopedConnection detected;
    engine::ScopedConnection lost;
};
