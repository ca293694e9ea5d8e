#pragma once
// A quest giver's view, bound to one quest: its info box carries the quest's title and the reason it is
// locked; the open button shows the quest popup and accepts the quest, the lock button shows the giver of the
// quest that comes before it.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Quests/QuestGiverView.h"
#include "game/GameScripts/Quests/QuestId.h"

class IConfigsProvider;
class IQuestsManager;
class IUIFactory;
class QuestConfig;
class QuestsConfig;

class QuestGiverViewQuest : public QuestGiverView {
public:
    ::QuestId QuestId() const { return questId; }
    void SetQuestId(::QuestId value) { questId = value; }
    // None when the quest config has no entry of the id.
    const QuestConfig* Config() const { return questConfig; }

    void ShowPopup();
    void ShowQuestTarget();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory, IConfigsProvider* configs, IQuestsManager* quests);

    ::QuestId questId = ::QuestId::FirstRecruits;
    engine::Ref<IUIFactory> uiFactory;
    IQuestsManager* questsManager = nullptr;
    QuestsConfig* questsConfig = nullptr;
    QuestConfig* questConfig = nullptr;
    engine::ScopedConnection openClicked;
    engine::ScopedConnection lockClicked;
};
