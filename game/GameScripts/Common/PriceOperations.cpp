/*
 * Works out the amount a currency operation applies, from a fixed value and, for the percentage
 * kinds, a live reference amount. Value has the services injected through Initialize, asks
 * TryGetReferenceAmount for the reference and combines the resulting share with the fixed value.
 * It yields only a number; Price::ApplyOperations chooses the arithmetic by the operation type and
 * changes the price.
 */
#include "game/GameScripts/Common/PriceOperations.h"

#include <algorithm>

#include "engine/events/Log.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

using Operation = PriceOperations::PriceOperation;

Operation::PriceOperation(CurrencyId id, OperationAmountType amountType, std::uint64_t value, double percent,
                          OperationType operation)
    : id(id), amountType(amountType), value(value), percent(percent), operation(operation) {}

void Operation::Construct(PlayerUpgradesHelper* helper, engine::Ref<ICurrencyManager> manager) {
    upgradesHelper = helper;
    currencyManager = manager;
}

void Operation::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    ServicesInjector::Inject(this, InjectionMethod::Class);
}

// Judged by the type alone, so a Multiply counts as positive even when its value is 0.
bool Operation::IsPositive() const { return operation == OperationType::Add || operation == OperationType::Multiply; }

// The plain and the Add form of a percentage kind share one reference and differ only in how Value
// combines it. The amount is written only when the result is true.
bool Operation::TryGetReferenceAmount(std::uint64_t& amount) const {
    switch (amountType) {
        case OperationAmountType::PercentFromAllCurrentUpgradesPrice:
        case OperationAmountType::AddPercentFromAllCurrentUpgradesPrice: {
            if (upgradesHelper == nullptr) {
                engine::Log::Error("PriceOperation::Value: no PlayerUpgradesHelper was given; {} uses its fixed value",
                                   ToString(id));
                return false;
            }
            Price all = upgradesHelper->GetPriceNeededToBuyAllCurrentUpgrades();
            const Currency* entry = nullptr;
            // A currency missing from the price falls back to the fixed value without a log entry,
            // unlike a missing service.
            if (!all.TryGet(id, entry)) return false;
            amount = entry->Amount();
            return true;
        }
        case OperationAmountType::PercentFromPlayersCurrencyAmount:
        case OperationAmountType::AddPercentFromPlayersCurrencyAmount: {
            if (!currencyManager) {
                engine::Log::Error("PriceOperation::Value: no ICurrencyManager was given; {} uses its fixed value",
                                   ToString(id));
                return false;
            }
            Currency* live = nullptr;
            if (!currencyManager->TryGetCurrency(id, live) || live == nullptr) return false;
            amount = live->Amount();
            return true;
        }
        // The fixed kind has no reference, so Value returns the set amount unchanged.
        default: return false;
    }
}

std::uint64_t Operation::Value() {
    Initialize();
    std::uint64_t reference = 0;
    if (!TryGetReferenceAmount(reference)) return value;
    // The percentage is in whole percents: 25 of a reference of 200 gives a share of 50.
    std::uint64_t share = MathExtensions::ToUInt64Saturated(percent * static_cast<double>(reference) * 0.01);
    switch (amountType) {
        case OperationAmountType::PercentFromAllCurrentUpgradesPrice:
        // The fixed value acts as a minimum: with a share of 50, a value of 30 gives 50 and a
        // value of 80 gives 80.
        case OperationAmountType::PercentFromPlayersCurrencyAmount: return std::max(value, share);
        // The Add kinds land here: a value of 30 and a share of 50 give 80.
        default: return value + share;
    }
}

void Operation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", id);
    engine::Field(v, "AmountType", amountType);
    engine::Field(v, "value", value);
    engine::Field(v, "Percent", percent);
    engine::Field(v, "Operation", operation);
}

REGISTER_INJECTION(PriceOperations::PriceOperation, void)
