/*
 * Boots the whole game from its content and checks the home indicator found under the spy: its
 * target, its radius, its text and its forced pulse. The set-up runs in a fixed order: the
 * manifest, then the save record, then the Boot scene, and last the factory, which is looked up
 * once the boot has had its frames. The test then drives the indicator directly and lets a few
 * frames pass before it reads the state of the pulse.
 */
#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Indicators/IndicatorHome.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

// The spy's own indicator in the booted game.
class HomeIndicatorInTheGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed(OpeningMissions);  // the first missions hide or pulse the indicator
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(240);
        ServicesLocator* locator = ServicesLocator::Instance();
        factory = locator ? locator->GetService<IGameFactory>() : nullptr;
        // The order matters, as each pointer is tested before the next call goes through it. A
        // boot that did not get far enough ends here with a reason, not later on a null pointer.
        if (!factory || !factory->Spy() || !factory->Map() || !factory->Map()->Base())
            throw std::runtime_error("the game has no spy, city or base");
    }

    // A member is built before SetUp runs, so the directory is in place when the save record is
    // written.
    TemporaryDataDirectory data;
    IGameFactory* factory = nullptr;
};

TEST_F(HomeIndicatorInTheGame, ItPointsAtTheBaseWithTheMetresToItsEdgeAndPulsesWhileForced) {
    auto* home = factory->Spy()->GetComponentInChildren<IndicatorHome>(true);
    ASSERT_NE(home, nullptr) << "the spy carries it";
    EXPECT_EQ(home->Target(), &factory->Map()->Base()->GetTransform());
    EXPECT_FLOAT_EQ(home->TargetRadius(), 6);
    const std::string& text = home->GetComponentInChildren<engine::TextLabel>(true)->Text();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), 'm');

    home->ForceAttractAnimation();
    Frames(5);
    EXPECT_TRUE(home->IsAttractAnimationPlaying()) << "forced, whatever the backpack holds";
    home->DisableForceAttractAnimation();
    Frames(5);
    EXPECT_FALSE(home->IsAttractAnimationPlaying()) << "an empty backpack takes anyone";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
