// The UI root's quest popup in the booted game, on the designers' quests.
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGradients.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "game/GameScripts/Quests/CatchCharacterQuestConfig.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Quests/QuestsConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceViewItem.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

// Opens the quest popup of a fully booted game on real quest configs and compares what it shows
// and does with the quests' state. A test brings a quest into a state, fills the popup with its
// config, shows it, and then raises the buttons' signals as taps would. What follows is read from
// the popup, the quest's data, the target window and the currencies. The popup has to be
// initialized with a config before it is shown, and refreshed when the quest's data is changed by
// hand.
class QuestPopupInTheGame : public BootedGame {
protected:
    int BootFrames() const override { return 240; }
    void SetUp() override {
        // The presets are the run's: a test before this one may have left some.
        engine::TextGradients::Clear();
        BootedGame::SetUp();
        auto* factory = locator->GetService<IUIFactory>();
        if (!factory || !factory->UI()) throw std::runtime_error("no UI root");
        ui = factory->UI();
        popup = ui->QuestPopup();
        quests = locator->GetService<IQuestsManager>();
        configs = locator->GetService<IConfigsProvider>();
        // GoogleTest reports an exception from SetUp as a failure and skips the test's body, so
        // the tests can use these pointers without checking them.
        if (!popup || !quests || !configs) throw std::runtime_error("no quest popup, quests or configs");
    }
    // Returns a reference to the quest's own config, not a copy, which lets a test compare
    // addresses with the config the popup holds.
    const QuestConfig& ConfigOf(QuestId id) { return quests->GetQuest(id)->Config(); }
    struct Shown {
        engine::Sprite* icon;
        std::string text;
        // Compares the icon by address and the text by content, so an equal icon means the very
        // same sprite object.
        bool operator==(const Shown&) const = default;
    };
    // Reads the items in the view's order, as the picture on the child named "Icon" and the first
    // label beneath the item. Inactive labels count too, so the result tells what was filled in,
    // not what is visible.
    static std::vector<Shown> ShownBy(const AdaptivePriceView& view) {
        std::vector<Shown> out;
        for (const auto& item : view.Items()) {
            auto* icon = item->GetTransform().Find("Icon")->GetGameObject().GetComponent<engine::Image>();
            out.push_back({icon->GetSprite(), item->GetComponentInChildren<engine::TextLabel>(true)->Text()});
        }
        return out;
    }
    static bool Shows(const HyperCasualButton* button) { return button->GetGameObject().ActiveSelf(); }
    // The popup's own close button, as a tap on it raises it.
    void Close() {
        // The transform the popup exposes lies beneath the button, so the button component is
        // looked up on its parent.
        popup->CloseButtonTransform()->Parent()->GetGameObject().GetComponent<HyperCasualButton>()->OnClickUp.Raise();
    }
    // Fills the popup before showing it, then gives the opening half a second at 60 frames to the
    // second.
    void Open(QuestId id) {
        popup->Initialize(ConfigOf(id));
        popup->Show();
        Frames(30);
    }
    engine::Sprite* CharacterIcon(CharacterId id) {
        return configs->GetConfig<CharactersConfig>()->GetConfig(id).Get()->Icon.Get();
    }

    ::UI* ui = nullptr;
    QuestPopup* popup = nullptr;
    IQuestsManager* quests = nullptr;
    IConfigsProvider* configs = nullptr;
};

