#pragma once
// A choice giver in a region: present (its character shown) or away behind a real-time countdown (the countdown
// display shown), with a puff of smoke at each change. Answering its event starts the countdown of that event's
// minutes; the timer keeps it across restarts, so a giver answered before the game closed returns once the real
// time has passed. A countdown of 0 minutes or less brings the giver back at once, after OnCountdownStarted.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

class Character;
class IEffectsFactory;
class QuestGiverViewChoices;
class TimerRealtime;

class ChoiceGiverSpawner : public engine::Behaviour, public IInjectable {
public:
    engine::Event<> OnCountdownStarted;
    engine::Event<> OnReady;

    // The timer's id: what keys the countdown in the save store.
    int Id() const;
    bool IsTimerActive() const;
    bool IsCharacterShown() const;
    QuestGiverViewChoices* GetQuestGiverViewChoices() const { return questGiverViewChoices.Get(); }
    Character* GetCharacter() const { return character.Get(); }

    void Initialize();
    void ShowTime();
    void ShowCharacter();
    // The answered event's countdown; then the view picks the next event.
    void StartCountdown();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IEffectsFactory> effects) { effectsFactory = std::move(effects); }

    void PlaySmoke() const;

    engine::Ref<TimerRealtime> timer;
    engine::Ref<QuestGiverViewChoices> questGiverViewChoices;
    engine::Ref<Character> character;
    engine::Ref<engine::Transform> timeGroup;
    engine::Ref<engine::TextLabel> timeText;
    engine::Ref<IEffectsFactory> effectsFactory;
    engine::ScopedConnection onTimerFinished;
};
