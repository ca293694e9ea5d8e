/*
 * Builds analytics events from the events config and the player's saved progress, then hands them
 * to the engine's service. The mission and progression methods give Send a lambda that sets the
 * event's own parameters; Send finds the config entry, names the event, runs the lambda and adds
 * the configured blocks before recording. Construct has to supply the services first, and nothing
 * is recorded until OnInitialized has set isReady.
 */
#include "game/GameScripts/Services/AnalyticsManager/AnalyticsManager.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Services/AnalyticsManager/ParametersIdsNames.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

REGISTER_INJECTION(AnalyticsManager, void)

namespace {

// The state must match exactly, so a captured area does not count as unlocked, and an area without
// saved data is skipped. With saved states Captured, Captured, Unlocked in config order, asking
// for Captured gives the second area and asking for Unlocked the third.
AreaId LastAreaIn(IConfigsProvider& configs, IPlayerProgressManager& progress, Area::AreaState state) {
    const auto& list = configs.GetConfig<AreasConfig>()->Configs();
    const auto& areas = *progress.PlayerProgress().Areas;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto data = areas.GetAreaData(it->Id);
        if (data && data->State == state) return it->Id;
    }
    return AreaId::None;
}

// The record keeps amounts unsigned; the service takes signed 64-bit values.
std::int64_t Saturated(std::uint64_t amount) {
    // Larger amounts are clamped to 9223372036854775807. A plain cast would turn 2^63 into a
    // negative number.
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(amount > max ? max : amount);
}

}  // namespace

void AnalyticsManager::Construct(IConfigsProvider* configs, IPlayerProgressManager* progress,
                                 engine::Ref<ICurrencyManager> currencies) {
    configsProvider = configs;
    playerProgressManager = progress;
    currencyManager = currencies;
}

void AnalyticsManager::Initialize(Action onComplete) {
    auto& service = engine::AnalyticsService::Get();
    // Connected before InitializeAsync is called, so a signal raised during that call still
    // reaches the handler.
    initialized = service.OnInitialized.Connect([this, onComplete] { OnInitialized(onComplete); });
    service.InitializeAsync();
}

void AnalyticsManager::OnInitialized(const Action& onComplete) {
    // A copy: dropping the connection releases the handler that holds the callback.
    const Action callback = onComplete;
    initialized.Disconnect();
    // Keeps the start of data collection, the first event and the callback to a single run.
    if (isReady) return;
    isReady = true;
    engine::AnalyticsService::Get().StartDataCollection();
    // A player who has not started the first area gets a Start event for it. This has to follow
    // isReady = true, because Send drops events while the flag is false.
    if (!RequireService(playerProgressManager).PlayerProgress().Areas->IsFirstAreaStarted) {
        SendProgressionEvent(EventProgressionType::Start, EventLevelType::Regular, AreaId::Arizona);
    }
    if (callback) callback();
}

AreaId AnalyticsManager::GetLastUnlockedArea(IConfigsProvider& configs, IPlayerProgressManager& progress) {
    return LastAreaIn(configs, progress, Area::AreaState::Unlocked);
}

AreaId AnalyticsManager::GetLastCapturedArea(IConfigsProvider& configs, IPlayerProgressManager& progress) {
    return LastAreaIn(configs, progress, Area::AreaState::Captured);
}

// The lambda may capture the arguments by reference because Send runs it before returning.
void AnalyticsManager::SendProgressionEvent(EventProgressionType type, EventLevelType levelType, AreaId area) {
    Send(AnalyticsEventId::LevelProgression, [&](AnalyticsEvent& event) {
        event.SetParameter(ParametersIdsNames::ChapterName, ToString(area));
        event.SetParameter(ParametersIdsNames::LevelProgressionType, ToString(type));
        event.SetParameter(ParametersIdsNames::LevelType, ToString(levelType));
    });
}

// The area lookup runs before Send and so outside its try block, which is why it needs its own
// catch. When no area is unlocked, the event still goes out, with AreaId::None as its chapter.
void AnalyticsManager::SendProgressionEvent(EventProgressionType type, EventLevelType levelType) {
    AreaId area = AreaId::None;
    try {
        area = GetLastUnlockedArea(RequireService(configsProvider), RequireService(playerProgressManager));
    } catch (const std::exception& error) {
        engine::Log::Error("AnalyticsManager: the LevelProgression event is dropped: the last unlocked region could "
                           "not be read: {}",
                           error.what());
        return;
    }
    SendProgressionEvent(type, levelType, area);
}

