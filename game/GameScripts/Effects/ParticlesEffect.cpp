/*
 * Offers immediate, queued and delayed plays of the object's particle system, all of which end in
 * the plain Play. Queued points wait in a deque that Update drains, and delayed plays are tween
 * sequences tagged with this effect, which OnDestroy kills. Playing, colouring and stopping go
 * through TryInitialize, so they also work before Awake.
 */
#include "game/GameScripts/Effects/ParticlesEffect.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"

bool ParticlesEffect::TryInitialize() {
    // The search happens once, even when it finds nothing: a particle system added later is not
    // picked up, and each later call logs the error again.
    if (!isInitialized) {
        particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
        isInitialized = true;
    }
    if (particleSystem) return true;
    engine::Log::Error("ParticlesEffect on '{}': there is no particle system on its object.", Name());
    return false;
}

void ParticlesEffect::Play(const engine::Vector3& point) {
    GetTransform().SetPosition(point);
    Play();
}

void ParticlesEffect::Play() {
    if (!TryInitialize()) return;
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    particleSystem->Play();
}

void ParticlesEffect::PlaySequence(const engine::Vector3& point) {
    // Created by the first queued play; until then Update returns at once.
    if (!sequence) sequence.emplace();
    GetTransform().SetPosition(point);
    sequence->push_back(point);
}

void ParticlesEffect::Play(const engine::Vector3& point, float delay) {
    engine::Ref<ParticlesEffect> self(this);
    engine::Tweens::NewSequence().SetId(this).SetTarget(this).AppendInterval(delay).AppendCallback([self, point] {
        if (self) self->Play(point);
    });
}

void ParticlesEffect::Play(const engine::Vector3& point, const engine::Color& color, float delay) {
    engine::Ref<ParticlesEffect> self(this);
    engine::Tweens::NewSequence().SetId(this).SetTarget(this).AppendInterval(delay).AppendCallback(
        [self, point, color] {
            if (!self) return;
            // Set when the delay ends rather than when asked, so a play due earlier keeps its own
            // colour. The colour then stays for later plays.
            self->SetColor(color);
            self->Play(point);
        });
}

void ParticlesEffect::SetColor(const engine::Color& color) {
    if (!TryInitialize()) return;
    particleSystem->SetStartColor(engine::ParticleSystem::MinMaxGradient(color, ColorExtensions::SetA(color, 0.25f)));
}

void ParticlesEffect::Stop() {
    // Comes before the check, so the queue empties even without a particle system. Delayed plays
    // are not in the queue and still happen.
    if (sequence) sequence->clear();
    if (!TryInitialize()) return;
    particleSystem->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
}

void ParticlesEffect::StopNow() {
    if (sequence) sequence->clear();
    if (!TryInitialize()) return;
    particleSystem->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

bool ParticlesEffect::IsPlaying() const { return particleSystem && particleSystem->IsPlaying(); }

void ParticlesEffect::Update() {
    if (!sequence || sequence->empty()) return;
    // Copied, because pop_front destroys the element that front refers to.
    engine::Vector3 point = sequence->front();
    sequence->pop_front();
    // Moves the effect again, since later PlaySequence calls may have moved it to their own points
    // meanwhile.
    Play(point);
}

void ParticlesEffect::OnDestroy() { engine::Tweens::Kill(this); }

ENGINE_REGISTER_TYPE(ParticlesEffect, "ParticlesEffect", "Behaviour")
