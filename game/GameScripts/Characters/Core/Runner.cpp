/*
 * Switches a person between fleeing and calming down. Detection stores the character to flee from
 * and starts RunningAway; losing that same character starts Relaxing. Both use the inherited
 * movement slot, so starting one stops the other.
 */
#include "game/GameScripts/Characters/Core/Runner.h"

#include <memory>

#include "engine/data/TypeRegistry.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/routines/WaitWhile.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"
#include "game/GameScripts/Characters/Core/TargetCamouflage.h"

ENGINE_REGISTER_TYPE(Runner, "Runner", "Citizen")
REGISTER_INJECTION(Runner, void)

namespace {
constexpr float RunDistance = 100;
}

bool Runner::IsTargetCamouflaged() const { return TargetCamouflage::IsCamouflaged(targetToRunFrom.Get()); }

void Runner::OnDetected(Character& character) {
    Citizen::OnDetected(character);
    StartRunAwayRoutine(character);
}

void Runner::OnLost(Character& character) {
    Citizen::OnLost(character);
    StopRunAwayRoutine(character);
}

void Runner::StartRunAwayRoutine(Character& target) {
    targetToRunFrom = &target;
    StartMovementRoutine(RunningAway());
}

void Runner::StopRunAwayRoutine(Character& target) {
    // Losing some other character does not end the flight from the current one.
    if (targetToRunFrom.Get() != &target) return;
    StartMovementRoutine(Relaxing());
}

engine::Routine Runner::RunningAway() {
    co_await engine::WaitWhile([this] { return IsTargetCamouflaged(); });
    SetSpeed(RequireConfig<RunnerConfig>().RunAwaySpeed);
    // The target is read again for each leg, so the direction follows its latest position and the
    // loop ends when it is gone.
    while (Character* target = targetToRunFrom.Get()) {
        engine::Vector3 away = GetTransform().Position() - target->GetTransform().Position();
        // Two characters on the same spot give no direction to normalise.
        away = away.Magnitude() > 0.00001f ? away.Normalized() : engine::Vector3::Zero;
        // The arrival handler outlives this frame when the run is replaced first, so it holds shared state.
        auto reached = std::make_shared<bool>(false);
        // From x = 3 with the target at x = 1 the goal is x = 103.
        MoveTo(GetTransform().Position() + away * RunDistance, [reached] { *reached = true; });
        auto arrived = [reached] { return *reached; };
        co_await engine::WaitUntil(arrived);
    }
}

engine::Routine Runner::Relaxing() {
    const RunnerConfig& config = RequireConfig<RunnerConfig>();
    co_await engine::WaitForSeconds{config.RelaxDelay};
    SetSpeed(config.MoveSpeed);
    // Cleared only after the delay, so IsRunning stays true until then.
    targetToRunFrom = nullptr;
    StartSpawnPointMovementRoutine(true);
}
