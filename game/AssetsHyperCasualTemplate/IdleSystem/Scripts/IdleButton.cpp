/*
 * Writes an upgrade's level, price and icon to the button's widgets. Whatever appears on the price
 * view goes through PriceView, whose null result makes the caller skip the change after the error
 * is logged; a missing level label or icon is passed over silently. SetMax hides the currency icon
 * and UpdatePrice changes only the text, so coming back from the last level takes SetNormal as
 * well as UpdatePrice.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

CurrencyView* IdleButton::PriceView(const char* what) const {
    CurrencyView* view = priceView.Get();
    if (!view) engine::Log::Error("The idle button '{}' has no price view to show {} on.", Name(), what);
    return view;
}

void IdleButton::UpdateLevel(const std::string& level) {
    if (levelText) levelText->SetText(level);
}

void IdleButton::UpdatePrice(std::uint64_t price) {
    if (CurrencyView* view = PriceView("the price")) view->SetText(TextExtensions::GetNumberWithAbbreviation(price));
}

void IdleButton::UpdateIcon(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

void IdleButton::ShowCurrencyIcon() {
    if (CurrencyView* view = PriceView("the currency icon")) view->ShowIcon();
}

void IdleButton::HideCurrencyIcon() {
    if (CurrencyView* view = PriceView("the currency icon")) view->HideIcon();
}

void IdleButton::SetMax() {
    // One lookup serves both changes, so a missing view is reported once.
    CurrencyView* view = PriceView("the last level");
    if (!view) return;
    view->HideIcon();
    view->SetText(MaxText);
}

void IdleButton::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "priceView", priceView);
    engine::Field(v, "levelText", levelText);
    engine::Field(v, "icon", icon);
}

ENGINE_REGISTER_TYPE(IdleButton, "IdleButton", "HyperCasualButton")
