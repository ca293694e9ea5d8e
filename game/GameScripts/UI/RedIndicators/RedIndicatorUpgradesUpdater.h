#pragma once
// The red dot on the upgrades button: shown while some upgrade below its last level can be bought.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class RectTransform;
}  // namespace engine

class ICurrencyManager;
class PlayerUpgradesHelper;

class RedIndicatorUpgradesUpdater : public engine::Behaviour, public IInjectable {
public:
    void UpdateVisibility();
    // Whether an upgrade below its last level is affordable.
    bool AnyUpgradeToBuy() const;

    void SetIcon(engine::RectTransform* value);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> manager, PlayerUpgradesHelper* helper);

    engine::Ref<engine::RectTransform> icon;
    engine::Ref<ICurrencyManager> currencyManager;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    engine::ScopedConnection changed;
};
