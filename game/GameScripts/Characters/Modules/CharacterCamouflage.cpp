/*
 * Runs the spy's disguise and the recovery after it as two routines that share one handle, so
 * starting either stops the other. Initialize must come first: it ties the module to the saved
 * record, prepares the models and picks up a disguise or recovery that was left running. A fresh
 * start goes from TryStartCamouflage through DrawModel to the Camouflaging routine, which hands
 * over to Recovering when its time is out. The remaining times in the record are the state itself:
 * IsCamouflaged and IsRecovering just test whether they are above zero.
 */
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflageModel.h"
#include "game/GameScripts/Characters/Views/CamouflageView.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/EffectsServices/EffectPlayback.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

ENGINE_REGISTER_TYPE(CharacterCamouflage, "CharacterCamouflage", "Behaviour")
REGISTER_INJECTION(CharacterCamouflage, void)

namespace {
// Opaque black. Both bodies darken to it as they shrink: the spy's own when a disguise starts, the
// disguise when recovery starts.
constexpr engine::Color MorphColor{0, 0, 0, 1};
}  // namespace

// Must run before Initialize, which needs the configs and the progress manager. The upgrades
// helper is asked again at each duration query, so an upgrade counts from the next query on.
void CharacterCamouflage::Construct(engine::Ref<IEffectsFactory> effects, PlayerUpgradesHelper* helper,
                                    IConfigsProvider* configs, IPlayerProgressManager* progressManager) {
    effectsFactory = effects;
    upgradesHelper = helper;
    configsProvider = configs;
    playerProgressManager = progressManager;
}

// Call before Initialize, which prepares these models and fills the bag with their indices. The
// saved index and the bag both refer to positions in this list, so its order and size matter.
void CharacterCamouflage::SetModels(CharacterCamouflageModel* own,
                                    std::vector<engine::Ref<CharacterCamouflageModel>> disguises) {
    characterCamouflageModel = own;
    camoModels = std::move(disguises);
}

::PlayerProgress::CamoSkillData& CharacterCamouflage::RequireRecord(const char* operation) const {
    if (!camoSkillData) {
        throw engine::NullReferenceException(std::string("CharacterCamouflage::") + operation + " on '" + Name() +
                                             "': it was not initialized with a saved record.");
    }
    return *camoSkillData;
}

bool CharacterCamouflage::IsUnlocked() const { return camoSkillData && camoSkillData->IsUnlocked.Value(); }
bool CharacterCamouflage::IsCamouflaged() const { return camoSkillData && camoSkillData->CamouflageTime.Value() > 0; }
bool CharacterCamouflage::IsRecovering() const { return camoSkillData && camoSkillData->RecoveryTime.Value() > 0; }

// None also before Initialize, for an index outside the list and for a model reference that no
// longer resolves, so callers test the result.
CharacterCamouflageModel* CharacterCamouflage::CurrentCamoModel() const {
    if (!camoSkillData) return nullptr;
    const int index = camoSkillData->CamoModelIndex;
    if (index < 0 || index >= static_cast<int>(camoModels.size())) return nullptr;
    return camoModels[index].Get();
}

// The same multiplier lengthens the disguise and shortens the recovery. With a value of 5 and a
// multiplier of 2, the disguise gains 10 and the recovery loses 10. Without a config both are 0.
float CharacterCamouflage::CamouflageDuration(const PlayerConfig* config, float disguiseValue) {
    if (!config) return 0;
    return config->CamouflageInitialDuration + disguiseValue * config->CamouflageDisguiseStrengthMultiplier;
}

// There is no lower limit. A result of zero or less makes Recovering skip its loop and raise
// OnRecovered without waiting.
float CharacterCamouflage::RecoveryDuration(const PlayerConfig* config, float disguiseValue) {
    if (!config) return 0;
    return config->CamouflageInitialRecovery - disguiseValue * config->CamouflageDisguiseStrengthMultiplier;
}

float CharacterCamouflage::DisguiseValue() const {
    return RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::DisguiseStrength);
}

float CharacterCamouflage::TargetCamouflageDuration() const { return CamouflageDuration(playerConfig, DisguiseValue()); }

float CharacterCamouflage::TargetRecoveryDuration() const { return RecoveryDuration(playerConfig, DisguiseValue()); }

void CharacterCamouflage::RefillBag() {
    availableCamoModelsIds.clear();
    for (int i = 0; i < static_cast<int>(camoModels.size()); ++i) availableCamoModelsIds.push_back(i);
}

