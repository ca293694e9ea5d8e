#pragma once
// A testers' button that pays a fixed reward, whose icons fly from the button to the HUD. Its price view, when
// it has one, shows the reward, Experience included.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class AdaptivePriceView;
class HyperCasualButton;
class ICurrencyManager;

class DebugButtonAddPrice : public engine::Behaviour, public IInjectable {
public:
    const Price& DebugReward() const { return debugReward; }

    void OnEnable() override;
    void OnDisable() override { clicked.Disconnect(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> manager) { currencyManager = std::move(manager); }

    void OnClick();
    void UpdateText();

    engine::Ref<HyperCasualButton> button;
    engine::Ref<AdaptivePriceView> adaptivePriceView;
    Price debugReward;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::ScopedConnection clicked;
};
