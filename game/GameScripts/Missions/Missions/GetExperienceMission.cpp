/*
 * Brings the mission's steps level with the experience owned, then adds each increase until the
 * target is reached. Enough experience at the start completes it at once.
 */
#include "game/GameScripts/Missions/Missions/GetExperienceMission.h"

#include <algorithm>
#include <limits>

#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"

REGISTER_INJECTION(GetExperienceMission, Mission)

namespace {

// Steps are 32-bit: larger amounts count as the largest.
std::int32_t AsSteps(std::uint64_t amount) {
    // An amount of 3000000000 becomes 2147483647; a direct cast could turn it negative.
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(amount < max ? amount : max);
}

}  // namespace

GetExperienceMission::GetExperienceMission(MissionConfig& missionConfig)
    : Mission(missionConfig), config(static_cast<GetExperienceMissionConfig&>(missionConfig)) {}

engine::Routine GetExperienceMission::MissionProgress() {
    Currency& experience = RequireService(currencyManager).GetCurrency(CurrencyId::Experience);
    // A negative target is raised to 0 before the cast, which would otherwise make it huge.
    if (experience.Amount() >= static_cast<std::uint64_t>(std::max(config.TargetSteps, 0))) {
        ForceCompleteMission();
        co_return;
    }
    // Replaces the saved steps: with 40 owned and a target of 100, an increase of 60 completes the
    // mission.
    SetSteps(AsSteps(experience.Amount()));
    ClearCompletionFlag();
    Listen(experience.OnIncrease.Connect([this](std::uint64_t increase) { CountSteps(AsSteps(increase)); }));
    co_await UntilCompletionFlag();
    UndoSetUp();
    InvokeOnCompleted();
}
