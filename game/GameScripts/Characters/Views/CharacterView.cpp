/*
 * Drives a character's animator and the material of its model. Animation goes through SetTrigger
 * and SetSpeed, with Update feeding the speed from the owning character while it runs. The two
 * animated material changes are emission flashes that work on the model's own material copy and
 * end by putting the shared material back. Both flashes use one tween id, so a new one replaces
 * the old; Initialize has to set that id before either is used.
 */
#include "game/GameScripts/Characters/Views/CharacterView.h"

#include "engine/assets/AssetField.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Quests/QuestTargetIconHandler.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Modules/CharacterAnimationsHandler.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

ENGINE_REGISTER_TYPE(CharacterView, "CharacterView", "Behaviour")

namespace {

constexpr std::string_view EmissionName = "_Emission";
constexpr float RecruitedRiseTime = 0.1f;
constexpr float RecruitedSettleTime = 0.15f;
constexpr float OriginalStepTime = 0.05f;

}  // namespace

int CharacterView::Emission() {
    // The property id is looked up once, on the first call, and shared by all views.
    static const int id = engine::Material::PropertyToID(EmissionName);
    return id;
}

// Names are hashed once per view, so later animator calls pass plain numbers.
CharacterView::CharacterView()
    : idleHash(engine::Animator::StringToHash("Idle")),
      runHash(engine::Animator::StringToHash("Run")),
      danceHash(engine::Animator::StringToHash("Dance")),
      waveHash(engine::Animator::StringToHash("Wave")),
      speedHash(engine::Animator::StringToHash("Speed")),
      arrestHash(engine::Animator::StringToHash("Arrest")),
      attackHash(engine::Animator::StringToHash("Attack")) {}

void CharacterView::Initialize() { tweenId = GetInstanceID(); }

engine::Animator& CharacterView::RequireAnimator(const char* operation) const {
    return RequiredPart(animator, *this, "CharacterView", operation, "animator");
}

engine::Renderer& CharacterView::RequireModel(const char* operation) const {
    return RequiredPart(skinnedMeshRenderer, *this, "CharacterView", operation, "model renderer");
}

void CharacterView::SetTrigger(int triggerHash) {
    engine::Animator& a = RequireAnimator("SetTrigger");
    // Clears every trigger of the view first. A trigger the animator has not yet consumed stays
    // set, and would otherwise fire after the new one. Speed is left out because it is a float
    // parameter.
    for (int hash : {idleHash, runHash, danceHash, waveHash, arrestHash, attackHash}) a.ResetTrigger(hash);
    a.SetTrigger(triggerHash);
}

void CharacterView::SetSpeed(float value) {
    // Only the view writes "Speed", and a walk at a steady speed gives the same value frame after frame.
    if (speedWritten && value == writtenSpeed) return;
    RequireAnimator("SetSpeed").SetFloat(speedHash, value);
    writtenSpeed = value;
    speedWritten = true;
}

// The callback runs at most once per call, when the animation reports its hit. The connection is
// made before the trigger is set, so the hit cannot be missed, and a second attack before the hit
// drops the first callback.
void CharacterView::PlayAttack(std::function<void()> onHit) {
    CharacterAnimationsHandler* handler = &RequiredPart(animationsHandler, *this, "CharacterView", "PlayAttack",
                                                        "animations handler");
    engine::Ref<CharacterView> self(this);
    // Assigning ends the connection of an earlier call that is still waiting.
    pendingHit = handler->OnHitDealt.Connect([self, onHit = std::move(onHit)] {
        // Copied out first, because disconnecting may destroy this lambda and the onHit it holds
        // while it is still running. Disconnecting before the call also lets the callback start a
        // new attack without losing the new connection.
        std::function<void()> callback = onHit;
        if (self) self->pendingHit.Disconnect();
        if (callback) callback();
    });
    SetTrigger(attackHash);
}

// Assigns the shared asset, so the model stops wearing the copy a flash made.
void CharacterView::SetOriginalMaterial() { RequireModel("SetOriginalMaterial").SetSharedMaterial(originalMaterial.Get()); }

void CharacterView::SetRecruitedMaterial() { RequireModel("SetRecruitedMaterial").SetSharedMaterial(recruitedMaterial.Get()); }

void CharacterView::SetMaterials(engine::Material* original, engine::Material* recruited) {
    originalMaterial = original;
    recruitedMaterial = recruited;
}

