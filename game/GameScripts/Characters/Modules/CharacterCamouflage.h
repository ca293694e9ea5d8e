#pragma once
// The spy's disguise. Once unlocked, a tap starts it: the spy's own body shrinks away and a disguise model
// grows in its place for the camouflage time, then a recovery time must pass before the next use. Both times
// follow the disguise upgrade and live in the saved record, written every frame, so a disguise or a recovery in
// progress resumes after a restart. Disguise models are drawn from a shuffle bag: each is used once before any
// is used again.
//
// The recovery goes on while the game is closed: each recovery frame stores the moment of its value beside it,
// so a start counts only the time since the last stored frame, in UTC; a clock set back counts as no time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class CamouflageView;
class CharacterCamouflageModel;
class IConfigsProvider;
class IEffectsFactory;
class IPlayerProgressManager;
class PlayerConfig;
class PlayerUpgradesHelper;

class CharacterCamouflage : public engine::Behaviour, public IInjectable {
public:
    engine::Event<> OnCamouflageStarted;
    engine::Event<> OnCamouflageFinished;
    engine::Event<> OnRecovered;

    // Once, when the spy is created: takes the record and the config, prepares the models and resumes what was
    // running when the game stopped.
    void Initialize();
    // Nothing while camouflaged, recovering or locked.
    void TryStartCamouflage();
    void RestartCamouflage();
    void ContinueCamouflage();
    void ContinueRecovery();
    void TryStartRecovery();
    void RestartRecovery();
    void StartCamouflageProgress(float duration);
    void StartRecoveryProgress(float duration);
    // The smoke where the module is.
    void PlayEffect();

    bool IsUnlocked() const;
    bool IsCamouflaged() const;
    bool IsRecovering() const;
    // The saved index's model; none for -1.
    CharacterCamouflageModel* CurrentCamoModel() const;
    float TargetCamouflageDuration() const;
    float TargetRecoveryDuration() const;
    // The times of a disguise and of its recovery at the disguise upgrade's value.
    static float CamouflageDuration(const PlayerConfig* config, float disguiseValue);
    static float RecoveryDuration(const PlayerConfig* config, float disguiseValue);
    const std::vector<int>& AvailableCamoModelsIds() const { return availableCamoModelsIds; }
    ::PlayerProgress::CamoSkillData* Record() const { return camoSkillData.get(); }

    void SetModels(CharacterCamouflageModel* own, std::vector<engine::Ref<CharacterCamouflageModel>> disguises);
    void SetView(CamouflageView* value);
    float MorphDuration() const { return morphDuration; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IEffectsFactory> effects, PlayerUpgradesHelper* helper, IConfigsProvider* configs,
                   IPlayerProgressManager* progressManager);

    void RefillBag();
    void DrawModel();
    void RepairModelIndex();
    void CountClosedTime();
    void Replace(engine::Routine routine, const char* name);
    float DisguiseValue() const;
    ::PlayerProgress::CamoSkillData& RequireRecord(const char* operation) const;
    engine::Routine Camouflaging(float duration);
    engine::Routine Recovering(float duration);

    engine::Ref<CharacterCamouflageModel> characterCamouflageModel;
    std::vector<engine::Ref<CharacterCamouflageModel>> camoModels;
    engine::Ref<CamouflageView> camouflageView;
    float morphDuration = 0.2f;
    engine::Ref<IEffectsFactory> effectsFactory;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerConfig* playerConfig = nullptr;
    std::shared_ptr<::PlayerProgress::CamoSkillData> camoSkillData;
    engine::RoutineHandle camouflaging;
    std::vector<int> availableCamoModelsIds;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
};
