#pragma once
// A choice giver's view: which event it offers (a fixed event, or one drawn in order or at random from the
// saved pool, ChoicePicker) and the choices popup that shows it. The giver's mark and info box come with the
// quest givers' view, which this view is to derive from; until then it stands on its own and ShowPopup is
// called by whoever taps it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class ChoiceConfig;
class ChoiceGiverSpawner;
class ChoicesConfig;
class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;

class QuestGiverViewChoices : public engine::Behaviour, public IInjectable {
public:
    // The event picked last; none before the first pick.
    const ChoiceConfig* Config() const { return config; }
    ChoiceId GetChoiceId() const { return choiceId; }
    // Picks the event to offer; an id without an entry raises the config's missing-key error and keeps the
    // previous event.
    void InitializeChoiceConfig();
    ChoiceGiverSpawner* Spawner() const { return choiceGiverSpawner.Get(); }
    // Picks the event and opens the UI root's choices popup on it.
    void ShowPopup();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory, IConfigsProvider* configs, IPlayerProgressManager* progress);

    engine::Ref<ChoiceGiverSpawner> choiceGiverSpawner;
    ChoiceId choiceId = ChoiceId::Random;
    engine::Ref<IUIFactory> uiFactory;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ChoicesConfig* choicesConfig = nullptr;
    const ChoiceConfig* config = nullptr;
};
