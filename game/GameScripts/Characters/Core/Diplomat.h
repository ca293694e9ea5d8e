#pragma once
// A quest giver of the city: never recruited; its view switches to the info box while the spy's detection
// area holds it and back to the mark when the spy leaves. It comes back into the city (Show) only while its
// quest is not finished.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Quests/IQuestGiver.h"

class IQuestsManager;

class Diplomat : public NPC, public IDetectable, public IQuestGiver, public IInjectable {
public:
    ::QuestGiverView* QuestGiverView() const override;
    engine::Renderer* Model() const override;
    void SetQuestGiverView(::QuestGiverView* value) { questGiverView = value; }
    void Show() override;
    void Hide() override { NPC::Hide(); }

    void OnDetected(Character& character) override;
    void OnLost(Character& character) override;
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

    void OnDisable() override { onNonDetectable.Raise(this); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IQuestsManager* quests) { questsManager = quests; }

    IQuestsManager* questsManager = nullptr;
    engine::Ref<::QuestGiverView> questGiverView;
    engine::Event<IDetectable*> onNonDetectable;
};