// Takes a random entry out of the bag and stores it in the record. From a bag of 0, 1, 2, position
// 1 gives model 1 and leaves 0, 2. With no models at all the index becomes -1 and the disguise
// runs its time without a model.
void CharacterCamouflage::DrawModel() {
    if (availableCamoModelsIds.empty()) RefillBag();
    auto& record = RequireRecord("DrawModel");
    if (availableCamoModelsIds.empty()) {
        record.CamoModelIndex = -1;
        return;
    }
    const int k = engine::Random::Range(0, static_cast<int>(availableCamoModelsIds.size()));
    record.CamoModelIndex = availableCamoModelsIds[k];
    availableCamoModelsIds.erase(availableCamoModelsIds.begin() + k);
}

// Keeps the index between -1 and the last model, which the bag removal in Initialize relies on.
// With 3 models, 2 stays, while 5 or -2 becomes -1. The record must already be set.
void CharacterCamouflage::RepairModelIndex() {
    auto& record = *camoSkillData;
    if (record.CamoModelIndex >= -1 && record.CamoModelIndex < static_cast<int>(camoModels.size())) return;
    engine::Log::Warning("CharacterCamouflage on '{}': the saved CamoModelIndex {} names none of the {} disguise "
                         "models; it becomes -1.",
                         Name(), record.CamoModelIndex, camoModels.size());
    record.CamoModelIndex = -1;
}

// Takes the time since the last stored recovery frame off what was left: 30 left and 12 seconds
// passed gives 18, and 45 passed gives 0. A negative or non-finite gap counts as 0. Camouflage
// time is not touched, so a disguise keeps its remainder while the game is closed.
void CharacterCamouflage::CountClosedTime() {
    auto& record = *camoSkillData;
    const double elapsed = (engine::DateTime::UtcNow() - record.RecoveryStartTime).TotalSeconds();
    const float passed = std::isfinite(elapsed) && elapsed > 0 ? static_cast<float>(elapsed) : 0.0f;
    const float left = record.RecoveryTime.Value();
    record.RecoveryTime.SetValue(passed >= left ? 0.0f : left - passed);
}

void CharacterCamouflage::Initialize() {
    CharactersConfig* characters = RequireService(configsProvider).GetConfig<CharactersConfig>();
    playerConfig = characters->GetConfig<PlayerConfig>(CharacterId::Spy);
    auto& progress = RequireService(playerProgressManager).PlayerProgress();
    if (!progress.CamoSkill) progress.CamoSkill = std::make_shared<::PlayerProgress::CamoSkillData>();
    // Shared with the player's progress, so each write by the routines lands directly in the data
    // that gets saved.
    camoSkillData = progress.CamoSkill;

    if (CharacterCamouflageModel* own = characterCamouflageModel.Get()) own->Initialize();
    for (const auto& ref : camoModels) {
        CharacterCamouflageModel* model = ref.Get();
        if (!model) continue;
        model->Initialize();
        // Disguises start switched off; Show switches the chosen one on again.
        model->GetGameObject().SetActive(false);
    }
    RepairModelIndex();
    RefillBag();
    const int current = camoSkillData->CamoModelIndex;
    // In a bag just filled, position and index are equal, so this removes exactly the model in
    // use. It depends on the repair and the refill above having run in that order. The model then
    // cannot be drawn again until the bag has been emptied and refilled.
    if (current != -1) availableCamoModelsIds.erase(availableCamoModelsIds.begin() + current);

    if (CamouflageView* view = camouflageView.Get()) {
        if (IsUnlocked() && IsCamouflaged()) {
            const float target = TargetCamouflageDuration();
            // The bar shows the share of the full time that is left, 6 of 20 giving 0.3. A target
            // of 0 shows an empty bar rather than dividing by it.
            view->UpdateProgress(target > 0 ? camoSkillData->CamouflageTime.Value() / target : 0);
            view->Show();
        } else {
            view->Hide();
        }
    }
    // Has to precede the IsRecovering test below. A recovery that ran out while the game was
    // closed then reads as over, and no routine starts for it.
    CountClosedTime();
    if (!IsUnlocked()) return;
    if (IsCamouflaged()) {
        // A disguise repaired to none takes a new model.
        if (camoSkillData->CamoModelIndex == -1) DrawModel();
        ContinueCamouflage();
    } else if (IsRecovering()) {
        ContinueRecovery();
    }
}

void CharacterCamouflage::TryStartCamouflage() {
    if (IsCamouflaged() || IsRecovering() || !IsUnlocked()) return;
    RestartCamouflage();
}

// Skips the checks of TryStartCamouflage and draws a new model for the full duration.
void CharacterCamouflage::RestartCamouflage() {
    DrawModel();
    StartCamouflageProgress(TargetCamouflageDuration());
}

// Keeps the saved model and passes the remaining time as the duration. The bar still measures
// against the full target, so it goes on from where it stood.
void CharacterCamouflage::ContinueCamouflage() {
    StartCamouflageProgress(RequireRecord("ContinueCamouflage").CamouflageTime.Value());
}

