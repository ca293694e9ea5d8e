#pragma once
// An idle upgrade's buy button: its level, its price (or "MAX" without the currency icon) and its icon.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

class CurrencyView;

class IdleButton : public HyperCasualButton {
public:
    static constexpr const char* MaxText = "MAX";

    void UpdateLevel(const std::string& level);
    // The price in the short form of big numbers ("12.3K").
    void UpdatePrice(std::uint64_t price);
    void UpdateIcon(engine::Sprite* sprite);
    void ShowCurrencyIcon();
    void HideCurrencyIcon();
    void SetMax();
    void SetNormal() { ShowCurrencyIcon(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The price view, or none with an error naming what could not be shown.
    CurrencyView* PriceView(const char* what) const;

    engine::Ref<CurrencyView> priceView;
    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<engine::Image> icon;
};
