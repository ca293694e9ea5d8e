/*
 * Owns the live currencies and keeps the saved record in step with them. Initialize must run
 * first: until then the currency map is empty and GetCurrency throws for every id. Rewards, prices
 * and operations change a Currency object, whose OnChanged leads to OnCurrencyAmountChanged, which
 * writes the record and then tells the outside listeners. Flying icons are decoration on top: the
 * amount is added before they start, and their landing only plays the view's popup.
 */
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"

#include <algorithm>
#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"

namespace {

using Operation = PriceOperations::PriceOperation;

// A reward shows at most this many icons, whatever its amount.
constexpr std::uint64_t MaxFlyingIcons = 25;

// The position here is also the index into recordHandlers, so both arrays must keep the same
// length and this order must not change at run time. A new id also needs its own case in
// RecordAmount.
constexpr std::array<CurrencyId, 4> Ids = {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems,
                                           CurrencyId::Experience};

// Returns a reference so that one mapping serves both the read at start-up and the write on each
// change. An id without a case falls through to the experience amount and would share that field.
std::uint64_t& RecordAmount(PlayerProgress::CurrenciesData& data, CurrencyId id) {
    switch (id) {
        case CurrencyId::Bills: return data.BillsAmount;
        case CurrencyId::Intel: return data.IntelAmount;
        case CurrencyId::Gems: return data.GemsAmount;
        default: return data.ExperienceAmount;
    }
}

engine::ArgumentOutOfRangeException OperationOutOfRange(Operation::OperationType operation) {
    return engine::ArgumentOutOfRangeException("Operation", std::to_string(static_cast<int>(operation)));
}

}  // namespace

void CurrencyManager::Construct(IPlayerProgressManager* progress, engine::Ref<IUIFactory> ui,
                                IConfigsProvider* configs) {
    playerProgressManager = progress;
    uiFactory = ui;
    configsProvider = configs;
}

void CurrencyManager::Initialize() {
    isInitialized = true;
    if (!playerProgressManager) {
        throw engine::NullReferenceException("CurrencyManager::Initialize: no progress service was injected.");
    }
    // On a repeated Initialize the old currencies are about to be replaced, so their handlers go
    // while the tokens still belong to them. On the first run the map is empty and this does
    // nothing.
    UnsubscribeRecordHandlers();
    PlayerProgress& progress = playerProgressManager->PlayerProgress();
    if (!progress.Currencies) progress.Currencies = std::make_shared<PlayerProgress::CurrenciesData>();
    for (CurrencyId id : Ids) {
        // Assigning destroys any earlier Currency of this id, so a reference from GetCurrency must
        // not be kept across a second Initialize.
        currencies[id] = std::make_unique<Currency>(id, RecordAmount(*progress.Currencies, id));
    }
    for (std::size_t i = 0; i < Ids.size(); ++i) {
        const CurrencyId id = Ids[i];
        recordHandlers[i] =
            currencies[id]->OnChanged.Subscribe([this, id](std::uint64_t change) { OnCurrencyAmountChanged(id, change); });
    }
}

void CurrencyManager::OnCurrencyAmountChanged(CurrencyId id, std::uint64_t change) {
    PlayerProgress& progress = playerProgressManager->PlayerProgress();
    // A record cleared since start-up starts its amounts again from these.
    if (!progress.Currencies) progress.Currencies = std::make_shared<PlayerProgress::CurrenciesData>();
    // Copies the whole amount instead of applying the change, so the record cannot drift from the
    // live value. It comes before the event so that a listener reading the record finds the new
    // amount.
    RecordAmount(*progress.Currencies, id) = currencies.at(id)->Amount();
    onCurrencyChanged.Raise(id, change);
}

void CurrencyManager::UnsubscribeRecordHandlers() {
    for (std::size_t i = 0; i < Ids.size(); ++i) {
        // Looked up with find, since operator[] would insert a null currency for an id not built
        // yet.
        auto it = currencies.find(Ids[i]);
        if (it != currencies.end()) it->second->OnChanged.Unsubscribe(recordHandlers[i]);
    }
}

void CurrencyManager::OnDestroy() {
    if (isInitialized) UnsubscribeRecordHandlers();
}