void AnalyticsManager::SendMissionEvent(MissionId id, EventMissionProgressionType type) {
    Send(AnalyticsEventId::MissionProgression, [&](AnalyticsEvent& event) {
        const auto data = RequireService(playerProgressManager).PlayerProgress().Missions->GetMissionData(id);
        event.SetParameter(ParametersIdsNames::MissionId, ToString(id));
        // A mission with no saved data reports 0 completed steps.
        event.SetParameter(ParametersIdsNames::MissionCompletedSteps,
                           static_cast<std::int32_t>(data ? data->CompletedSteps.Value() : 0));
        event.SetParameter(ParametersIdsNames::MissionProgressionType, ToString(type));
    });
}

// The entry lookup and the fill run before the readiness check, so a missing entry or a failing
// fill is logged as such even while the service is not ready. Exceptions derived from
// std::exception end here as a logged error and do not reach the caller.
template <class Fill>
void AnalyticsManager::Send(AnalyticsEventId id, Fill&& fill) {
    try {
        auto& entry = RequireService(configsProvider).GetConfig<AnalyticsEventsConfig>()->GetConfig(id);
        AnalyticsEvent event(entry.EventName());
        fill(event);
        if (!isReady) {
            engine::Log::Error("<color=red>Analytics event not sent: {0}. Analytics is not initialized.</color>",
                               ToString(id));
            return;
        }
        // Comes after the fill, so a configured block that uses the same parameter name is set
        // last.
        AddAdditionalParameters(entry, event);
        engine::AnalyticsService::Get().RecordEvent(event);
    } catch (const std::exception& error) {
        engine::Log::Error("AnalyticsManager: the {} event is dropped: {}", ToString(id), error.what());
        return;
    }
    // Reached only when RecordEvent has returned without throwing; the other paths return earlier.
    engine::Log::Info("<color=cyan>Analytics event sent: {0}</color>", ToString(id));
}

// Works through the blocks in config order. A throw from one block abandons the whole event,
// including parameters already set, because Send catches it before RecordEvent is reached.
void AnalyticsManager::AddAdditionalParameters(const AnalyticsEventsConfig::AnalyticsEventConfig& entry,
                                               AnalyticsEvent& event) {
    using Category = AnalyticsEventsConfig::EventAdditionalDataBlockCategory;
    auto& configs = RequireService(configsProvider);
    auto& progress = RequireService(playerProgressManager);
    for (const auto& block : entry.AdditionalData) {
        switch (block.Category) {
            case Category::Progression:
                // The two flags are independent: a block can add both parameters, one or none.
                if (block.LastUnlockedArea) {
                    event.SetParameter(ParametersIdsNames::LastUnlockedChapter,
                                       ToString(GetLastUnlockedArea(configs, progress)));
                }
                if (block.LastCapturedArea) {
                    event.SetParameter(ParametersIdsNames::LastCapturedChapter,
                                       ToString(GetLastCapturedArea(configs, progress)));
                }
                break;
            case Category::Currency:
                for (CurrencyId id : block.CurrencyIds) {
                    const std::uint64_t amount = RequireService(currencyManager).GetCurrency(id).Amount();
                    // The key is built from the currency's name, so a currency named SoftCoins
                    // would be sent as "currency_soft_coins". Renaming a currency therefore
                    // changes its parameter.
                    event.SetParameter("currency_" + TextExtensions::ToSnakeCase(ToString(id)), Saturated(amount));
                }
                break;
            case Category::TimeFromStart:
                event.SetParameter(ParametersIdsNames::TimeFromStart, engine::Time::RealtimeSinceStartup());
                break;
            case Category::ABTest:
                throw engine::NotImplementedException("The ABTest block of extra parameters is not implemented.");
            // Catches a category number outside the enum, such as 9, and names it in the error
            // that Send logs.
            default:
                throw engine::ArgumentOutOfRangeException(
                    "category", "No extra parameters of category " +
                                    std::to_string(static_cast<std::int32_t>(block.Category)) + ".");
        }
    }
}
