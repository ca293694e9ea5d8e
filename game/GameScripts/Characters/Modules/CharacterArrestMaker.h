#pragma once
// The spy's arrest: while at least one arrester watches, the progress runs to 1 over the first arrester's
// arresting duration plus the disguise upgrade's value, then OnArrested; when the last one stops watching it
// drains back over the default recovery duration (a full bar takes all of it), then OnRecovered. A camouflaged
// spy starts no arrest; when the camouflage ends, an arrester still watching starts one. Camouflage that starts
// during an arrest does not stop it.
//
// Once the arrest's consequences have run (Hold), the spy is held until ClearArrestProgress: no arrest starts
// and none runs on, so one capture opens one arrest window.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class ArrestView;
class CharacterCamouflage;
class CharactersConfig;
class IArrester;
class IConfigsProvider;
class PlayerUpgradesHelper;

class CharacterArrestMaker : public engine::Behaviour, public IInjectable {
public:
    engine::Event<> OnArrestingStarted;
    engine::Event<> OnRecovered;
    engine::Event<> OnArrested;

    // Takes the camouflage module of the player on its object or beneath it.
    void Initialize();
    void StartArrestingBy(IArrester& arrester);
    void StopArrestingBy(IArrester& arrester);
    void StartArresting();
    void StartRecovering();
    // Stops what runs, hides the bar at once, empties it and ends the hold.
    void ClearArrestProgress();
    // The consequences ran: the running arrest or recovery stops where it is.
    void Hold();

    float ArrestProgressNormalized() const { return arrestProgressNormalized; }
    bool IsCamouflaged() const;
    bool IsHeld() const { return isHeld; }
    bool IsRunning() const { return static_cast<bool>(arresting); }
    std::size_t ArrestersCount() const { return arresters.size(); }
    ArrestView* View() const { return arrestView.Get(); }
    void SetView(ArrestView* value);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, PlayerUpgradesHelper* helper);

    void ListenToCamouflage();
    void Replace(engine::Routine routine, const char* name);
    float ArrestTime();
    engine::Routine Arresting();
    engine::Routine Recovering();
    void SetProgress(float value);

    engine::Ref<ArrestView> arrestView;
    engine::Ref<CharacterCamouflage> camouflage;
    std::vector<engine::Ref<IArrester>> arresters;
    engine::RoutineHandle arresting;
    CharactersConfig* charactersConfig = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    float arrestProgressNormalized = 0;
    bool isHeld = false;
    engine::ScopedConnection camouflageFinished;
};
