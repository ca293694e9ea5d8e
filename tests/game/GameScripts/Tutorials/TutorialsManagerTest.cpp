#include "EngineFixture.h"
#include "Infrastructure/IntroPlayed.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// The tutorials in the booted game, with its own overlays and HUD.
class TutorialsInTheGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        SaveRecordWithIntroPlayed();
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(240);
        locator = ServicesLocator::Instance();
        if (!locator) throw std::runtime_error("the game did not start");
        tutorials = locator->GetService<ITutorialsManager>();
        factory = locator->GetService<IUIFactory>();
        control = locator->GetService<IPlayerController>();
        if (!tutorials || !factory || !control || !factory->UI() || !factory->UI()->HUD())
            throw std::runtime_error("the game has no tutorials, UI or HUD");
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    HyperCasualButtonTimer& CamoButton() const { return *factory->UI()->HUD()->CamouflageButton(); }

    TemporaryDataDirectory data;
    ServicesLocator* locator = nullptr;
    ITutorialsManager* tutorials = nullptr;
    IUIFactory* factory = nullptr;
    IPlayerController* control = nullptr;
};

TEST_F(TutorialsInTheGame, TheCamouflageTutorialShowsItsPopupThenMarksTheButtonUntilItIsPressed) {
    engine::Time::SetTimeScale(0);  // the tutorials run in real time
    tutorials->StartCamoSkillTutorial();
    Frames(3);
    UIPopup* popup = factory->CamoTutorialPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    popup->Hide();
    Frames(30);
    EXPECT_EQ(factory->CamoTutorialPopup(), nullptr) << "destroyed once it has faded";
    Seconds(0.5f);
    EXPECT_TRUE(control->IsEnabled()) << "the splash plays first";
    Seconds(1.0f);

    TutorialViewMask* mask = factory->TutorialMask();
    TutorialViewTap* tap = factory->TutorialTap();
    ASSERT_TRUE(mask && tap);
    EXPECT_TRUE(mask->IsShown());
    EXPECT_TRUE(tap->IsShown());
    EXPECT_FALSE(control->IsEnabled()) << "the player waits for the press";
    CamoButton().OnClickUp.Raise();
    Frames(2);
    EXPECT_FALSE(mask->IsShown());
    EXPECT_FALSE(tap->IsShown());
    EXPECT_TRUE(control->IsEnabled());
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialsInTheGame, WithCamouflageTimeLeftOnlyThePopupAndTheSplashShowAndASecondStartReplacesTheFirst) {
    locator->GetService<IPlayerProgressManager>()->PlayerProgress().CamoSkill->CamouflageTime.SetValue(5);
    tutorials->StartCamoSkillTutorial();
    Frames(3);
    tutorials->StartCamoSkillTutorial();  // the first run drops its wait on the popup
    Frames(3);
    UIPopup* popup = factory->CamoTutorialPopup();
    ASSERT_NE(popup, nullptr);
    popup->Hide();
    Seconds(2);
    EXPECT_EQ(factory->CamoTutorialPopup(), nullptr);
    TutorialViewMask* mask = factory->TutorialMask();
    EXPECT_TRUE(!mask || !mask->IsShown()) << "no mark while camouflage time is left";
    EXPECT_TRUE(control->IsEnabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
