/*
 * Runs the choices popup in the booted game, from the list of answers through the outcome to the
 * OK button. SetUp fetches the popup, the currencies, the choices config and the saved pool of
 * events from the locator. Each test fills the pool, opens the popup with Initialize and then
 * Show, and raises the buttons' events directly instead of injecting input. The results are read
 * from the balances and the pool, so the tests cover what an answer does to the saved game as well
 * as what is displayed.
 */
#include <string>
#include <vector>

#include "BootedGame.h"
#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Choices/ChoicesConfig.h"
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Choices/ChoicesPopupItem.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Quests/RewardItem.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"

// The UI root's choices popup in the booted game, on the designers' events.
class ChoicesPopupInTheGame : public BootedGame {
protected:
    int BootFrames() const override { return 240; }
    void SetUp() override {
        BootedGame::SetUp();
        auto* factory = locator->GetService<IUIFactory>();
        // Thrown rather than asserted: gtest reports the exception as a failure of SetUp and skips
        // the test body, which would otherwise use null pointers.
        if (!factory || !factory->UI()) throw std::runtime_error("no UI root");
        popup = factory->UI()->ChoicesPopup();
        currencies = locator->GetService<ICurrencyManager>();
        config = locator->GetService<IConfigsProvider>()->GetConfig<ChoicesConfig>();
        // Points into the player's progress, which keeps ownership, so a change made by the popup
        // is seen here at once.
        pool = locator->GetService<IPlayerProgressManager>()->PlayerProgress().Choices.get();
        if (!popup || !currencies || !config || !pool) throw std::runtime_error("no choices popup, currencies or pool");
    }
    std::uint64_t Amount(CurrencyId id) const { return currencies->GetCurrency(id).Amount(); }
    // Takes the first label found beneath the component and needs one to exist, as the result is
    // not checked.
    static std::string Text(const engine::Component& c) {
        return c.GetComponentInChildren<engine::TextLabel>(true)->Text();
    }

    ChoicesPopup* popup = nullptr;
    ICurrencyManager* currencies = nullptr;
    ChoicesConfig* config = nullptr;
    PlayerProgress::ChoicesData* pool = nullptr;
};

TEST_F(ChoicesPopupInTheGame, AnAnswerLeadsToItsOutcomeAndOkMovesTheBalancesAndTakesTheEventFromThePool) {
    const ChoiceConfig& senator = config->GetConfig(ChoiceId::BribeSenator);
    // Two events are put in, so the end of the test can tell removing the answered one from
    // emptying the pool.
    pool->SetAvailableChoices({ChoiceId::SmugglingIntel, ChoiceId::BribeSenator});
    // The answer chosen below costs one intel, so the balance is set to 10 first and only then
    // read as the starting amount.
    currencies->GetCurrency(CurrencyId::Intel).SetAmount(10);
    const std::uint64_t intel = Amount(CurrencyId::Intel);
    const std::uint64_t gems = Amount(CurrencyId::Gems);

    popup->Initialize(senator, nullptr);
    popup->Show();
    Frames(30);
    // ASSERT and not EXPECT, because the third item is used by index further down.
    ASSERT_EQ(popup->Items().size(), 3u);
    std::vector<std::string> rows;
    for (const auto& item : popup->Items()) rows.push_back(Text(*item));
    EXPECT_EQ(rows, (std::vector<std::string>{senator.Choices[0].Description, senator.Choices[1].Description,
                                              senator.Choices[2].Description}))
        << "in the order of the answers";
    EXPECT_EQ(popup->GetComponentInChildren<engine::TextLabel>(true)->Text(), "Bribe the senator?");

    popup->Items()[2]->Button()->OnClickUp.Raise();  // the funny one: a gem for an intel
    Frames(2);
    ChoicesOutcomeGroup* outcome = popup->OutcomeGroup();
    EXPECT_TRUE(outcome->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(popup->CloseButtonTransform()->GetGameObject().ActiveInHierarchy()) << "only OK leaves it now";
    // Compares addresses: the outcome refers to the answer inside the config itself and not to a
    // copy.
    EXPECT_EQ(outcome->Choice(), &senator.Choices[2]);
    std::vector<std::string> lines;
    for (const auto& line : outcome->RewardItems()) lines.push_back(line->RewardText()->Text());
    EXPECT_EQ(lines, (std::vector<std::string>{"<sprite=2>+1", "<sprite=1>-1"})) << "a gem in, an intel out";

    outcome->OkButton()->OnClickUp.Raise();
    // Leaves time for the popup to close and for the balances to finish moving before they are
    // compared.
    Frames(120);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Amount(CurrencyId::Gems), gems + 1);
    EXPECT_EQ(Amount(CurrencyId::Intel), intel - 1);
    // Only the answered event is gone; the other one is still available.
    EXPECT_EQ(pool->AvailableChoices, (std::vector<ChoiceId>{ChoiceId::SmugglingIntel}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ChoicesPopupInTheGame, ClosingOnTheAnswersChangesNothingAndAnOkThatCannotApplyClosesWithoutTakingTheEvent) {
    const ChoiceConfig& senator = config->GetConfig(ChoiceId::BribeSenator);
    pool->SetAvailableChoices({ChoiceId::BribeSenator});
    const std::uint64_t bills = Amount(CurrencyId::Bills);
    popup->Initialize(senator, nullptr);
    popup->Show();
    Frames(30);
    // Hides the popup while the answers are showing, before any was chosen, so there is no outcome
    // to apply.
    popup->Hide();  // the close button
    Frames(30);
    EXPECT_EQ(Amount(CurrencyId::Bills), bills);
    EXPECT_EQ(pool->AvailableChoices.size(), 1u);

    // An answer that multiplies: the currency service cannot apply it animated.
    ChoiceConfig odd = senator;
    // The change is made on the local copy, as the config is held by a const reference. The popup
    // keeps pointing at the answers it was given, so the copy has to live until the popup has
    // closed.
    odd.Choices[0].RewardOperations.Operations[0].SetOperation(PriceOperations::PriceOperation::OperationType::Multiply);
    popup->Initialize(odd, nullptr);
    popup->Show();
    Frames(30);
    popup->Items()[0]->Button()->OnClickUp.Raise();
    // Raised with no frame after the answer, so the outcome has to be ready for OK as soon as the
    // answer was clicked.
    popup->OutcomeGroup()->OkButton()->OnClickUp.Raise();
    Frames(30);
    EXPECT_FALSE(popup->IsOpen()) << "it closes";
    EXPECT_EQ(pool->AvailableChoices.size(), 1u) << "and the event stays";
    // The log is counted over the whole test, so this also shows that the plain close before it
    // logged no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the failure is named";
}
