/*
 * Connects to its button while enabled and, on each click, claims the configured reward through
 * the currency manager. The price view is filled anew at every enable and does not depend on the
 * button.
 */
#include "game/GameScripts/UI/Debug/DebugButtonAddPrice.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void DebugButtonAddPrice::OnEnable() {
    // Drops a connection left from before, so that one click never pays twice and a missing button
    // leaves no old listener.
    clicked.Disconnect();
    UpdateText();
    if (!button) {
        engine::Log::Error("The debug reward button '{}' has no button to listen to.", Name());
        return;
    }
    engine::Ref<DebugButtonAddPrice> self(this);
    clicked = button->OnClickUp.Connect([self] {
        if (self) self->OnClick();
    });
}

void DebugButtonAddPrice::UpdateText() {
    if (adaptivePriceView) adaptivePriceView->FillNoIconWithExperience(debugReward);
}

void DebugButtonAddPrice::OnClick() {
    // The service is asked for at the click, so showing the price does not need it; this object's
    // position goes along as the place the reward comes from.
    RequireService(currencyManager).ClaimReward(debugReward, GetTransform().Position());
}

void DebugButtonAddPrice::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "button", button);
    engine::Field(v, "adaptivePriceView", adaptivePriceView);
    engine::Field(v, "debugReward", debugReward);
}

REGISTER_INJECTION(DebugButtonAddPrice, void)
ENGINE_REGISTER_TYPE(DebugButtonAddPrice, "DebugButtonAddPrice", "Behaviour")
