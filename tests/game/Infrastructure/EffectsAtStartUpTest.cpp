// The game from the boot scene: the start-up asks for "Main" only once the effects marked for prewarm are cached.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"
#include "game/GameScripts/Effects/EffectsId.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/EffectsServices/EffectsFactory.h"
#include "Infrastructure/IntroPlayed.h"

class EffectsAtStartUp : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scenes and effects come from the real content, so the manifest must be in place
        // before a test loads Boot.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    }
    void TearDown() override {
        // The catalogue's settings are static, so a delay left in place would slow the tests that
        // follow.
        engine::Catalogue::ClearTestSettings();
        EngineTest::TearDown();
    }
    // Reads the dynamic type behind the interface pointer, so the result is the concrete state's
    // class name, or none before a state is entered.
    std::string State() const {
        IState* state = ServicesLocator::Instance()->GetService<GameStateMachine>()->CurrentState();
        return state ? engine::Demangle(typeid(*state).name()) : "none";
    }
    EffectsFactory& Factory() const {
        // Needs the registered service to be an EffectsFactory, since the cast result is
        // dereferenced directly.
        return *dynamic_cast<EffectsFactory*>(ServicesLocator::Instance()->GetService<IEffectsFactory>());
    }
    // The template the game's effects config gives the id.
    static std::string TemplateOf(EffectsId id) {
        nlohmann::json config = engine::DocumentLoader::ReadFile(SPYCITY_CONTENT_DIR "/configs/EffectsConfig.json");
        const auto& keys = config["Configs"]["keyData"];
        // The config keeps its dictionary as two parallel lists, so the index of the matching key
        // also picks the value. An id that is not listed gives an empty string.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == static_cast<int>(id)) return config["Configs"]["valueData"][i]["Template"];
        }
        return {};
    }

    TemporaryDataDirectory data;
};

TEST_F(EffectsAtStartUp, ThePlayStateFindsEveryEffectButTheFireworksPrewarmed) {
    SaveRecordWithIntroPlayed();
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(30);
    EXPECT_EQ(State(), "LevelLoopState");
    EXPECT_TRUE(Factory().IsReady());
    EXPECT_EQ(Factory().CachedIds(), (std::vector<EffectsId>{EffectsId::Smoke, EffectsId::ConfettiBlast,
                                                             EffectsId::FireworkBlueBlast, EffectsId::HealBurst}));
    EXPECT_EQ(Factory().EffectsContainer()->GetGameObject().GetScene(), &engine::SceneManager::SurvivorsScene());
    // No frame runs between the request and the check, so a cached effect must come back already
    // finished.
    auto smoke = Factory().GetEffect(EffectsId::Smoke);
    ASSERT_TRUE(smoke.IsDone()) << "Smoke is read at once by its callers";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EffectsAtStartUp, ASlowPrewarmKeepsTheGameOnTheCurtainUntilItEnds) {
    const std::string smoke = TemplateOf(EffectsId::Smoke);
    // Without a template name the delay below would hold back nothing, and the test would stop
    // measuring the wait.
    ASSERT_FALSE(smoke.empty());
    engine::Catalogue::SetDelayFrames(smoke, 90);
    SaveRecordWithIntroPlayed();
    engine::SceneManager::LoadSceneAsync("Boot");
    // Sixty frames fall short of the 90 frame delay, so the game must still be initializing; the
    // 90 more further down bring the total to 150.
    Frames(60);
    EXPECT_EQ(State(), "InitializationState");
    EXPECT_FALSE(Factory().IsReady());
    EXPECT_NE(engine::SceneManager::GetActiveScene().Name(), "Main");
    Frames(90);
    EXPECT_EQ(State(), "LevelLoopState");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
