/*
 * Fills one text label with a currency change and lists the label and its two colours for the
 * field visitor. Without a label, SetData logs an error and changes nothing.
 */
#include "game/GameScripts/Quests/RewardItem.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"

void RewardItem::SetData(CurrencyId currencyId, std::uint64_t reward, bool isPositive) {
    if (!rewardText) {
        engine::Log::Error("The reward line '{}' has no text to show {} {} in.", Name(), reward, ToString(currencyId));
        return;
    }
    rewardText->SetColor(isPositive ? positiveColor : negativeColor);
    // Sprite index 3, a positive change and a reward of 50 give "<sprite=3>+50". The amount is
    // unsigned, so the sign comes from isPositive alone.
    rewardText->SetText(fmt::format("<sprite={0}>{1}{2}", CurrenciesConfig::GetTextSpriteIndex(currencyId),
                                    isPositive ? '+' : '-', reward));
}

void RewardItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "rewardText", rewardText);
    engine::Field(v, "positiveColor", positiveColor);
    engine::Field(v, "negativeColor", negativeColor);
}

ENGINE_REGISTER_TYPE(RewardItem, "RewardItem", "Behaviour")
