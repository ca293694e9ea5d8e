/*
 * Shows one price entry as an icon with text, or as text alone. The SetData forms end in SetText,
 * which writes the label and refits the sizes; the currency form builds a sprite tag and passes it
 * to the text-only form. Each makes sure that Initialize has looked up the fitters, so data may be
 * set before Awake has run.
 */
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceViewItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/UI/Common/FitToChildrenSize.h"
#include "game/GameScripts/UI/Common/FitToTextSize.h"

void AdaptivePriceViewItem::Initialize() {
    // The lookup runs once, so a fitter added later is not picked up.
    if (isInitialized) return;
    isInitialized = true;
    fitToTextSize = engine::Ref<FitToTextSize>(GetComponentInChildren<FitToTextSize>(true));
    fitToChildrenSize = engine::Ref<FitToChildrenSize>(GetComponent<FitToChildrenSize>());
}

void AdaptivePriceViewItem::SetData(engine::Sprite* sprite, const std::string& value) {
    Initialize();
    if (icon) {
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(sprite);
    }
    SetText(value);
}

void AdaptivePriceViewItem::SetData(CurrencyId currencyId, const std::string& value) {
    // Sprite index 2 and the value "1.5K" give "<sprite=2>1.5K".
    SetData(fmt::format("<sprite={0}>{1}", CurrenciesConfig::GetTextSpriteIndex(currencyId), value));
}

void AdaptivePriceViewItem::SetData(const std::string& value) {
    Initialize();
    if (icon) icon->GetGameObject().SetActive(false);
    SetText(value);
}

void AdaptivePriceViewItem::SetText(const std::string& value) {
    // The text goes in before anything is resized, and the item's own fitter runs last, after the
    // text's size is up to date.
    if (text) text->SetText(value);
    if (fitToTextSize) fitToTextSize->UpdateSize();
    if (fitToChildrenSize) fitToChildrenSize->UpdateSize();
}

void AdaptivePriceViewItem::SetTextColor(const engine::Color& color) {
    if (text) text->SetColor(color);
}

void AdaptivePriceViewItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "icon", icon);
    engine::Field(v, "text", text);
}

ENGINE_REGISTER_TYPE(AdaptivePriceViewItem, "AdaptivePriceViewItem", "Behaviour")
