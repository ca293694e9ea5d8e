#pragma once
// Designer-set changes to currencies: add, subtract, multiply or divide by a fixed amount or by a percentage of
// a reference amount (the price of every upgrade at its current level, or the player's own currency).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"

class ICurrencyManager;
class PlayerUpgradesHelper;

class PriceOperations {
public:
    class PriceOperation : public IInjectable {
    public:
        enum class OperationType : std::int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
        enum class OperationAmountType : std::int32_t {
            Value = 0,
            PercentFromAllCurrentUpgradesPrice = 1,
            AddPercentFromAllCurrentUpgradesPrice = 2,
            PercentFromPlayersCurrencyAmount = 3,
            AddPercentFromPlayersCurrencyAmount = 4,
        };

        PriceOperation() = default;
        PriceOperation(CurrencyId id, OperationAmountType amountType, std::uint64_t value, double percent,
                       OperationType operation);

        // Called by injection; tests may hand the services in directly.
        void Construct(PlayerUpgradesHelper* upgradesHelper, engine::Ref<ICurrencyManager> currencyManager);
        // Injects the services once (class mode) from the service registry. A registry that cannot supply them
        // raises its error to the caller; the operation counts as initialized all the same, so it is not tried
        // again.
        void Initialize();

        // The amount the operation applies, from the reference read anew on every call. The percentage kinds
        // take trunc(Percent x A x 0.01) of the reference amount A: the larger of it and the fixed value, or
        // their sum; without a reference (no such currency, or the service missing) the fixed value.
        std::uint64_t Value();
        bool IsPositive() const;

        CurrencyId Id() const { return id; }
        void SetId(CurrencyId v) { id = v; }
        OperationAmountType AmountType() const { return amountType; }
        void SetAmountType(OperationAmountType v) { amountType = v; }
        double Percent() const { return percent; }
        void SetPercent(double v) { percent = v; }
        OperationType Operation() const { return operation; }
        void SetOperation(OperationType v) { operation = v; }

        void VisitFields(engine::FieldVisitor& v);

    private:
        // False when there is no reference amount of the operation's currency.
        bool TryGetReferenceAmount(std::uint64_t& amount) const;

        CurrencyId id = CurrencyId::Bills;
        OperationAmountType amountType = OperationAmountType::Value;
        std::uint64_t value = 0;
        double percent = 0.0;
        OperationType operation = OperationType::Add;
        bool isInitialized = false;
        PlayerUpgradesHelper* upgradesHelper = nullptr;
        engine::Ref<ICurrencyManager> currencyManager;
    };

    void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Operations", Operations); }

    std::vector<PriceOperation> Operations;
};

template <>
struct engine::EnumTraits<PriceOperations::PriceOperation::OperationType> : engine::EnumRange<0, 3> {};

template <>
struct engine::EnumTraits<PriceOperations::PriceOperation::OperationAmountType> : engine::EnumRange<0, 4> {};
