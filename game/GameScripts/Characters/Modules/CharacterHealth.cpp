/*
 * Holds a current value against a maximum; changes that go through show on the bar first and then
 * raise events, except for a killing blow, which raises OnKilled before the bar moves. Initialize
 * has to run before the state means anything: with both values at 0, IsDead and IsFull are both
 * true.
 */
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Views/HealthView.h"
#include "game/GameScripts/Services/EffectsServices/EffectPlayback.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"

ENGINE_REGISTER_TYPE(CharacterHealth, "CharacterHealth", "Behaviour")
REGISTER_INJECTION(CharacterHealth, void)

namespace {
constexpr float HealBurstHeight = 0.5f;
}  // namespace

void CharacterHealth::Construct(engine::Ref<IEffectsFactory> effects) { effectsFactory = effects; }

void CharacterHealth::Initialize(float newMaxHealth) {
    maxHealth = newMaxHealth;
    Refill(true);
}

void CharacterHealth::Refill(bool now) {
    currentHealth = maxHealth;
    UpdateBar(now);
    OnChanged.Raise();
}

// With 10 left, a blow of 15 gives -5, which is stored as 0. An OnKilled handler that refills the
// health is respected, because the bar is drawn afterwards from the current value.
void CharacterHealth::TakeDamage(float damage) {
    if (isInvincible) return;
    currentHealth -= damage;
    if (currentHealth <= 0) {
        currentHealth = 0;
        OnKilled.Raise();
    }
    UpdateBar(false);
    OnDamage.Raise();
    OnChanged.Raise();
}

void CharacterHealth::Heal(float heal) {
    // With 90 of 100, healing 25 gives 100, not 115.
    currentHealth = std::min(currentHealth + heal, maxHealth);
    UpdateBar(false);
    OnChanged.Raise();
}

void CharacterHealth::HealAll() {
    Refill(false);
    PlayEffectAt(effectsFactory.Get(), EffectsId::HealBurst, *this, engine::Vector3(0, HealBurstHeight, 0),
                 "CharacterHealth::HealAll");
}

void CharacterHealth::SetHealthSilent(float health) {
    // The inner max keeps the upper bound from falling below 0, where std::clamp would be
    // undefined.
    currentHealth = std::clamp(health, 0.0f, std::max(0.0f, maxHealth));
    UpdateBar(true);
}

// The view is optional. Visibility is settled before the progress, and now picks the immediate
// variant of both.
void CharacterHealth::UpdateBar(bool now) {
    HealthView* view = healthView.Get();
    if (!view) return;
    if (currentHealth >= maxHealth) {
        if (now) view->HideNow(); else view->Hide();
    } else {
        if (now) view->ShowNow(); else view->Show();
    }
    view->UpdateProgressNow(currentHealth, maxHealth, now);
}

void CharacterHealth::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "healthView", healthView);
}

void CharacterHealth::SetView(HealthView* value) { healthView = value; }
