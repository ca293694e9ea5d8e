/*
 * Checks where the game factory places the spy and what it writes back on saving. One fixture
 * stores a progress record, loads the boot scene and takes the factory from the services locator
 * after start-up, so a record travels the same path as in play. The other registers a factory by
 * hand beside in-memory services, which leaves it without a spy or map and lets a test hand it a
 * config that cannot work. Both hold borrowed pointers to services.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Configs/GameConfig.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/GameFactory/GameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "GameScripts/Services/OneConfigProvider.h"
#include "GameScripts/Services/ProgressInMemory.h"

namespace {

// Where the spy is expected when the record holds a zero position; it has to match the spawn point
// in the loaded content.
const engine::Vector3 SpawnPosition{30.0f, 0.0f, 18.0f};

// Compares the squared distance, so the tolerance is 0.001 units.
bool Near(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).SqrMagnitude() < 1e-6f; }

// The absolute value is needed because q and -q are the same rotation. The limit allows about half
// a degree, and an all-zero quaternion never matches, since its dot product is 0.
bool Near(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::abs(engine::Quaternion::Dot(a, b)) > 1.0f - 1e-5f;
}

}  // namespace

// The whole start-up on a record with the given pose, into play.
class GameFactoryBoot : public EngineTest {
protected:
    // The order matters: the world is reset first, then the record and the manifest are put in
    // place, because loading the boot scene starts the code that reads them. The load is
    // asynchronous, so 40 frames are run before the services are looked up.
    void Boot(const engine::Vector3& position, const engine::Quaternion& rotation) {
        engine::World::Reset();
        PlayerProgress saved(1);
        saved.IsIntroPlayed = true;
        saved.PlayerPosition = position;
        saved.PlayerRotation = rotation;
        engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(40);
        ASSERT_NE(ServicesLocator::Instance(), nullptr);
        factory = ServicesLocator::Instance()->GetService<IGameFactory>();
        ASSERT_NE(factory, nullptr);
        ASSERT_NE(factory->Spy(), nullptr);
        ASSERT_NE(factory->Map(), nullptr);
    }

    TemporaryDataDirectory data;
    // Set anew by each Boot, since the reset discards the world that the previous factory worked
    // in.
    IGameFactory* factory = nullptr;
};

// Position and rotation fall back separately: a zero position gives the spawn point and an
// all-zero rotation gives identity, while a saved part is kept even if the other is missing.
TEST_F(GameFactoryBoot, ThePoseNeverSavedComesFromTheInitialSpawnPointEachPartOnItsOwn) {
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const engine::Vector3 away{40.0f, 0.0f, 10.0f};
    struct Case {
        const char* name;
        engine::Vector3 savedPosition;
        engine::Quaternion savedRotation;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // No real rotation has length zero, so this value cannot be confused with a saved identity,
    // whose w is 1.
    const engine::Quaternion never{0.0f, 0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"fresh record", engine::Vector3::Zero, never, SpawnPosition, engine::Quaternion::Identity},
        {"rotation saved, position zero", engine::Vector3::Zero, turned, SpawnPosition, turned},
        {"position saved, rotation never", away, never, away, engine::Quaternion::Identity},
        {"both saved", away, turned, away, turned},
    };
    // Every case is a full start-up; its record replaces the previous one under the same key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.savedPosition, c.savedRotation);
        const engine::Transform& pose = factory->Spy()->GetGameObject().GetTransform();
        EXPECT_TRUE(Near(pose.Position(), c.position)) << pose.Position().x << ", " << pose.Position().z;
        EXPECT_TRUE(Near(pose.Rotation(), c.rotation));
        EXPECT_EQ(ServicesLocator::Instance()->GetService<IPlayerController>()->Player(), factory->Spy());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

// The spy starts at the spawn point unrotated and is teleported by position alone, so the saved
// rotation must still be identity.
TEST_F(GameFactoryBoot, SavingWritesTheSpysPoseAndTheBaseIsTheCitysOne) {
    Boot(engine::Vector3::Zero, engine::Quaternion{0.0f, 0.0f, 0.0f, 0.0f});
    factory->Spy()->Teleport({33.0f, 0.0f, 12.0f});
    factory->Save();
    auto& record = ServicesLocator::Instance()->GetService<IPlayerProgressManager>()->PlayerProgress();
    EXPECT_TRUE(Near(record.PlayerPosition, {33.0f, 0.0f, 12.0f}));
    EXPECT_TRUE(Near(record.PlayerRotation, engine::Quaternion::Identity));
    ASSERT_NE(factory->GetClosestToPlayerBase(), nullptr);
    EXPECT_EQ(factory->GetClosestToPlayerBase(), factory->Map()->Base());
    EXPECT_EQ(factory->GetClosestToPlayerBase()->GetGameObject().Tag(), "Base");
}

// The factory on its own: a registry with the catalogue's assets, a config and a record in memory.
class GameFactoryAlone : public EngineTest {
protected:
    // The other services are registered before the factory is injected, because injection takes
    // them from the locator. Ownership moves into the locator with each unique_ptr, and the
    // returned pointers stay usable for as long as it keeps the services.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<OneConfigProvider>());
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        factory = locator->RegisterService<IGameFactory>(std::make_unique<GameFactory>());
        ServicesInjector::Inject(static_cast<IInjectable*>(factory), InjectionMethod::ClassHierarchy);
    }

    ServicesLocator* locator = nullptr;
    OneConfigProvider* configs = nullptr;
    ProgressInMemory* progress = nullptr;
    GameFactory* factory = nullptr;
};

// Initialize is not called here, so there is no pose to copy. The w of 0 shows that the rotation
// still counts as never saved.
TEST_F(GameFactoryAlone, WithoutASpySavingLeavesTheRecordAndThereIsNoBase) {
    progress->progress.PlayerPosition = {1.0f, 2.0f, 3.0f};
    factory->Save();
    EXPECT_EQ(progress->progress.PlayerPosition, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(progress->progress.PlayerRotation.w, 0.0f);
    EXPECT_EQ(factory->GetClosestToPlayerBase(), nullptr);
}

// Covers both forms of Initialize: the callback is not called, and the task ends as failed instead
// of staying pending.
TEST_F(GameFactoryAlone, ACityThatCannotBeClonedEndsTheStartWithAnErrorAndNoCallback) {
    auto config = std::make_unique<GameConfig>();
    config->City = AssetRef("no-such-city");
    // The provider takes over the config, which must be there before Initialize asks for it.
    configs->config = std::move(config);
    bool completed = false;
    factory->Initialize([&completed] { completed = true; });
    engine::Task<> task = factory->Initialize();
    Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(task.IsDone() && task.IsFailed());
    EXPECT_EQ(factory->Map(), nullptr);
    EXPECT_EQ(factory->Spy(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameFactory: the city (no-such-city) could not be cloned"));
}