Currency& CurrencyManager::GetCurrency(CurrencyId id) {
    auto it = currencies.find(id);
    if (it == currencies.end()) {
        throw engine::ArgumentOutOfRangeException("id", std::to_string(static_cast<int>(id)));
    }
    return *it->second;
}

bool CurrencyManager::TryGetCurrency(CurrencyId id, Currency*& currency) {
    auto it = currencies.find(id);
    // Writes null on a miss, so the caller never keeps a stale pointer; unlike GetCurrency, it can
    // be asked before Initialize.
    currency = it == currencies.end() ? nullptr : it->second.get();
    return currency != nullptr;
}

Price CurrencyManager::GetBalance() {
    Price balance;
    for (const auto& [id, currency] : currencies) balance.Currencies.emplace_back(*currency);
    return balance;
}

void CurrencyManager::ClaimReward(const Price& reward, const engine::Vector3& particlesFromWorldPosition) {
    for (const Currency& entry : reward.Currencies) AddAnimated(entry, particlesFromWorldPosition);
}

void CurrencyManager::AddAnimated(CurrencyId currencyId, std::uint64_t amount,
                                  const engine::Vector3& fromWorldPosition) {
    // Comes first also because it throws for an unknown id, before any icon is shown.
    GetCurrency(currencyId).Add(amount);
    PlayRewardFlight(currencyId, amount, fromWorldPosition);
}

void CurrencyManager::AddAnimated(const Currency& currency, const engine::Vector3& fromWorldPosition) {
    AddAnimated(currency.Id(), currency.Amount(), fromWorldPosition);
}

void CurrencyManager::PlayRewardFlight(CurrencyId currencyId, std::uint64_t amount,
                                       const engine::Vector3& fromWorldPosition) {
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    CurrencyAttractableParticlesPlayer* player = ui ? ui->CurrencyAttractableParticlesPlayer() : nullptr;
    AttractableParticlesSystemUI* system = nullptr;
    if (player) {
        try {
            system = &player->GetAttractableParticlesSystem(currencyId);
        } catch (const engine::KeyNotFoundException& e) {
            // Before the player's first frame: the amount is paid already, only the flight is skipped.
            engine::Log::Warning("The reward of {} {} shows no flying icons: {}", amount, ToString(currencyId), e.what());
        }
    }
    // Reached without a system when there is no UI, when the UI has no particle player, or when
    // the player has no system for this currency yet. The popup still plays, so the reward stays
    // visible.
    if (!system) {
        OnRewardLanded(currencyId);
        return;
    }
    // The flight can outlast this manager, so the callback holds a Ref and skips the landing once
    // the manager is gone; a raw this would dangle.
    engine::Ref<CurrencyManager> self(this);
    // An amount of 7 asks for 7 icons and 1000 asks for 25. The minimum is taken in 64 bits before
    // the cast, so a huge amount cannot overflow the int.
    system->Play(fromWorldPosition, static_cast<int>(std::min<std::uint64_t>(amount, MaxFlyingIcons)),
                 [self, currencyId] {
                     if (self) self->OnRewardLanded(currencyId);
                 });
}

void CurrencyManager::OnRewardLanded(CurrencyId currencyId) {
    if (CurrencyView* view = CurrencyViewLookup::Get(currencyId)) view->PlayPopupAnimation();
}

void CurrencyManager::ReduceBalance(const Price& price) {
    // Affordability is not checked here; each entry goes straight to Reduce.
    for (const Currency& entry : price.Currencies) GetCurrency(entry.Id()).Reduce(entry.Amount());
}

bool CurrencyManager::CanBuyUpgrade(UpgradeId upgradeId) {
    if (!configsProvider || !playerProgressManager) {
        throw engine::NullReferenceException("CurrencyManager::CanBuyUpgrade: the services were not injected.");
    }
    UpgradeConfig& entry = configsProvider->GetConfig<PlayerUpgradesConfig>()->GetConfig(upgradeId);
    const auto& upgrades = playerProgressManager->PlayerProgress().PlayerUpgrades;
    // Null covers both a record without upgrades and one without this upgrade; either raises the
    // error below instead of counting as level 0.
    std::shared_ptr<ReactiveInt> level = upgrades ? upgrades->GetUpgradeLevel(upgradeId) : nullptr;
    if (!level) {
        throw engine::KeyNotFoundException("CurrencyManager::CanBuyUpgrade: the saved record has no level for the "
                                           "upgrade " + ToString(upgradeId) + ".");
    }
    // The price is evaluated at the saved level itself: at level 3 it is Evaluate(3), compared
    // with a fresh copy of all balances.
    return GetBalance() >= entry.Price.Evaluate(level->Value());
}

