#pragma once
// A choice giver's body: never recruited; its view switches to the info box while the spy's detection area
// holds it and back to the mark when the spy leaves.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Quests/IQuestGiver.h"

class Manipulator : public NPC, public IDetectable, public IQuestGiver {
public:
    ::QuestGiverView* QuestGiverView() const override { return questGiverView.Get(); }
    engine::Renderer* Model() const override;
    void SetQuestGiverView(::QuestGiverView* value) { questGiverView = value; }
    void Show() override { NPC::Show(); }
    void Hide() override { NPC::Hide(); }

    void OnDetected(Character& character) override;
    void OnLost(Character& character) override;
    engine::Event<IDetectable*>& OnNonDetectable() override { return onNonDetectable; }

    void OnDisable() override { onNonDetectable.Raise(this); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<::QuestGiverView> questGiverView;
    engine::Event<IDetectable*> onNonDetectable;
};