TEST_F(QuestPopupInTheGame, ItShowsTheQuestsTextsTargetProgressAndRewardWithTheButtonsOfItsState) {
    Quest& first = *quests->GetQuest(QuestId::FirstRecruits);
    ASSERT_EQ(first.Data().GetState(), Quest::State::Available);
    Open(QuestId::FirstRecruits);
    std::vector<std::string> texts;
    // The labels come in hierarchy order, so the indices below rest on the title being the popup's
    // first label and the description its second.
    for (auto* label : popup->GetComponentsInChildren<engine::TextLabel>(true)) texts.push_back(label->Text());
    EXPECT_EQ(texts[0], "First Recruits");
    EXPECT_EQ(texts[1], "Recruit 3 and bring them to the base.");
    EXPECT_EQ(ShownBy(*popup->TargetView()), (std::vector<Shown>{{CharacterIcon(CharacterId::Student), "0/3"}}));
    EXPECT_EQ(popup->ProgressBar()->Text(), "0 / 3");
    EXPECT_FLOAT_EQ(popup->ProgressBar()->NormalizedValue(), 0);
    ASSERT_EQ(popup->RewardView()->Items().size(), 1u) << "Bills; Experience stays out of views";
    EXPECT_EQ(ShownBy(*popup->RewardView())[0].text, "100");

    struct Case {
        Quest::State state;
        float deliveries;
        bool showTarget, claim, highlight;
        std::string bar, target;
    };
    // The rows build on each other: Completed switches the highlight on, Finished keeps it, and
    // Available clears it again. Reordering them would change the expected highlight of Finished.
    const std::vector<Case> cases = {
        {Quest::State::Accepted, 2.5f, true, false, false, "2.5 / 3", "2.5/3"},
        {Quest::State::Completed, 3, false, true, true, "3 / 3", "3/3"},
        {Quest::State::Finished, 3, false, false, true, "3 / 3", "3/3"},  // the highlight stays as it was
        {Quest::State::Available, 0, true, false, false, "0 / 3", "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        first.Data().SetState(c.state);
        // Ten is more than the three steps a row can leave, and the removal stops at zero, so each
        // row starts afresh: 2.5 goes to 0 and then to 3. In the first row nothing has been
        // delivered yet, and adding 2.5 still gives "2.5 / 3".
        first.Data().RemoveStageCompletedSteps(2, 10);
        first.Data().AddStageCompletedSteps(2, c.deliveries);
        // The state and steps were written straight into the data, so the popup is told to read
        // them again.
        popup->UpdateData();
        EXPECT_EQ(Shows(popup->ShowTargetButton()), c.showTarget);
        EXPECT_EQ(Shows(popup->ClaimButton()), c.claim);
        EXPECT_EQ(popup->IsRewardHighlighted(), c.highlight);
        EXPECT_EQ(popup->ProgressBar()->Text(), c.bar) << "the deliveries' stage, the last";
        EXPECT_EQ(ShownBy(*popup->TargetView())[0].text, c.target);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(QuestPopupInTheGame, TheCamouflageRewardShowsTheSkillAndAStageWithoutStepsIsAFullBar) {
    const QuestConfig& janitors = ConfigOf(QuestId::JanitorRecruits);
    ASSERT_EQ(janitors.RewardType, QuestConfig::QuestRewardType::CamoSkillUnlock);
    Open(QuestId::JanitorRecruits);
    auto& upgrades = *configs->GetConfig<PlayerUpgradesConfig>();
    engine::Sprite* skill = upgrades.GetConfig(UpgradeId::DisguiseStrength).Icon.Get();
    EXPECT_EQ(ShownBy(*popup->RewardView()), (std::vector<Shown>{{skill, "Camo Skill"}}));
    EXPECT_FALSE(Shows(popup->ShowTargetButton())) << "a locked quest has neither button";
    EXPECT_FALSE(Shows(popup->ClaimButton()));

    CatchCharacterQuestConfig odd;
    // Borrowing the real quest's id lets the popup find that quest's progress, while the stages
    // are a copy that can be altered without touching the designers' config.
    odd.Id = janitors.Id;
    odd.Stages = janitors.Stages;
    odd.Stages.back().TargetStepsCount = 0;
    odd.RewardType = QuestConfig::QuestRewardType::None;
    popup->Initialize(odd);
    // With no steps to take, done over wanted would divide by zero; the bar reads full instead.
    EXPECT_FLOAT_EQ(popup->ProgressBar()->NormalizedValue(), 1);
    EXPECT_TRUE(popup->RewardView()->Items().empty());
}

TEST_F(QuestPopupInTheGame, TheTargetButtonAndTheFirstCloseOfAnOpenQuestShowItsTargetAndACompletedQuestsNever) {
    quests->AcceptQuest(QuestId::FirstRecruits);
    Open(QuestId::FirstRecruits);
    popup->ShowTargetButton()->OnClickUp.Raise();
    Frames(10);
    EXPECT_FALSE(popup->IsOpen()) << "the target shows without the popup over it";
    EXPECT_TRUE(ui->QuestTargetWindow()->IsOpen());
    // Closes the target window, so that finding it open after the next close can only come from
    // that close.
    ui->QuestTargetWindow()->NextButton()->OnClickUp.Raise();
    Frames(10);

    // Using the target button above did not use up the first close: closing the popup now still
    // leads to the target.
    Open(QuestId::FirstRecruits);
    Close();
    Frames(10);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(ui->QuestTargetWindow()->IsOpen()) << "the first close shows where to go";
    ui->QuestTargetWindow()->NextButton()->OnClickUp.Raise();
    Frames(10);
    ASSERT_FALSE(ui->QuestTargetWindow()->IsOpen());

    Open(QuestId::FirstRecruits);
    Close();
    Frames(10);
    EXPECT_FALSE(ui->QuestTargetWindow()->IsOpen()) << "later closes only close";

    Quest& women = *quests->GetQuest(QuestId::WomenRecruits);
    // The quest is put straight into Completed, so this is its first close, which for an
    // unfinished quest would have opened the target window.
    women.StartState(Quest::State::Completed);
    Open(QuestId::WomenRecruits);
    Close();
    Frames(10);
    EXPECT_FALSE(ui->QuestTargetWindow()->IsOpen()) << "nothing is left to find";
    // The target counts as shown although its window did not open for this quest.
    EXPECT_TRUE(women.Data().IsQuestTargetShown);
}

TEST_F(QuestPopupInTheGame, TheClaimPaysHidesThePopupAndLeavesTheButtonDeafUntilThePopupOpensAgain) {
    auto& currencies = *locator->GetService<ICurrencyManager>();
    // The balance before the claim, so the payment is checked as a difference of 100, whatever the
    // game started with.
    const std::uint64_t bills = currencies.GetCurrency(CurrencyId::Bills).Amount();
    Quest& first = *quests->GetQuest(QuestId::FirstRecruits);
    first.StartState(Quest::State::Completed);
    Open(QuestId::FirstRecruits);
    ASSERT_TRUE(popup->ClaimButton()->IsInteractive());

    popup->ClaimButton()->OnClickUp.Raise();
    // These three checks run without a frame in between: the popup hides, the quest finishes and
    // the button goes deaf within the click itself, while the money arrives later.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(first.Data().GetState(), Quest::State::Finished);
    EXPECT_FALSE(popup->ClaimButton()->IsInteractive());
    // Four seconds at 60 frames to the second, to let the flying icons land before the balance is
    // read.
    Frames(240);
    EXPECT_EQ(currencies.GetCurrency(CurrencyId::Bills).Amount(), bills + 100) << "once the icons have flown";
    EXPECT_FALSE(ui->QuestTargetWindow()->IsOpen());

    Open(QuestId::FirstRecruits);
    // The quest is Finished by now, a state in which the button is not shown; what is restored is
    // its interactive flag, not its visibility.
    EXPECT_TRUE(popup->ClaimButton()->IsInteractive()) << "enabling the popup makes it interactive again";
}

TEST_F(QuestPopupInTheGame, AGiversOpenButtonShowsThePopupFilledBeforeItAcceptsTheQuest) {
    QuestGiverViewQuest* giver = nullptr;
    // The search includes inactive objects, so the giver is found even if the city has it switched
    // off.
    for (auto* view : engine::GameObject::FindObjectsOfType<QuestGiverViewQuest>(true)) {
        if (view->QuestId() == QuestId::FirstRecruits) giver = view;
    }
    ASSERT_NE(giver, nullptr) << "the city holds the first quest's giver";
    giver->GetComponentInChildren<QuestGiverInfoBox>(true)->OnClickUp.Raise();
    Frames(30);
    EXPECT_TRUE(popup->IsOpen());
    // Compares addresses: the popup holds the quest's own config object.
    EXPECT_EQ(popup->Config(), &ConfigOf(QuestId::FirstRecruits));
    // The same click that opened the popup has moved the quest from Available to Accepted.
    EXPECT_EQ(quests->GetQuest(QuestId::FirstRecruits)->Data().GetState(), Quest::State::Accepted);
    EXPECT_TRUE(Shows(popup->ShowTargetButton()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(QuestPopupInTheGame, TheLockTextsGradientIsRegisteredWithTheUIRoot) {
    const QuestConfig& women = ConfigOf(QuestId::WomenRecruits);
    const std::string lock = women.GetLockReasonDescription(ConfigOf(QuestId::FirstRecruits));
    // The lock text names the quest to be completed first, by its title inside a gradient tag, so
    // the tag's name has to match a registered preset.
    EXPECT_EQ(lock, "Complete <gradient=\"Blue\">First Recruits</gradient> Quest");
    // SetUp cleared the presets before booting, so finding this one shows that this boot
    // registered it.
    EXPECT_NE(engine::TextGradients::Find("Blue"), nullptr);
}
