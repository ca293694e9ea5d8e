/*
 * Checks the rising score texts and the flying currency icons inside the booted game, with its
 * real templates, services and UI. Both tests fetch what they need through the locator, start an
 * effect, step the game with Frames and then look at where the objects have got to or whether they
 * are gone. Frame counts stand for time at thirty frames a second, so the figures hold only for
 * that step. Each test ends by asking the log for errors, which catches trouble that the value
 * checks miss.
 */
#include "BootedGame.h"
#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextWorld.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"
#include "Infrastructure/IntroPlayed.h"

// The game's own templates, in the booted game.
class HyperCasualContent : public BootedGame {
protected:
    // Until the player camera, and the UI's camera beneath it, settle behind the spy, canvas points move
    // in the world.
    int BootFrames() const override { return 270; }
};

TEST_F(HyperCasualContent, TheSpawnersUITextRisesOverTheCanvasAndIsGoneAfterItsDuration) {
    auto* spawner = locator->GetService<ScoreTextSpawner>();
    ASSERT_NE(spawner, nullptr);
    UI* ui = locator->GetService<IUIFactory>()->UI();
    ASSERT_NE(ui, nullptr);
    // The Ref turns false once the text is destroyed, so the test can ask later whether it is
    // gone; a plain pointer would dangle by then.
    engine::Ref<ScoreTextUI> text(spawner->ShowUIText(engine::Vector3(0, 1, 0), "+1000<sprite=0>"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetTransform().Parent(), &ui->Canvas()->GetTransform());
    EXPECT_EQ(text->TextField()->FontSize(), 64.0f);
    EXPECT_EQ(text->TextField()->GetColor(), engine::Color::White);
    const float start = text->GetTransform().LocalPosition().y;
    // At 30 frames a second 45 frames are 1.5 s, when the text must still stand. Five more reach
    // about 1.67 s, so its end has to fall between the two.
    Frames(45);
    ASSERT_TRUE(text);
    EXPECT_GT(text->GetTransform().LocalPosition().y, start + 100) << "150 canvas units in 0.8 s";
    Frames(5);
    EXPECT_FALSE(text);

    engine::Ref<ScoreTextWorld> world(spawner->ShowWorldText(engine::Vector3(0, 1, 0), "+1"));
    ASSERT_TRUE(world);
    Frames(20);
    EXPECT_NEAR(world->GetTransform().Position().y, 1 + 2 * 20 / 30.0f, 0.1f) << "2 units in 0.5 s";
    // 20 + 11 is 31 frames, one past a full second, by which the world text must be gone.
    Frames(11);
    EXPECT_FALSE(world);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(HyperCasualContent, EachCurrencyFliesItsOwnIconsFromAPoolOfItsOwnToTheTopCentreOverTheWholeUI) {
    UI* ui = locator->GetService<IUIFactory>()->UI();
    ASSERT_NE(ui, nullptr);
    CurrencyAttractableParticlesPlayer* player = ui->CurrencyAttractableParticlesPlayer();
    ASSERT_NE(player, nullptr);
    // Only the testers' debug menu lies above it.
    EXPECT_EQ(player->GetTransform().GetSiblingIndex(), ui->GetTransform().ChildCount() - 2)
        << "drawn over the windows and popups";
    EXPECT_EQ(ui->GetTransform().GetChild(ui->GetTransform().ChildCount() - 1)->GetGameObject().Name(), "DebugMenu");
    auto* currencies = locator->GetService<IConfigsProvider>()->GetConfig<CurrenciesConfig>();
    const auto* canvas = ui->CanvasRectTransform();
    ASSERT_NE(canvas, nullptr);

    // Scaled time stands still for the whole loop. Particles that moved on game time would hang
    // where they started, so their landing shows that they run on real time.
    engine::Time::SetTimeScale(0);
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience}) {
        SCOPED_TRACE(ToString(id));
        AttractableParticlesSystemUI& system = player->GetAttractableParticlesSystem(id);
        EXPECT_TRUE(system.GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(system.PooledCount(), 64);
        EXPECT_EQ(system.DefaultAmount(), 20);
        EXPECT_EQ(system.SplashDuration(), 1.0f);
        EXPECT_EQ(system.SplashRadius(), 150.0f);
        EXPECT_TRUE(system.UseVibrations());
        ASSERT_EQ(system.Icons().size(), 1u);
        engine::Sprite* icon = currencies->GetConfig(id).Icon.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(system.Icons()[0].Get(), icon);

        // The HUD's view of the currency, near the top of the canvas.
        ASSERT_NE(system.Attractor(), nullptr);
        // A missing HUD becomes a null view, which the assert below reports instead of the test
        // crashing here.
        CurrencyView* view = ui->HUD() ? ui->HUD()->GetCurrencyView(id) : nullptr;
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(system.Attractor(), &view->Icon()->GetTransform());
        // The attractor's position is in the world while the particles are read by anchored
        // position, so it is brought into canvas units for the comparison at the end of the loop.
        const engine::Vector2 target =
            UIExtensions::WorldToCanvasPosition(*canvas, *ui->UICamera(), system.Attractor()->Position());
        // Half the height is the top edge counted from the centre: on a canvas 1920 high the bound
        // would be 960 - 300 = 660.
        EXPECT_GT(target.y, canvas->GetRect().height / 2 - 300);

        int calls = 0;
        // 25 differs from the default of 20, which shows that the amount asked for counts, and it
        // stays below the 64 pooled. The lambda holds calls by reference, so the flight has to end
        // within this pass of the loop.
        system.Play(engine::Vector3(0, 1, 0), 25, [&] { ++calls; });
        // Kept as a copy, because the same particles are examined again after the flight.
        const std::vector<engine::Ref<AttractableParticleUI>> flying = system.ActiveParticles();
        ASSERT_EQ(flying.size(), 25u);
        for (const auto& p : flying) EXPECT_EQ(p->Image()->GetSprite(), icon);
        Frames(70);
        // One call for the whole batch, not one for each of the 25.
        EXPECT_EQ(calls, 1) << "about 1 s of real time with the world paused";
        EXPECT_EQ(system.PooledCount(), 64);
        for (const auto& p : flying) {
            // Particles with a Randomization below 1 are left out of the landing check. The others
            // are read after the flight, so their last position has to survive it, within one
            // canvas unit of the attractor.
            if (p->Randomization() < 1) continue;
            const engine::Vector2 at = p->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
            EXPECT_LT((at - target).Magnitude(), 1.0f);
        }
    }
    engine::Time::SetTimeScale(1);
    // The method returns a reference and so has no null to give; an id without a system, such as
    // 7, has to throw.
    EXPECT_THROW(player->GetAttractableParticlesSystem(static_cast<CurrencyId>(7)), engine::KeyNotFoundException);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
