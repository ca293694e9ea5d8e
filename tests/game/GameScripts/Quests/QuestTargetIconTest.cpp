// The quest icons over the city's people in the booted game: they show the kinds an accepted quest wants,
// and a person recruited into the gang drops its icon for good.
#include <vector>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Common/ObjectShower.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestTargetIconHandler.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

// Finds the quest icons over the people in a booted city and counts how many are shown as a quest
// changes state. IconsOf collects the icons of one kind, and CountShown is applied to that same
// collection again after each change. The test accepts the first quest, recruits one student into
// the spy's gang, and then moves the quest between completed and accepted to see which icons
// return.
class QuestIconsInTheGame : public BootedGame {
protected:
    // Time for Arizona's spawn points to fill.
    int BootFrames() const override { return 420; }
    void SetUp() override {
        BootedGame::SetUp();
        quests = locator->GetService<IQuestsManager>();
        if (!quests) throw std::runtime_error("no quests");
    }
    // Gathers icons by the kind of the person they hang on, switched off ones included, and leaves
    // out people already recruited. The result is a snapshot: someone recruited later stays in it.
    std::vector<QuestTargetIconHandler*> IconsOf(CharacterId id) {
        std::vector<QuestTargetIconHandler*> out;
        for (auto* icon : engine::GameObject::FindObjectsOfType<QuestTargetIconHandler>(true)) {
            auto* person = icon->GetComponentInParent<Recruit>(true);
            if (person && person->Id() == id && !person->IsRecruited()) out.push_back(icon);
        }
        return out;
    }
    // An icon counts when its shower says it is shown and its object is active, so a half switched
    // off icon is not counted.
    static bool Shown(const QuestTargetIconHandler* icon) {
        return icon->QuestIcon()->IsShown() && icon->QuestIcon()->GetGameObject().ActiveSelf();
    }
    static int CountShown(const std::vector<QuestTargetIconHandler*>& icons) {
        int n = 0;
        for (auto* icon : icons) n += Shown(icon);
        return n;
    }

    IQuestsManager* quests = nullptr;
};

TEST_F(QuestIconsInTheGame, IconsShowTheKindsOfAcceptedQuestsAndARecruitsIconIsGoneForGood) {
    std::vector<QuestTargetIconHandler*> students = IconsOf(CharacterId::Student);
    const std::vector<QuestTargetIconHandler*> girls = IconsOf(CharacterId::Girl);
    // One student is recruited below and another has to remain, so that the test can tell one lost
    // icon from all of them being hidden.
    ASSERT_GE(students.size(), 2u);
    ASSERT_FALSE(girls.empty());
    EXPECT_EQ(CountShown(students), 0) << "no quest is accepted yet";

    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(30);
    EXPECT_EQ(CountShown(students), static_cast<int>(students.size())) << "the first quest wants students";
    EXPECT_EQ(CountShown(girls), 0);

    QuestTargetIconHandler* recruited = students.front();
    // Joins the gang directly, without walking the spy up to the student or waiting for a
    // recruitment.
    recruited->GetComponentInParent<Recruit>(true)->Join(*locator->GetService<IGameFactory>()->Spy()->Gang());
    Frames(30);
    EXPECT_FALSE(Shown(recruited)) << "a gang member needs no icon";
    EXPECT_FALSE(recruited->IsActive());

    Quest& first = *quests->GetQuest(QuestId::FirstRecruits);
    first.StartState(Quest::State::Completed);
    Frames(30);
    EXPECT_EQ(CountShown(students), 0) << "a completed quest wants no one";
    first.StartState(Quest::State::Accepted);
    Frames(30);
    EXPECT_FALSE(Shown(recruited)) << "hidden for good";
    // The list was made before the recruitment and still holds the recruited student, hence the
    // one fewer.
    EXPECT_EQ(CountShown(students), static_cast<int>(students.size()) - 1);

    recruited->Activate();
    EXPECT_FALSE(Shown(recruited)) << "it follows the quests from their next change";
    // The quest is already accepted, but starting the state again still announces it. That
    // announcement, not Activate, brings the icon back.
    first.StartState(Quest::State::Accepted);
    Frames(30);
    EXPECT_TRUE(Shown(recruited));
}