bool CurrencyManager::CanBuyAnyUpgrade() {
    if (!configsProvider) {
        throw engine::NullReferenceException("CurrencyManager::CanBuyAnyUpgrade: no configs service was injected.");
    }
    for (const auto& [id, entry] : configsProvider->GetConfig<PlayerUpgradesConfig>()->Configs()) {
        // Stops at the first affordable upgrade. A configured upgrade with no saved level, if
        // reached before that, raises the error from CanBuyUpgrade.
        if (CanBuyUpgrade(id)) return true;
    }
    return false;
}

void CurrencyManager::ApplyOperations(PriceOperations& priceOperations) {
    // Operations run in list order, each on the amount the one before it left, so reordering a
    // list that mixes Add with Multiply can change the result.
    for (Operation& operation : priceOperations.Operations) {
        Currency& currency = GetCurrency(operation.Id());
        switch (operation.Operation()) {
            case Operation::OperationType::Add: currency.Add(operation.Value()); break;
            case Operation::OperationType::Subtract: currency.Reduce(operation.Value()); break;
            case Operation::OperationType::Multiply: {
                // Multiply needs a place to write the increase; it is dropped here because the
                // record handler hears of the change through OnChanged.
                std::uint64_t increase = 0;
                currency.Multiply(operation.Value(), increase);
                break;
            }
            case Operation::OperationType::Divide: {
                std::uint64_t decrease = 0;
                currency.Divide(operation.Value(), decrease);
                break;
            }
            default: throw OperationOutOfRange(operation.Operation());
        }
    }
}

void CurrencyManager::ApplyOperations(PriceOperations& priceOperations, const engine::Vector3& fromWorldPosition) {
    // Checked whole first: a failing entry must not leave the ones before it applied, or a second press of the
    // same choice would pay them twice.
    for (Operation& operation : priceOperations.Operations) {
        // Called only for its exception on an unknown id; the returned currency is not used.
        GetCurrency(operation.Id());
        switch (operation.Operation()) {
            case Operation::OperationType::Add:
            case Operation::OperationType::Subtract: break;
            case Operation::OperationType::Multiply:
            case Operation::OperationType::Divide: {
                const char* name = operation.Operation() == Operation::OperationType::Multiply ? "Multiply" : "Divide";
                throw engine::NotImplementedException(std::string("CurrencyManager::ApplyOperations: the ") + name +
                                                      " operation of " + ToString(operation.Id()) +
                                                      " has no flying form.");
            }
            default: throw OperationOutOfRange(operation.Operation());
        }
    }
    for (Operation& operation : priceOperations.Operations) {
        if (operation.Operation() == Operation::OperationType::Add) {
            AddAnimated(operation.Id(), operation.Value(), fromWorldPosition);
        } else {
            // The first pass let through Add and Subtract only, so this branch is always Subtract.
            // Allowing another type up there requires a branch for it here.
            GetCurrency(operation.Id()).Reduce(operation.Value());
        }
    }
}

// The four live amounts, or null before start-up built them.
REGISTER_RUN_SUMMARY_SECTION("currencies", []() -> nlohmann::json {
    ServicesLocator* locator = ServicesLocator::Instance();
    ICurrencyManager* manager = locator ? locator->GetService<ICurrencyManager>() : nullptr;
    if (!manager) return nullptr;
    nlohmann::json amounts = nlohmann::json::object();
    for (CurrencyId id : Ids) {
        Currency* currency = nullptr;
        // One missing currency makes the whole section null, so the summary never shows a partial
        // set. TryGetCurrency is used because GetCurrency would throw before start-up.
        if (!manager->TryGetCurrency(id, currency)) return nullptr;
        amounts[ToString(id)] = currency->Amount();
    }
    return amounts;
});

REGISTER_INJECTION(CurrencyManager, void)
ENGINE_REGISTER_TYPE(CurrencyManager, "CurrencyManager", "Behaviour")
