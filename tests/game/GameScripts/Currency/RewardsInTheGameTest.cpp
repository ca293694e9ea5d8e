// The booted game with fixture views standing in for the HUD's: rewards fly into them, the world paused or not.
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"
#include "game/GameScripts/Currency/CurrencyViewBehaviour.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Services/TimeController/ITimeController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "Infrastructure/IntroPlayed.h"

// Boots the real game from its content and plays it up to the level loop, so a test starts with
// live services, UI and save file. The view lookup is installed before the boot because the game
// may ask for a view while it is still starting. The pointers to services and UI are taken only
// after play has begun, and the tests use them without further checks.
class RewardsInTheGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flying icons ask for the views at their first frame, once the UI root is there.
        CurrencyViewLookup::Set([this](CurrencyId id) -> CurrencyView* {
            // The views are built on demand, at the first request that finds the UI root. Until
            // then StandInViews returns early, the map stays empty and the caller gets null, so a
            // later request tries again. Once the map is filled it is not built a second time.
            if (views.empty()) StandInViews();
            auto it = views.find(id);
            return it == views.end() ? nullptr : it->second.Get();
        });
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        // A fresh record plays the intro first, once its button is pressed.
        ASSERT_TRUE(PressIntroButton());
        // Waits at most 3600 frames, a minute of game time, and leaves as soon as the level loop
        // is reached. The assertion after it tells a boot that got stuck from one that arrived.
        for (int frame = 0; frame < 60 * 60 && !InPlay(); ++frame) Frames(1);
        ASSERT_TRUE(InPlay());
        locator = ServicesLocator::Instance();
        currencies = locator->GetService<ICurrencyManager>();
        ui = locator->GetService<IUIFactory>()->UI();
        ASSERT_NE(ui, nullptr);
        // Nothing here builds the views directly, so this also checks that the game has asked the
        // lookup for one by now. The map is keyed by currency, so two views of the same currency
        // would count once.
        ASSERT_EQ(views.size(), 4u);
    }
    void TearDown() override {
        // The installed function captures this fixture, so it has to be replaced before the
        // fixture goes away.
        CurrencyViewLookup::Set({});
        EngineTest::TearDown();
    }

    // The fixture views on the UI root's canvas, at known points near its top edge.
    void StandInViews() {
        ::UI* root = ServicesLocator::Instance()->GetService<IUIFactory>()->UI();
        if (!root) return;
        std::ifstream file(SPYCITY_TEST_DATA_DIR "/currency-views.json");
        auto roots = engine::DocumentLoader::LoadObjects(nlohmann::json::parse(file), "currency-views.json",
                                                         &engine::World::Get().ActiveScene());
        engine::GameObject& holder = *roots.front();
        // Services are injected before the objects are activated, so components already have them
        // when they wake up. Only then is the holder moved under the UI root.
        ServicesInjector::Inject(&holder, InjectionMethod::ObjectHierarchy);
        engine::World::Get().ActivateNew(holder);
        holder.GetTransform().SetParent(&root->GetTransform(), false);
        for (auto* view : holder.GetComponentsInChildren<CurrencyViewBehaviour>(true)) views[view->Id()] = view;
    }

    static bool InPlay() {
        ServicesLocator* services = ServicesLocator::Instance();
        // Can be called at any point of the boot: without a locator or a state machine the answer
        // is simply false, and so it is for a state of another type.
        GameStateMachine* machine = services ? services->GetService<GameStateMachine>() : nullptr;
        return machine && dynamic_cast<LevelLoopState*>(machine->CurrentState());
    }
    AttractableParticlesSystemUI& Flying(CurrencyId id) {
        return ui->CurrencyAttractableParticlesPlayer()->GetAttractableParticlesSystem(id);
    }
    PlayerProgress& Progress() { return locator->GetService<IPlayerProgressManager>()->PlayerProgress(); }
    std::string Shown(CurrencyId id) { return views[id]->TextField()->Text(); }
    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // doesn't lose one: 0.15 s gives 9 frames, 0.25 s gives 15.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TemporaryDataDirectory data;
    std::map<CurrencyId, engine::Ref<CurrencyViewBehaviour>> views;
    ServicesLocator* locator = nullptr;
    ICurrencyManager* currencies = nullptr;
    ::UI* ui = nullptr;
};