// Raises the glow on the current material for 0.1 s, swaps to the recruited one at the peak, then
// lets the glow fall for 0.15 s. The swap thus happens where the flash hides it.
void CharacterView::SetRecruitedMaterialAnimated() {
    engine::Tweens::Kill(tweenId);
    // GetMaterial gives the model its own copy, so the glow does not spread to other models with
    // the same shared material.
    engine::Material* own = RequireModel("SetRecruitedMaterialAnimated").GetMaterial();
    if (!own) {
        throw engine::NullReferenceException("CharacterView::SetRecruitedMaterialAnimated on '" + Name() +
                                             "': the model has no material.");
    }
    engine::Ref<CharacterView> self(this);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoFloat(*own, RecruitedFlashEmission, EmissionName, RecruitedRiseTime))
        .OnComplete([self] {
            if (!self || !self->skinnedMeshRenderer || !self->recruitedMaterial) return;
            engine::Renderer& model = *self->skinnedMeshRenderer;
            model.SetMaterial(self->recruitedMaterial.Get());
            engine::Material* recruited = model.GetMaterial();
            // The fresh copy starts with the asset's own emission; lifting it to the peak keeps
            // the brightness from jumping at the swap.
            recruited->SetFloat(Emission(), RecruitedFlashEmission);
            // Read from the asset and not from the copy, which has just been set to the peak.
            float settled = self->recruitedMaterial->GetFloat(Emission());
            // The second half takes the same id, so a new flash or OnDestroy can stop it as well.
            engine::Tweens::NewSequence()
                .SetId(self->tweenId)
                .Append(engine::Tweens::DoFloat(*recruited, settled, EmissionName, RecruitedSettleTime))
                .OnComplete([self] {
                    if (self && self->skinnedMeshRenderer) self->SetRecruitedMaterial();
                });
        });
}

// The way back takes 0.05 s up and 0.05 s down. Here the whole flash is one sequence, with the
// swap as a callback between the two halves.
void CharacterView::SetOriginalMaterialAnimated() {
    engine::Tweens::Kill(tweenId);
    engine::Renderer& model = RequireModel("SetOriginalMaterialAnimated");
    engine::Material* own = model.GetMaterial();
    if (!own || !originalMaterial) {
        throw engine::NullReferenceException("CharacterView::SetOriginalMaterialAnimated on '" + Name() +
                                             "': the model or the normal material has no material.");
    }
    engine::Ref<CharacterView> self(this);
    float settled = originalMaterial->GetFloat(Emission());
    // Putting the normal material back drops the model's copy taken above, so the fall from the peak runs on the
    // copy of the normal material that the model wears from then on.
    auto fall = engine::Tweens::Float(OriginalFlashEmission, settled, OriginalStepTime, [self](float value) {
        if (!self || !self->skinnedMeshRenderer) return;
        // The material is fetched at each step because the callback swaps it after this tween has
        // been built; a pointer taken here would be to the old copy.
        if (engine::Material* current = self->skinnedMeshRenderer->GetMaterial()) current->SetFloat(Emission(), value);
    });
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(engine::Tweens::DoFloat(*own, OriginalFlashEmission, EmissionName, OriginalStepTime))
        .AppendCallback([self] {
            if (!self || !self->skinnedMeshRenderer) return;
            self->SetOriginalMaterial();
            if (engine::Material* current = self->skinnedMeshRenderer->GetMaterial()) {
                current->SetFloat(Emission(), OriginalFlashEmission);
            }
        })
        .Append(fall)
        .OnComplete([self] {
            // The shared asset returns once the copy's emission has come down to the asset's
            // value, so this last change does not show.
            if (self && self->skinnedMeshRenderer) self->SetOriginalMaterial();
        });
}

void CharacterView::EnableAnimator() { RequireAnimator("EnableAnimator").SetEnabled(true); }

void CharacterView::DisableAnimator() { RequireAnimator("DisableAnimator").SetEnabled(false); }

void CharacterView::Update() {
    Character* owner = character.Get();
    // In states other than Run the animator keeps the last speed written.
    if (!owner || owner->CurrentState() != Character::State::Run) return;
    // The range runs from standing still to runAtSpeed, the serialized speed that stands for a
    // full run.
    SetSpeed(MathExtensions::Normalize(owner->CurrentSpeed(), 0, runAtSpeed));
}

// Stops a flash still in progress, whose tweens work on this model's material.
void CharacterView::OnDestroy() { engine::Tweens::Kill(tweenId); }

void CharacterView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "character", character);
    engine::Field(v, "animator", animator);
    engine::Field(v, "skinnedMeshRenderer", skinnedMeshRenderer);
    engine::AssetField(v, "originalMaterial", originalMaterial);
    engine::AssetField(v, "recruitedMaterial", recruitedMaterial);
    engine::Field(v, "questTargetIconHandler", questTargetIconHandler);
    engine::Field(v, "animationsHandler", animationsHandler);
    engine::Field(v, "runAtSpeed", runAtSpeed);
}
