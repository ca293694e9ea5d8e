/*
 * Runs chase and punches as one coroutine that detection starts and stops. The shared state is
 * target: StartAttackRoutine sets it, StopAttackRoutine clears it, and the coroutine and the punch
 * callback read it again at each use because the character can vanish between frames. A kill
 * returns the fighter to wandering but does not clear target, which is what keeps
 * StartAttackRoutine from starting over on the same character.
 */
#include "game/GameScripts/Characters/Core/Fighter.h"

#include "engine/data/TypeRegistry.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/WaitWhile.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Characters/Configs/FighterConfig.h"
#include "game/GameScripts/Characters/Core/TargetCamouflage.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"

ENGINE_REGISTER_TYPE(Fighter, "Fighter", "Citizen")
REGISTER_INJECTION(Fighter, void)

namespace {
// The gap between the two distances stops flickering between chase and punch: with
// minAttackDistance 2 the chase ends at 2, and starts again only beyond 3.
constexpr float LoseFactor = 1.5f;

// A character without a health module counts as alive.
bool IsGoneOrDead(const Character* c) { return !c || (c->Health() && c->Health()->IsDead()); }
}  // namespace

bool Fighter::IsTargetCamouflaged() const { return TargetCamouflage::IsCamouflaged(target.Get()); }

void Fighter::OnDetected(Character& character) {
    Citizen::OnDetected(character);
    StartAttackRoutine(character);
}

void Fighter::OnLost(Character& character) {
    Citizen::OnLost(character);
    StopAttackRoutine(character);
}

void Fighter::StartAttackRoutine(Character& newTarget) {
    if (target || IsRecruited()) return;
    // Set before the routine starts, because Attacking reads target from its first step.
    target = &newTarget;
    StartMovementRoutine(Attacking());
}

void Fighter::StopAttackRoutine(Character& lostTarget) {
    // The loss of some other character must not break off the current chase.
    if (target.Get() != &lostTarget) return;
    target = nullptr;
    // Undoes the ChaseSpeed that Attacking may have set; without a config the speed stays as it
    // is.
    if (const auto* config = charactersConfig ? charactersConfig->GetConfig<FighterConfig>(Id()) : nullptr) {
        SetSpeed(config->MoveSpeed);
    }
    StartSpawnPointMovementRoutine(true);
}

bool Fighter::IsTargetLost() const {
    const Character* t = target.Get();
    return !t || engine::Vector3::Distance(GetTransform().Position(), t->GetTransform().Position()) >
                     LoseFactor * minAttackDistance;
}

void Fighter::Punch(const FighterConfig& config) {
    // The callback holds a weak handle to the fighter and a copy of the damage, so it needs
    // neither the fighter nor the config to outlive the punch animation.
    engine::Ref<Fighter> self(this);
    const float damage = config.Damage;
    PlayPunch([self, damage] {
        if (!self) return;
        Character* t = self->target.Get();
        if (!t) return;
        if (CharacterHealth* health = t->Health()) health->TakeDamage(damage);
        if (IsGoneOrDead(self->target.Get())) self->StartSpawnPointMovementRoutine(false);
    });
}

engine::Routine Fighter::Attacking() {
    co_await engine::WaitWhile([this] { return IsTargetCamouflaged(); });
    const FighterConfig& config = RequireConfig<FighterConfig>();
    SetSpeed(config.ChaseSpeed);
    while (true) {
        while (true) {
            Character* t = target.Get();
            if (!t) co_return;
            const engine::Vector3 to = t->GetTransform().Position() - GetTransform().Position();
            // Leaving the loop here also keeps a zero vector from being normalized when both stand
            // on the same spot.
            if (to.Magnitude() <= minAttackDistance) break;
            Move(to.Normalized());
            co_await engine::NextFrame{};
        }
        SetSpeed(config.MoveSpeed);
        Punch(config);
        float interval = 0;
        while (true) {
            bool lost = false;
            // The distance is tested each frame of the pause, so an escape cuts it short. With
            // DamageInterval 1 and frames of 0.25 s, interval runs to 1.25 over five frames, and
            // the next punch falls on the sixth because of the extra NextFrame below.
            while (interval <= config.DamageInterval) {
                interval += engine::Time::DeltaTime();
                if (IsTargetLost()) {
                    lost = true;
                    break;
                }
                co_await engine::NextFrame{};
            }
            if (lost) {
                co_await engine::NextFrame{};
                SetSpeed(config.ChaseSpeed);
                // Leaves only the punching loop; the outer loop then begins the chase again.
                break;
            }
            if (IsGoneOrDead(target.Get())) {
                StartSpawnPointMovementRoutine(false);
                co_return;
            }
            co_await engine::NextFrame{};
            Punch(config);
            interval = 0;
        }
    }
}

void Fighter::VisitFields(engine::FieldVisitor& v) {
    Citizen::VisitFields(v);
    engine::Field(v, "minAttackDistance", minAttackDistance);
}
