#pragma once
// A character's health, with its bar. Damage is ignored while invincible; a blow that takes the health to 0 or
// below sets it to 0 and raises OnKilled at once, before the bar and the damage and change events. A full bar is
// never visible.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class HealthView;
class IEffectsFactory;

class CharacterHealth : public engine::Behaviour, public IInjectable {
public:
    engine::Event<> OnChanged;
    engine::Event<> OnDamage;
    engine::Event<> OnKilled;

    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsInvincible() const { return isInvincible; }
    bool IsDead() const { return currentHealth <= 0; }
    bool IsFull() const { return currentHealth >= maxHealth; }
    HealthView* View() const { return healthView.Get(); }
    void SetView(HealthView* value);

    // Sets the maximum and refills at once.
    void Initialize(float newMaxHealth);
    void Refill(bool now);
    void TakeDamage(float damage);
    // Capped at the maximum.
    void Heal(float heal);
    // Refills animated, then plays the heal burst half a unit above the character.
    void HealAll();
    // Clamped to 0..max; the bar follows at once and no event is raised.
    void SetHealthSilent(float health);
    void MakeInvincible() { isInvincible = true; }
    void MakeVulnerable() { isInvincible = false; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IEffectsFactory> effects);

    void UpdateBar(bool now);

    engine::Ref<HealthView> healthView;
    engine::Ref<IEffectsFactory> effectsFactory;
    float currentHealth = 0;
    float maxHealth = 0;
    bool isInvincible = false;
};