void CharacterCamouflage::ContinueRecovery() {
    StartRecoveryProgress(RequireRecord("ContinueRecovery").RecoveryTime.Value());
}

void CharacterCamouflage::TryStartRecovery() {
    if (IsRecovering() || !IsUnlocked()) return;
    StartRecoveryProgress(TargetRecoveryDuration());
}

void CharacterCamouflage::RestartRecovery() { StartRecoveryProgress(TargetRecoveryDuration()); }

// The single place where either routine starts. The running one is stopped first, so two routines
// never count down the same record.
void CharacterCamouflage::Replace(engine::Routine routine, const char* name) {
    StopRoutine(camouflaging);
    camouflaging = StartRoutine(std::move(routine), name);
}

void CharacterCamouflage::StartCamouflageProgress(float duration) {
    RequireRecord("StartCamouflageProgress");
    Replace(Camouflaging(duration), "CharacterCamouflage::Camouflaging");
}

void CharacterCamouflage::StartRecoveryProgress(float duration) {
    RequireRecord("StartRecoveryProgress");
    Replace(Recovering(duration), "CharacterCamouflage::Recovering");
}

void CharacterCamouflage::PlayEffect() {
    PlayEffectAt(effectsFactory.Get(), EffectsId::Smoke, *this, engine::Vector3::Zero, "CharacterCamouflage::PlayEffect");
}

engine::Routine CharacterCamouflage::Camouflaging(float duration) {
    // The routine's own copy of the pointer keeps the record alive across the frames it waits.
    auto record = camoSkillData;
    OnCamouflageStarted.Raise();
    CamouflageView* view = camouflageView.Get();
    if (view) view->Show();
    engine::Ref<CharacterCamouflage> self(this);
    if (CharacterCamouflageModel* own = characterCamouflageModel.Get()) {
        // The smoke comes when the own body has finished shrinking, morphDuration later. The
        // module may be gone by then, so the callback holds a reference it can test.
        own->Hide(MorphColor, morphDuration, [self] {
            if (self) self->PlayEffect();
        });
    }
    if (CharacterCamouflageModel* disguise = CurrentCamoModel()) disguise->Show(morphDuration);
    record->CamouflageTime.SetValue(duration);
    while (record->CamouflageTime.Value() > 0) {
        record->CamouflageTime.SetValue(std::max(0.0f, record->CamouflageTime.Value() - engine::Time::DeltaTime()));
        const float target = TargetCamouflageDuration();
        // The view is looked up again after each wait, since it may have been destroyed in
        // between. The target is recomputed too, so an upgrade bought during the disguise rescales
        // the bar.
        if ((view = camouflageView.Get())) view->UpdateProgress(target > 0 ? record->CamouflageTime.Value() / target : 0);
        co_await engine::NextFrame{};
    }
    if ((view = camouflageView.Get())) view->Hide();
    OnCamouflageFinished.Raise();
    // Must stay the last statement: it goes through Replace, which stops the handle of this very
    // routine.
    StartRecoveryProgress(TargetRecoveryDuration());
}

engine::Routine CharacterCamouflage::Recovering(float duration) {
    auto record = camoSkillData;
    if (CamouflageView* view = camouflageView.Get()) view->Hide();
    if (CharacterCamouflageModel* own = characterCamouflageModel.Get()) own->Show(morphDuration);
    if (CharacterCamouflageModel* disguise = CurrentCamoModel()) disguise->Hide(MorphColor, morphDuration);
    // Stamped anew on a resumed recovery as well. CountClosedTime has already taken the gap off
    // the duration, and the old stamp would let it be taken off a second time.
    record->RecoveryStartTime = engine::DateTime::UtcNow();
    record->RecoveryTime.SetValue(duration);
    while (record->RecoveryTime.Value() > 0) {
        record->RecoveryTime.SetValue(std::max(0.0f, record->RecoveryTime.Value() - engine::Time::DeltaTime()));
        record->RecoveryStartTime = engine::DateTime::UtcNow();
        co_await engine::NextFrame{};
    }
    OnRecovered.Raise();
    // Lets go of the finished routine, so the next Replace has nothing old to stop.
    camouflaging = {};
}

// Only the scene references and the morph time are listed here. The saved record, the bag and the
// routine handle are rebuilt at run time.
void CharacterCamouflage::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "characterCamouflageModel", characterCamouflageModel);
    engine::Field(v, "camoModels", camoModels);
    engine::Field(v, "camouflageView", camouflageView);
    engine::Field(v, "morphDuration", morphDuration);
}

void CharacterCamouflage::SetView(CamouflageView* value) { camouflageView = value; }
