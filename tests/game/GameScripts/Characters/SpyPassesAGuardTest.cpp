// The real game with the spy and a guard cloned from their templates into "Main": the walk script takes the
// spy through the guard's field of view.
#include <gtest/gtest.h>

#include <optional>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Cloning.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "Infrastructure/IntroPlayed.h"

// Boots the game as a player would, then sets up a spy and a guard on a separate piece of ground,
// so that the city's own people and walls do not disturb the walk.
class SpyPassesAGuard : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        // Written before the boot scene loads, since the boot reads the record; the scene check
        // below needs the game to have reached "Main".
        SaveRecordWithIntroPlayed();
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(60);
        ServicesLocator* locator = ServicesLocator::Instance();
        ASSERT_NE(locator, nullptr);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
        // Away from the city, whose outer walls meet at the origin.
        auto* ground = engine::GameObject::Create("Ground");
        // The box is 1 high and its centre lies 0.5 below the origin, so its top is at height 0.
        // At 60 across it reaches 30 units each way, well beyond the walk.
        ground->GetTransform().SetPosition(Origin + engine::Vector3{0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({60, 1, 60});
        box->SetNavigation(engine::Collider::NavigationRole::Ground);

        auto* characters = locator->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
        spy = Clone(*characters, CharacterId::Spy)->GetComponent<Spy>();
        spy->Teleport(Origin);
        engine::GameObject* guard = Clone(*characters, CharacterId::Policeman);
        // The guard stands 5 units ahead of the spy along z, which is the direction the test
        // measures.
        guard->GetComponent<NPC>()->Teleport(Origin + engine::Vector3{0, 0, 5});
        engine::Transform* field = guard->GetTransform().Find("ViewField");
        ASSERT_NE(field, nullptr);
        area = field->GetGameObject().GetComponent<CharacterDetectionArea>();
        sprite = field->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>();
        // The walk script only injects input, so the spy must be the character under player
        // control for it to move.
        locator->GetService<IPlayerController>()->SetPlayerCharacter(spy);
        Frames(30);
    }

    // Loads the template named by the character's config and waits for it, then returns a new
    // instance and leaves the template itself unchanged.
    static engine::GameObject* Clone(CharactersConfig& characters, CharacterId id) {
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(
            characters.GetConfig(id).Get()->Template.AssetGUID);
        handle.WaitForCompletion();
        return engine::Instantiate(*handle.Result());
    }

    static constexpr engine::Vector3 Origin{-300.0f, 0.0f, -300.0f};
    TemporaryDataDirectory data;
    Spy* spy = nullptr;
    CharacterDetectionArea* area = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SpyPassesAGuard, TheGuardListsTheSpyTintsItsFieldAndDropsIt) {
    ASSERT_NE(area, nullptr);
    ASSERT_NE(sprite, nullptr);
    // Taken before the walk, as the field must return to exactly this colour at the end.
    const engine::Color own = sprite->Color();
    const engine::Color seen(1, 0.25f, 0.2f, 0.6f);
    std::string error;
    std::optional<engine::InputScript> walk = engine::InputScript::Load(SPYCITY_TEST_DATA_DIR "/input/walk.json", error);
    ASSERT_TRUE(walk) << error;

    bool listed = false;
    bool tinted = false;
    // The limit is the engine's total frame count, which the 90 frames of SetUp have already
    // advanced, so the loop runs fewer than 600 times.
    while (engine::Time::FrameCount() < 600) {
        // The input is applied for the frame about to run, hence the + 1; applied after the step
        // it would come a frame late.
        walk->Apply(static_cast<int>(engine::Time::FrameCount()) + 1, engine::InputSystem::Get().Injector());
        Frames(1);
        if (!area->Detectables().empty()) {
            listed = true;
            EXPECT_EQ(area->Detectables().front().Get(), static_cast<IDetectable*>(spy));
        }
        // Both flags stay set once they were true, because by the end of the walk the spy has left
        // the field again.
        tinted = tinted || sprite->Color() == seen;
    }
    // The guard is at 5, so more than 9 means at least 4 units beyond it.
    EXPECT_GT(spy->GetTransform().Position().z - Origin.z, 9) << "it walked past the guard";
    EXPECT_TRUE(listed);
    EXPECT_TRUE(tinted);
    EXPECT_TRUE(area->Detectables().empty()) << "dropped once the spy left the field";
    EXPECT_EQ(sprite->Color(), own);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
