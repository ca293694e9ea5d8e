#pragma once
// Drives a character's look: the animator's six triggers (at most one pending at a time) and its "Speed"
// parameter while running, the attack's hit, and the emission flashes between the normal and the recruited
// material of the model.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Modules/CharacterAnimationsHandler.h"

class QuestTargetIconHandler;

class CharacterView : public engine::Behaviour {
public:
    // The emission a flash peaks at.
    static constexpr float RecruitedFlashEmission = 65.0f;
    static constexpr float OriginalFlashEmission = 10.0f;
    static int Emission();

    CharacterView();

    void Initialize();
    void PlayIdle() { SetTrigger(idleHash); }
    void PlayRun() { SetTrigger(runHash); }
    void PlayDance() { SetTrigger(danceHash); }
    void PlayWave() { SetTrigger(waveHash); }
    void PlayArrest() { SetTrigger(arrestHash); }
    // Sets "Attack"; onHit runs at the animation's next hit event. One hit is pending at a time: a call before
    // the hit replaces the earlier callback, so one hit event deals one hit.
    void PlayAttack(std::function<void()> onHit);
    void SetRecruitedMaterialAnimated();
    void SetOriginalMaterialAnimated();
    void EnableAnimator();
    void DisableAnimator();

    engine::Renderer* Model() const { return skinnedMeshRenderer.Get(); }
    // The quest icon above the character; none on characters without one.
    ::QuestTargetIconHandler* QuestTargetIconHandler() const { return questTargetIconHandler.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }
    float RunAtSpeed() const { return runAtSpeed; }
    void SetRunAtSpeed(float value) { runAtSpeed = value; }
    void SetCharacter(Character* value) { character = value; }
    void SetAnimator(engine::Animator* value) {
        animator = value;
        speedWritten = false;
    }
    void SetModel(engine::Renderer* value) { skinnedMeshRenderer = value; }
    void SetMaterials(engine::Material* original, engine::Material* recruited);
    void SetAnimationsHandler(CharacterAnimationsHandler* value) { animationsHandler = value; }
    bool IsHitPending() const { return pendingHit.Connected(); }

    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetTrigger(int triggerHash);
    void SetSpeed(float value);
    void SetOriginalMaterial();
    void SetRecruitedMaterial();
    engine::Animator& RequireAnimator(const char* operation) const;
    engine::Renderer& RequireModel(const char* operation) const;

    engine::Ref<Character> character;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> skinnedMeshRenderer;
    engine::Ref<engine::Material> originalMaterial;
    engine::Ref<engine::Material> recruitedMaterial;
    engine::Ref<::QuestTargetIconHandler> questTargetIconHandler;
    engine::Ref<CharacterAnimationsHandler> animationsHandler;
    float runAtSpeed = 3;
    const int idleHash;
    const int runHash;
    const int danceHash;
    const int waveHash;
    const int speedHash;
    const int arrestHash;
    const int attackHash;
    int tweenId = 0;
    float writtenSpeed = 0;
    bool speedWritten = false;
    engine::ScopedConnection pendingHit;
};