TEST_F(RewardsInTheGame, EachCurrencyOfARewardFliesAtMost25IconsIntoItsViewWhichPopsOnArrival) {
    struct Case {
        std::uint64_t amount;
        int icons;
    };
    EXPECT_EQ(Flying(CurrencyId::Gems).Attractor(), &views[CurrencyId::Gems]->Icon()->GetTransform());
    // Small rewards fly one icon per unit, large ones stop at 25, and a reward of nothing flies
    // none. The view is still expected to pop in the last case, at the time icons would have
    // arrived.
    for (const Case c : {Case{3, 3}, Case{1000, 25}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        const std::uint64_t before = currencies->GetCurrency(CurrencyId::Gems).Amount();
        currencies->ClaimReward(Price{{CurrencyId::Gems, c.amount}}, {0, 0, 0});
        EXPECT_EQ(currencies->GetCurrency(CurrencyId::Gems).Amount(), before + c.amount) << "paid before the flight";
        EXPECT_EQ(Flying(CurrencyId::Gems).ActiveCount(), c.icons);
        // The arrival is bracketed: after 54 frames the icon still has its normal size, and after
        // 9 more, at 1.05 s, the flight is over and the pop is under way.
        Seconds(0.9f);
        engine::Transform& icon = views[CurrencyId::Gems]->Icon()->GetTransform();
        EXPECT_EQ(icon.LocalScale().x, 1.0f) << "no pop before the icons arrive";
        Seconds(0.15f);
        EXPECT_EQ(Flying(CurrencyId::Gems).ActiveCount(), 0);
        EXPECT_GT(icon.LocalScale().x, 1.0f) << "the view pops when they arrive";
        // Lets the pop run out, so that the next case starts from an icon at rest.
        Seconds(0.3f);
    }
}

TEST_F(RewardsInTheGame, ARewardClaimedWhileTheWorldIsPausedIsSavedAtOnceFliesCountsUpRisesAsATextAndBuysAnUpgrade) {
    // 1. Paused, a reward: in the record at once, its icons fly on real time, the views count up.
    locator->GetService<ITimeController>()->PauseTime();
    currencies->ClaimReward(Price{{CurrencyId::Bills, 1000}, {CurrencyId::Experience, 300}}, {0, 0, 0});
    EXPECT_EQ(Progress().Currencies->BillsAmount, 1000u);
    EXPECT_EQ(Progress().Currencies->ExperienceAmount, 300u);
    EXPECT_EQ(Flying(CurrencyId::Bills).ActiveCount(), 25);
    EXPECT_EQ(Flying(CurrencyId::Experience).ActiveCount(), 25);
    Seconds(0.25f);
    const std::uint64_t counting = std::stoull(Shown(CurrencyId::Bills));
    EXPECT_GT(counting, 0u);
    EXPECT_LT(counting, 1000u);
    // 0.25 s and 0.7 s make 57 frames with all icons still in the air; the 6 after them bring the
    // landing.
    Seconds(0.7f);
    EXPECT_EQ(Flying(CurrencyId::Bills).ActiveCount(), 25) << "about a second in flight";
    Seconds(0.1f);
    EXPECT_EQ(Flying(CurrencyId::Bills).ActiveCount(), 0);
    EXPECT_EQ(Flying(CurrencyId::Experience).ActiveCount(), 0);
    EXPECT_EQ(Shown(CurrencyId::Bills), "1000");
    EXPECT_EQ(Shown(CurrencyId::Experience), "300");
    // The scale is still zero, so the flight and the count-up above can't have used scaled time.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // 2. Running again, the reward's text rises over the UI and is gone after its 0.8 s.
    locator->GetService<ITimeController>()->PlayNormalTime();
    // The text object removes itself when it is done. The Ref turns false then, where a plain
    // pointer would dangle, and this is how the end is observed after 0.4 + 0.45 = 0.85 s.
    engine::Ref<ScoreTextUI> text(locator->GetService<ScoreTextSpawner>()->ShowUIText({0, 0, 0}, "+1000<sprite=0>"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextField()->Text(), "+1000<sprite=0>");
    const float startY = text->GetTransform().LocalPosition().y;
    Seconds(0.4f);
    ASSERT_TRUE(text);
    EXPECT_GT(text->GetTransform().LocalPosition().y, startY);
    Seconds(0.45f);
    EXPECT_FALSE(text);

    // 3. A tap on the first row's price button of the upgrades popup buys the next level.
    PlayerUpgradesPopup* popup = ui->PlayerUpgradesPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items().size(), 7u);
    ASSERT_NE(ui->HUD(), nullptr);
    HyperCasualButton* upgradesButton = ui->HUD()->PlayerUpgradesButton();
    ASSERT_NE(upgradesButton, nullptr);
    engine::PointerEventData click;
    // The HUD's button gets its pointer events directly, while the purchase below goes through the
    // input system as a real touch.
    upgradesButton->OnPointerDown(click);
    upgradesButton->OnPointerUp(click);
    EXPECT_TRUE(popup->IsOpen()) << "the HUD's upgrades button opens it";
    Seconds(0.3f);
    PlayerUpgradesPopupItem& first = *popup->Items()[0];
    // The list starts at the top of its scroll view (corner 1 is the upper left).
    auto* row = engine::RectTransform::Of(&first.GetTransform());
    // The row's parent is the list that holds it, and the parent of that is the visible window of
    // the scroll view.
    auto* viewport = engine::RectTransform::Of(first.GetTransform().Parent()->Parent());
    EXPECT_NEAR(row->GetWorldCorners()[1].y, viewport->GetWorldCorners()[1].y, 1e-3f);
    ASSERT_EQ(first.Config()->Id, UpgradeId::RecruitingSpeed);
    ASSERT_TRUE(first.PriceButton()->IsInteractive());
    // The touch is given in screen coordinates, so the button's world position is projected
    // through the UI camera first.
    const engine::Vector3 at = ui->UICamera()->WorldToScreenPoint(first.PriceButton()->GetTransform().Position());
    engine::InputSystem::Get().Injector().BeginTouch(0, {at.x, at.y});
    // Frames must pass between press and release for the input system to handle them one after the
    // other; the two after the release let the click take effect.
    Frames(2);
    engine::InputSystem::Get().Injector().EndTouch(0);
    Frames(2);
    // The first upgrade costs 40 of the 1000 bills, takes the level from 1 to 2 and raises the
    // next price to 48.
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Bills).Amount(), 960u);
    EXPECT_EQ(Progress().PlayerUpgrades->GetUpgradeLevel(UpgradeId::RecruitingSpeed)->Value(), 2);
    EXPECT_EQ(first.GetTransform().Find("Level")->GetGameObject().GetComponent<engine::TextLabel>()->Text(), "2/30");
    ASSERT_NE(first.PriceButton()->CurrentPrice(), nullptr);
    EXPECT_EQ(first.PriceButton()->CurrentPrice()->Currencies.at(0).Amount(), 48u);
    // At most a few frames have passed since the purchase, so the label is still on its way from
    // 1000 to 960.
    EXPECT_GT(std::stoull(Shown(CurrencyId::Bills)), 960u) << "counting down";
    Seconds(0.6f);
    EXPECT_EQ(Shown(CurrencyId::Bills), "960");

    // 4. The loss of focus saves it all.
    engine::World::Get().RaiseApplicationFocus(false);
    // A second store reads the file from disk, independent of the progress held in memory. The
    // values below come from the reward and the purchase, so a fresh PlayerProgress would not
    // match them.
    PlayerProgress saved = engine::SaveStore(data / "save.json").Load(PlayerProgressManager::ProgressKey, PlayerProgress(1));
    ASSERT_TRUE(saved.Currencies);
    EXPECT_EQ(saved.Currencies->ExperienceAmount, 300u);
    EXPECT_EQ(saved.Currencies->BillsAmount, 960u);
    ASSERT_TRUE(saved.PlayerUpgrades);
    EXPECT_EQ(saved.PlayerUpgrades->GetUpgradeLevel(UpgradeId::RecruitingSpeed)->Value(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
