/*
 * Checks the shipped reward content against the figures it is meant to hold: the leaderboard data,
 * two widget templates and the debug reward button. The first two tests load assets by their
 * document path through the manifest, and the templates are cloned before use. The last one works
 * on the button already in the booted scene, clicks it and compares the currency amounts before
 * and after.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "BootedGame.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Cloning.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/BetterThanBar/Scripts/BetterThanBar.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/LeaderBoardData.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleAdapter.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleButtonProgress.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleSystem.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Debug/DebugButtonAddPrice.h"

namespace {

// Turns a colour into six hex digits and drops the alpha. Rounding matters, since a channel stored
// as 100 / 255 can come back a little under 100 and truncation would print 63 instead of 64.
// Channels are expected between 0 and 1; above that a channel can take more than two digits.
std::string Hex(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace

// The reward widgets' data and templates and the debug reward, in the booted game.
class RewardContent : public BootedGame {
protected:
    // The asset of the manifest entry whose document is at the path.
    template <class T>
    static T* Asset(const std::string& document) {
        // The manifest is read anew on each call and searched for the document path, and the
        // entry's guid then loads the asset. T has to be the type of that asset.
        std::ifstream file(SPYCITY_CONTENT_DIR "/manifest.json");
        const nlohmann::json manifest = nlohmann::json::parse(file);
        for (const auto& entry : manifest["assets"]) {
            if (entry["document"] != document) continue;
            auto handle = engine::Catalogue::LoadAssetAsync<T>(entry["guid"].get<std::string>());
            // The load is asynchronous, so Result is read only after the wait.
            handle.WaitForCompletion();
            return handle.Result();
        }
        // No entry has this path. Callers assert on the pointer, so a renamed document fails there
        // by name.
        return nullptr;
    }
};

TEST_F(RewardContent, TheLeaderboardHasSixtyNamesOneALineEightFlagsAndItsTimings) {
    auto* board = Asset<LeaderBoardData>("configs/rewards/LeaderBoardData.json");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->PlayerName(), "You");
    EXPECT_EQ(board->RankCounterAnimationDuration(), 1.5f);
    EXPECT_EQ(board->PopupShowAnimationDuration(), 0.3f);
    EXPECT_EQ(board->PopupHideAnimationDuration(), 0.2f);
    EXPECT_EQ(board->MinInitialRank(), 150);
    EXPECT_EQ(board->MaxInitialRank(), 300);
    EXPECT_EQ(board->RankDecrement(), std::make_pair(2, 8));
    EXPECT_EQ(Hex(board->RankUpColor()), "64DD17");
    EXPECT_EQ(Hex(board->RankDownColor()), "FF6D00");

    auto* names = Asset<engine::TextAsset>("texts/LeaderboardNames.txt");
    ASSERT_NE(names, nullptr);
    const std::string& text = names->Text();
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    // Sixty names need 59 line breaks when the text neither ends in one nor holds an empty line,
    // which the two checks above make sure of.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 59);
    std::set<std::string> drawn, flags;
    // Enough random draws to meet each name and flag. If the draws are uniform, a given name is
    // missed with a chance of (59 / 60)^2000, about 10^-15.
    for (int i = 0; i < 2000; ++i) {
        PlayerInfo info = board->CreatePlayerInfo();
        EXPECT_FALSE(info.Username.empty());
        drawn.insert(info.Username);
        ASSERT_NE(info.Country.Get(), nullptr);
        // The instance id is added so that two flags with the same name still count as two.
        flags.insert(info.Country->Name() + std::to_string(info.Country->GetInstanceID()));
    }
    // The set holds distinct names, so reaching 60 also shows that no two lines of the text are
    // equal.
    EXPECT_EQ(drawn.size(), 60u);
    EXPECT_EQ(flags.size(), 8u);
}

TEST_F(RewardContent, TheTemplatesNoSceneUsesWork) {
    auto* barTemplate = Asset<engine::GameObject>("templates/widgets/BetterThanBar.json");
    ASSERT_NE(barTemplate, nullptr);
    auto* bar = engine::Instantiate(*barTemplate)->GetComponent<BetterThanBar>();
    // The percent is a fraction, so 1 means the whole bar. The arrow is placed from the centre,
    // and half of 600 gives 300.
    bar->SetPercent(1);
    auto* arrow = engine::RectTransform::Of(bar->GetTransform().Find("Arrow"));
    EXPECT_EQ(arrow->AnchoredPosition().x, 300) << "a bar of width 600";

    auto* idleTemplate = Asset<engine::GameObject>("templates/widgets/IdleSet.json");
    ASSERT_NE(idleTemplate, nullptr);
    engine::GameObject* set = engine::Instantiate(*idleTemplate);
    auto* idle = set->GetComponent<IdleSystem>();
    IdleSystem::Upgrade* first = idle->GetUpgradeById(1);
    IdleSystem::Upgrade* second = idle->GetUpgradeById(2);
    ASSERT_TRUE(first && second);
    // These figures belong to level 1, where an upgrade without a stored level starts. Level 5 is
    // then set by hand to reach the end of the second one's range.
    EXPECT_EQ(first->Price(), 15u);
    EXPECT_FLOAT_EQ(first->Value(), 1.5f);
    EXPECT_FALSE(first->IsLastLevel());
    EXPECT_EQ(second->Price(), 150u);
    EXPECT_FLOAT_EQ(second->Value(), 10);
    second->SetCurrentLevel(5);
    EXPECT_FLOAT_EQ(second->Value(), 50);
    EXPECT_TRUE(second->IsLastLevel());
    EXPECT_EQ(set->GetComponent<IdleAdapter>()->Upgrades().size(), 2u);
    // Nothing reads the bar afterwards; a broken reference in the template would have to show as
    // an error in the log below.
    set->GetComponentInChildren<IdleButtonProgress>()->SetProgress(2, 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RewardContent, TheDebugRewardButtonPaysItsRewardOnAClick) {
    // The argument true takes in inactive objects, which is needed because the panel with the
    // button is still closed.
    auto buttons = engine::GameObject::FindObjectsOfType<DebugButtonAddPrice>(true);
    ASSERT_EQ(buttons.size(), 1u);
    auto& currencies = *locator->GetService<ICurrencyManager>();
    // The amounts are noted before the click and only the gain is compared, so the test does not
    // depend on what the player starts with. The order has to match paid and ids below.
    const std::uint64_t before[] = {currencies.GetCurrency(CurrencyId::Bills).Amount(),
                                    currencies.GetCurrency(CurrencyId::Intel).Amount(),
                                    currencies.GetCurrency(CurrencyId::Gems).Amount(),
                                    currencies.GetCurrency(CurrencyId::Experience).Amount()};
    // The panel opens first: the button listens while it is enabled.
    buttons.front()->GetTransform().Parent()->GetGameObject().SetActive(true);
    auto* price = buttons.front()->GetComponentInChildren<AdaptivePriceView>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Items().size(), 4u) << "the reward's four currencies, Experience too";
    buttons.front()->GetComponent<HyperCasualButton>()->InvokeUpEvent();
    // The amounts are compared after 120 frames, not straight after the click, so a payment that
    // arrives with a delay still counts.
    Frames(120);
    const std::uint64_t paid[] = {1000, 100, 10, 500};
    const CurrencyId ids[] = {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(currencies.GetCurrency(ids[i]).Amount(), before[i] + paid[i]) << i;
}
