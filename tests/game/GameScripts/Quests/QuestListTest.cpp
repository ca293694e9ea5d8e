// The HUD's quest list in the booted game: items follow the quests from acceptance to the claim, and the
// dropdown folds the list away.
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestsPreview.h"
#include "game/GameScripts/Quests/QuestsPreviewDropdownGroup.h"
#include "game/GameScripts/Quests/QuestsPreviewItem.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

// Boots the whole game past its opening missions and watches the quest list on the HUD. The tests
// drive quests through the quests service, or set states and steps on a quest directly, and then
// read the texts, scales and active flags of the list's items. The list is reached through the UI
// factory, the HUD and the dropdown that folds it. Most checks wait a few frames after a change,
// as items are added, removed and animated over time.
class QuestListInTheGame : public BootedGame {
protected:
    int BootFrames() const override { return 240; }
    // Past the opening missions, which hide most of the HUD.
    int MissionsDone() const override { return OpeningMissions; }
    // Walks from the service to the list and treats a missing link as null. The exception then
    // fails the test here with a clear message, where a null pointer would crash it later.
    void SetUp() override {
        BootedGame::SetUp();
        auto* factory = locator->GetService<IUIFactory>();
        ui = factory ? factory->UI() : nullptr;
        dropdown = ui && ui->HUD() ? ui->HUD()->QuestsPreviewDropdownGroup() : nullptr;
        quests = locator->GetService<IQuestsManager>();
        if (!dropdown || !dropdown->QuestsPreview() || !quests) throw std::runtime_error("no quest list or quests");
        list = dropdown->QuestsPreview();
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const auto& item : list->Items()) out.push_back(item->TitleTextField()->Text());
        return out;
    }
    std::string Description(std::size_t i) const { return list->Items().at(i)->DescriptionTextField()->Text(); }
    engine::Transform& ListRect() const { return list->GetTransform(); }
    // Raises the click event of the dropdown's button and waits thirty frames for the folding
    // animation to end. The same call opens and closes the list.
    void ClickOpen() {
        dropdown->GetComponentInChildren<HyperCasualButton>(true)->OnClickUp.Raise();
        Frames(30);
    }

    ::UI* ui = nullptr;
    QuestsPreviewDropdownGroup* dropdown = nullptr;
    QuestsPreview* list = nullptr;
    IQuestsManager* quests = nullptr;
};

TEST_F(QuestListInTheGame, AnItemFollowsItsQuestFromAcceptanceToTheClaimOncePerQuest) {
    // At this point the first quest is available but not accepted, so the empty list is also the
    // starting point for the counts below.
    ASSERT_TRUE(list->Items().empty()) << "an available quest is not listed";
    Quest& first = *quests->GetQuest(QuestId::FirstRecruits);
    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(2);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"First Recruits"}));

    struct Step {
        const char* what;
        std::int32_t stage;
        float steps;
        std::string shown;
    };
    // The steps column is an amount to add, not a total: 0, then 1, then 0.5 gives the 1.5 in the
    // third row. The last row adds one step to stage 2 while the quest is still in stage 1, so the
    // text does not move.
    const std::vector<Step> steps = {
        {"accepted", 1, 0, "Recruit them <b>(0/3)</b>"},
        {"a recruit", 1, 1, "Recruit them <b>(1/3)</b>"},
        {"half a recruit", 1, 0.5f, "Recruit them <b>(1.5/3)</b>"},
        {"a delivery while recruiting", 2, 1, "Recruit them <b>(1.5/3)</b>"},  // the saved stage is what shows
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.steps > 0) first.Data().AddStageCompletedSteps(step.stage, step.steps);
        EXPECT_EQ(Description(0), step.shown);
    }
    // Changing the stage number alone switches the text, and the count is already 1/3 because of
    // the delivery stored in the last row.
    first.Data().SetCurrentStageNumber(2);
    EXPECT_EQ(Description(0), "Bring them to the base <b>(1/3)</b>");

    // The state is forced, although neither stage has reached its three steps. The list follows
    // the state and does not check the progress itself.
    first.StartState(Quest::State::Completed);
    Frames(2);
    EXPECT_EQ(list->Items().size(), 1u) << "a completed quest keeps its one item";
    EXPECT_TRUE(list->Items()[0]->SuccessCover().cover->GetGameObject().ActiveSelf()) << "covered as done";

    quests->GetQuestReward(QuestId::FirstRecruits);
    Frames(2);
    EXPECT_TRUE(list->Items().empty()) << "a finished quest leaves the list";
    // The item must leave the object tree as well as the list's own collection, or a dead entry
    // would still take up room on the HUD.
    EXPECT_EQ(ListRect().ChildCount(), 0u) << "and its item is gone";
}

TEST_F(QuestListInTheGame, TheDropdownUnfoldsAndFoldsTheListAndItemsAddedWhileFoldedSkipTheirShowAnimation) {
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_FALSE(ListRect().GetGameObject().ActiveSelf());
    EXPECT_EQ(ListRect().LocalScale(), engine::Vector3::Zero);

    // Accepted while the list is folded and inactive. The item must stand at full scale at once,
    // since no growing animation would be seen.
    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(2);
    ASSERT_EQ(list->Items().size(), 1u);
    EXPECT_EQ(list->Items()[0]->GetTransform().LocalScale(), engine::Vector3::One) << "as cloned";

    ClickOpen();
    EXPECT_TRUE(dropdown->IsOpen());
    EXPECT_TRUE(ListRect().GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(ListRect().LocalScale().y, 1, 1e-4);

    // The state is started directly because this quest is still locked and AcceptQuest would
    // refuse it. No frame is run before the scale is read, so the item is caught at zero, the
    // first moment of its growth.
    quests->GetQuest(QuestId::WomenRecruits)->StartState(Quest::State::Accepted);
    QuestsPreviewItem* women = list->Items().back().Get();
    EXPECT_EQ(women->GetTransform().LocalScale(), engine::Vector3::Zero) << "an item in the open list grows in";
    Frames(30);
    EXPECT_NEAR(women->GetTransform().LocalScale().x, 1, 1e-4);

    ClickOpen();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_FALSE(ListRect().GetGameObject().ActiveSelf()) << "folded away";
}

TEST_F(QuestListInTheGame, AnItemsSearchButtonShowsItsQuestsTarget) {
    quests->AcceptQuest(QuestId::FirstRecruits);
    Frames(2);
    list->Items()[0]->Button()->OnClickUp.Raise();
    Frames(10);
    EXPECT_TRUE(ui->QuestTargetWindow()->IsOpen());
    // The window can open even when something went wrong on the way, so the log is checked for
    // errors too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
