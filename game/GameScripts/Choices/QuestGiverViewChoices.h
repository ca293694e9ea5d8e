#pragma once
// A choice giver's view: an active exclamation mark, and an info box whose open button shows the choices
// popup on the event the giver offers (a fixed event, or one drawn in order or at random from the saved pool,
// ChoicePicker).
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Quests/QuestGiverView.h"

class ChoiceConfig;
class ChoiceGiverSpawner;
class ChoicesConfig;
class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;

class QuestGiverViewChoices : public QuestGiverView {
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

    void OnEnable() override;
    void OnDisable() override { openClicked.Disconnect(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory, IConfigsProvider* configs, IPlayerProgressManager* progress);

    engine::Ref<ChoiceGiverSpawner> choiceGiverSpawner;
    ChoiceId choiceId = ChoiceId::Random;
    engine::Ref<IUIFactory> uiFactory;
    IPlayerProgressManager* playerProgressManager = nullptr;
    ChoicesConfig* choicesConfig = nullptr;
    const ChoiceConfig* config = nullptr;
    engine::ScopedConnection openClicked;
};
