#pragma once
// Sits beneath the services locator. Initialize builds the four live currencies from the saved record and
// subscribes a record handler first on each, so the record and OnCurrencyChanged are up to date before any
// view, region or mission hears of a change.
//
// A reward is credited when it is claimed, not when its icons arrive: a flight cut off (or a game stopped
// mid-flight) must not lose what the backpack has already taken out of its own record.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"

class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;

class CurrencyManager : public engine::Behaviour, public ICurrencyManager {
public:
    void Initialize() override;
    Currency& GetCurrency(CurrencyId id) override;
    bool TryGetCurrency(CurrencyId id, Currency*& currency) override;
    void ClaimReward(const Price& reward, const engine::Vector3& particlesFromWorldPosition) override;
    Price GetBalance() override;
    engine::Event<CurrencyId, std::uint64_t>& OnCurrencyChanged() override { return onCurrencyChanged; }
    void ReduceBalance(const Price& price) override;
    bool CanBuyAnyUpgrade() override;
    bool CanBuyUpgrade(UpgradeId upgradeId) override;
    void ApplyOperations(PriceOperations& priceOperations) override;
    void ApplyOperations(PriceOperations& priceOperations, const engine::Vector3& fromWorldPosition) override;

    // Credits the amount at once, then shows its icons flying from the position to the currency's view.
    void AddAnimated(CurrencyId currencyId, std::uint64_t amount, const engine::Vector3& fromWorldPosition);
    void AddAnimated(const Currency& currency, const engine::Vector3& fromWorldPosition);

    bool IsInitialized() const { return isInitialized; }

    void OnDestroy() override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progress, engine::Ref<IUIFactory> ui, IConfigsProvider* configs);

    // Writes the currency's live amount into the record, then raises OnCurrencyChanged.
    void OnCurrencyAmountChanged(CurrencyId id, std::uint64_t change);
    void UnsubscribeRecordHandlers();
    // The icons' flight from the world position to the currency's view, after the amount was credited (at most
    // 25 icons, none for 0). Without the UI root's flying icons, the reward lands at once.
    void PlayRewardFlight(CurrencyId currencyId, std::uint64_t amount, const engine::Vector3& fromWorldPosition);
    // The HUD's view of the currency pops; the flight's end, or at once without one.
    void OnRewardLanded(CurrencyId currencyId);

    std::map<CurrencyId, std::unique_ptr<Currency>> currencies;
    std::array<engine::EventToken, 4> recordHandlers{};
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<IUIFactory> uiFactory;
    bool isInitialized = false;
    engine::Event<CurrencyId, std::uint64_t> onCurrencyChanged;
};
