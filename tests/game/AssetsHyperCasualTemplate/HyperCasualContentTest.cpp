#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextWorld.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"

// The game's own templates, in the booted game.
class HyperCasualContent : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(30);
        locator = ServicesLocator::Instance();
        if (!locator) throw std::runtime_error("the game did not start");
    }

    TemporaryDataDirectory data;
    ServicesLocator* locator = nullptr;
};

TEST_F(HyperCasualContent, TheSpawnersUITextRisesOverTheCanvasAndIsGoneAfterItsDuration) {
    auto* spawner = locator->GetService<ScoreTextSpawner>();
    ASSERT_NE(spawner, nullptr);
    UI* ui = locator->GetService<IUIFactory>()->UI();
    ASSERT_NE(ui, nullptr);
    engine::Ref<ScoreTextUI> text(spawner->ShowUIText(engine::Vector3(0, 1, 0), "+1000<sprite=0>"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetTransform().Parent(), &ui->Canvas()->GetTransform());
    EXPECT_EQ(text->TextField()->FontSize(), 64.0f);
    EXPECT_EQ(text->TextField()->GetColor(), engine::Color::White);
    const float start = text->GetTransform().LocalPosition().y;
    Frames(45);
    ASSERT_TRUE(text);
    EXPECT_GT(text->GetTransform().LocalPosition().y, start + 100) << "150 canvas units in 0.8 s";
    Frames(5);
    EXPECT_FALSE(text);

    engine::Ref<ScoreTextWorld> world(spawner->ShowWorldText(engine::Vector3(0, 1, 0), "+1"));
    ASSERT_TRUE(world);
    Frames(20);
    EXPECT_NEAR(world->GetTransform().Position().y, 1 + 2 * 20 / 30.0f, 0.1f) << "2 units in 0.5 s";
    Frames(11);
    EXPECT_FALSE(world);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
