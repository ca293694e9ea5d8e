#pragma once
// One currency change as a line of text: the currency's inline sprite, the sign and the amount, in the
// positive or the negative colour.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Currency/CurrencyId.h"

namespace engine {
class TextLabel;
}  // namespace engine

class RewardItem : public engine::Behaviour {
public:
    void SetData(CurrencyId currencyId, std::uint64_t reward, bool isPositive);

    engine::TextLabel* RewardText() const { return rewardText.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::TextLabel> rewardText;
    engine::Color positiveColor = engine::Color::White;
    engine::Color negativeColor = engine::Color::White;
};
