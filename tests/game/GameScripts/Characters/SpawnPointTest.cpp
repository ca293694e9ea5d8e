// Spawn points clone the content's people from their templates, keep themselves full, and follow their region.
#include <set>

#include "SpyFixture.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"

// Spawn points run here on the content's configs and templates, without a map, camera or quests.
// Point builds one, Show starts loading its templates, and WaitForTemplates steps until they are
// in, which is when the point fills. Tests about geometry or lookup skip the injection and the
// loading.
class SpawnPointTest : public SpyTest {
protected:
    // The base set-up runs first because the registrations below go into its locator. The casts
    // give each null pointer the interface type it is registered under.
    void SetUp() override {
        SpyTest::SetUp();
        // The people's difficulty labels ask for the spy, which these tests do not need.
        locator->RegisterService<IGameFactory>(static_cast<IGameFactory*>(nullptr));
        // Nor is there a camera for the views above the people to turn to.
        locator->RegisterService<ICameraManager>(static_cast<ICameraManager*>(nullptr));
        // Nor quests for the icons above them to follow.
        locator->RegisterService<IQuestsManager>(static_cast<IQuestsManager*>(nullptr));
    }
    // The kinds and the area are set before the injection, so the point is complete when its
    // services arrive. Pass inject as false for a point that is not going to be shown.
    CharactersSpawnPoint* Point(std::vector<CharacterId> kinds, Vector3 at = {0, 0, 0}, bool inject = true) {
        auto* object = engine::GameObject::Create("point");
        object->GetTransform().SetPosition(at);
        auto* point = object->AddComponent<CharactersSpawnPoint>();
        point->SetCharacterIds(std::move(kinds));
        // A circle of radius 4; the size belongs to the rectangle and stays empty.
        point->SetArea(CharactersSpawnPoint::SpawnAreaShape::Circle, 4, {});
        if (inject) ServicesInjector::Inject(static_cast<engine::Component*>(point), InjectionMethod::ClassHierarchy);
        return point;
    }
    // Steps until the templates are in (a few frames of catalogue loads).
    void WaitForTemplates(CharactersSpawnPoint& point) {
        for (int i = 0; i < 30 && !point.IsInitialized(); ++i) Frames(1);
        ASSERT_TRUE(point.IsInitialized());
    }
    // Counts the people the point holds, whether their objects are active or hidden.
    std::size_t Count(CharactersSpawnPoint& point) { return point.Characters().size(); }
    void ExpectNoErrors() {
        // Checks entry by entry instead of counting, so a failure prints the message that was
        // logged.
        for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    }
};

TEST_F(SpawnPointTest, AShownPointFillsAtOnceWhenEveryTemplateIsInAndRefillsEachDepartureAfterItsDelay) {
    CharactersSpawnPoint* point = Point({CharacterId::Student, CharacterId::Girl, CharacterId::Boxer}, {5, 0, 5});
    point->Show();
    EXPECT_EQ(Count(*point), 0u) << "nothing before the templates are loaded";
    EXPECT_FALSE(point->IsInitialized());
    WaitForTemplates(*point);
    // Five is the count a point fills up to unless SetMaxCount changes it, and at the first fill
    // they come together, without delays.
    ASSERT_EQ(Count(*point), 5u);
    std::set<CharacterId> kinds;
    for (Character* c : point->Characters()) {
        kinds.insert(c->Id());
        EXPECT_EQ(c->GetTransform().Parent(), &point->GetTransform());
        // The point's radius of 4 plus a little for float rounding.
        EXPECT_LE((c->GetTransform().Position() - Vector3{5, 0, 5}).Magnitude(), 4.01f);
        const auto* config = Characters().GetConfig<EnemyConfig>(c->Id());
        EXPECT_FLOAT_EQ(c->Speed(), config->MoveSpeed) << ToString(c->Id());
        EXPECT_EQ(dynamic_cast<Citizen*>(c)->SpawnPoint(), point);
    }
    for (CharacterId k : kinds) EXPECT_TRUE(point->Contains(k));

    // The spy stands about 21 units from the point, too far to recruit anyone, so the two
    // departures below are the only ones.
    MakeSpy({-10, 0, -10});
    auto* first = dynamic_cast<Citizen*>(point->Characters()[0]);
    auto* second = dynamic_cast<Citizen*>(point->Characters()[1]);
    first->Join(*spy->Gang());
    second->Join(*spy->Gang());
    EXPECT_EQ(Count(*point), 3u) << "a gang member leaves the point";
    // 55 frames are 0.92 s.
    Frames(55);  // under the least delay of 1 s
    EXPECT_EQ(Count(*point), 3u);
    // Two refills of at most 2 s each need 4 s, so 6 s are enough for both.
    Frames(6 * 60);  // at most 2 s a person
    EXPECT_EQ(Count(*point), 5u);
    // 3 s are longer than the longest delay, so a spawn beyond the limit would have shown up.
    Frames(3 * 60);
    EXPECT_EQ(Count(*point), 5u) << "a full point spawns nothing";
    ExpectNoErrors();
}

TEST_F(SpawnPointTest, AHiddenPointKeepsItsPeopleInactiveAndAShowReloadsAndFillsTheGap) {
    CharactersSpawnPoint* point = Point({CharacterId::Student});
    point->Show();
    WaitForTemplates(*point);
    auto* provider = static_cast<AssetsProvider*>(locator->GetService<IAssetsProvider>());
    // Taken while the point's single template is loaded, so hiding the point must lower it by
    // exactly one.
    const std::size_t loaded = provider->LoadedCount();
    MakeSpy({-10, 0, -10});
    // Opens a gap just before the point is hidden, so a refill is due that must not happen.
    dynamic_cast<Citizen*>(point->Characters()[0])->Join(*spy->Gang());

    point->Hide();
    EXPECT_FALSE(point->IsActive());
    EXPECT_FALSE(point->IsInitialized()) << "the templates go back";
    EXPECT_EQ(provider->LoadedCount(), loaded - 1);
    ASSERT_EQ(Count(*point), 4u);
    for (Character* c : point->Characters()) EXPECT_FALSE(c->GetGameObject().ActiveSelf());
    // 4 s, twice the longest delay of a refill.
    Frames(4 * 60);
    EXPECT_EQ(Count(*point), 4u) << "a hidden point spawns nothing";

    point->Show();
    // The people kept are active again at once, before the templates are reloaded; only the
    // filling of the gap has to wait for them.
    for (Character* c : point->Characters()) EXPECT_TRUE(c->GetGameObject().ActiveSelf());
    WaitForTemplates(*point);
    EXPECT_EQ(Count(*point), 5u);
    ExpectNoErrors();
}

TEST_F(SpawnPointTest, ASecondShowWhileLoadingJoinsTheLoadAndAFillDuringTheDelayOverfillsByOne) {
    CharactersSpawnPoint* point = Point({CharacterId::Student, CharacterId::Janitor});
    point->Show();
    // The first load is still running. If this call loaded and filled on its own, the point would
    // hold more than five people.
    point->Show();
    WaitForTemplates(*point);
    EXPECT_EQ(Count(*point), 5u);
    ExpectNoErrors();

    // The loop tests the count before its delay, not after it.
    MakeSpy({-10, 0, -10});
    dynamic_cast<Citizen*>(point->Characters()[0])->Join(*spy->Gang());
    // Two frames let the refill loop see 4 of 5 and enter its delay.
    Frames(2);
    // Fills the gap at once, while the loop is still waiting.
    point->FillWithRandomCharacters();
    EXPECT_EQ(Count(*point), 5u);
    Frames(3 * 60);
    // The delay ends and the loop spawns the person it had decided on, 5 + 1 = 6.
    EXPECT_EQ(Count(*point), 6u);
}

TEST_F(SpawnPointTest, EditorDataErrorsAreLoggedAndSpawnNobody) {
    struct Case {
        const char* name;
        std::vector<CharacterId> kinds;
        const char* logged;
    };
    // Both cases also list a valid Student: one bad entry keeps the whole point empty, not just
    // its own kind.
    const Case cases[] = {
        {"a kind without config", {CharacterId::Student, CharacterId::Diplomat}, "Diplomat"},
        {"a kind listed twice", {CharacterId::Student, CharacterId::Student}, "same key"},
    };
    for (const Case& c : cases) {
        // The log is shared by the cases, so it is emptied to keep the first case's error from
        // satisfying the second.
        log.Clear();
        CharactersSpawnPoint* point = Point(c.kinds);
        point->Show();
        // As many frames as WaitForTemplates allows, so a point that could load would have done
        // so.
        Frames(30);
        EXPECT_FALSE(point->IsInitialized()) << c.name;
        EXPECT_EQ(Count(*point), 0u) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
    }
}

TEST_F(SpawnPointTest, RandomPositionsLieInsideTheShapeAndWorldPositionsFollowThePose) {
    CharactersSpawnPoint* point = Point({CharacterId::Student}, {10, 0, 0}, false);
    // The turn and the scale must change the world positions and leave the local ones alone; the
    // limits below are therefore unscaled for local and doubled for world.
    point->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    point->GetTransform().SetLocalScale({2, 2, 2});
    struct Case {
        CharactersSpawnPoint::SpawnAreaShape shape;
        float radius;
        engine::Vector2 size;
    };
    const Case cases[] = {{CharactersSpawnPoint::SpawnAreaShape::Rectangle, 1, {4, 2}},
                          {CharactersSpawnPoint::SpawnAreaShape::Circle, 3, {}}};
    for (const Case& c : cases) {
        point->SetArea(c.shape, c.radius, c.size);
        // The farthest draw seen. Upper limits alone would also pass if the draws stuck to the
        // centre.
        float widest = 0;
        for (int i = 0; i < 400; ++i) {
            const Vector3 local = point->GetRandomLocalPosition();
            EXPECT_EQ(local.y, 0);
            if (c.shape == CharactersSpawnPoint::SpawnAreaShape::Rectangle) {
                // The size is the full extent, so a rectangle of 4 by 2 reaches 2 and 1 from its
                // centre.
                EXPECT_LE(std::abs(local.x), 2.0f);
                EXPECT_LE(std::abs(local.z), 1.0f);
                widest = std::max(widest, std::abs(local.x));
            } else {
                EXPECT_LE(Vector3(local.x, 0, local.z).Magnitude(), 3.0001f);
                widest = std::max(widest, Vector3(local.x, 0, local.z).Magnitude());
            }
            const Vector3 world = point->GetRandomWorldPosition();
            // Taking the world position back through the pose must land on the local plane y = 0.
            const Vector3 back = point->GetTransform().InverseTransformPoint(world);
            EXPECT_NEAR(back.y, 0, 1e-4f);
            if (c.shape == CharactersSpawnPoint::SpawnAreaShape::Rectangle) {
                // Turned a quarter and doubled: local x runs along world -z, local z along world x.
                EXPECT_LE(std::abs(world.z), 4.001f);
                // Half the depth, 1, doubled by the scale gives 2 on either side of the point's x
                // of 10.
                EXPECT_LE(std::abs(world.x - 10), 2.001f);
            }
        }
        // The farthest of 400 draws must pass 1.6 for the rectangle and 2.4 for the circle.
        EXPECT_GT(widest, 0.8f * (c.shape == CharactersSpawnPoint::SpawnAreaShape::Rectangle ? 2.0f : 3.0f))
            << "the draws cover the area";
    }
}

TEST_F(SpawnPointTest, SpawnedPeopleWanderInsideTheirArea) {
    CharactersSpawnPoint* point = Point({CharacterId::Student});
    // Set before Show, because the point fills as soon as its templates are in.
    point->SetMaxCount(2);
    point->Show();
    WaitForTemplates(*point);
    Character* person = point->Characters()[0];
    const Vector3 start = person->GetTransform().Position();
    float farthest = 0;
    bool moved = false;
    for (int second = 0; second < 20; ++second) {
        Frames(60);
        const Vector3 at = person->GetTransform().Position();
        // Once set, moved stays set, so a person that walks back to its start still counts.
        moved = moved || (at - start).Magnitude() > 0.5f;
        // The distance from the origin is the distance from the point, which stands there.
        farthest = std::max(farthest, Vector3(at.x, 0, at.z).Magnitude());
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(farthest, 4.5f) << "walks end inside the radius (plus the agent's stopping slack)";
    ExpectNoErrors();
}

TEST_F(SpawnPointTest, TheClosestSpawnPointOfAKindSkipsLockedRegionsUnlessOnlyTheyHaveIt) {
    // Builds a region with one spawn point. Its id is set before the injection, and its lock state
    // before it gets its points.
    auto region = [&](AreaId id, bool locked, CharactersSpawnPoint* p) {
        auto* area = engine::GameObject::Create(ToString(id))->AddComponent<Area>();
        area->SetId(id);
        ServicesInjector::Inject(static_cast<engine::Component*>(area), InjectionMethod::ClassHierarchy);
        if (locked) area->MakeLocked(); else area->MakeUnlocked();
        area->SetCharactersSpawnPoints({p});
        return area;
    };
    // The locked point is much nearer, 2 against 30, so distance alone would pick it for a
    // student.
    CharactersSpawnPoint* nearLocked = Point({CharacterId::Student, CharacterId::Boxer}, {2, 0, 0}, false);
    nearLocked->SetId(201);
    CharactersSpawnPoint* farOpen = Point({CharacterId::Student}, {30, 0, 0}, false);
    farOpen->SetId(101);
    auto* map = engine::GameObject::Create("map")->AddComponent<Map>();
    map->SetStates({region(AreaId::Utah, true, nearLocked), region(AreaId::Arizona, false, farOpen)});

    EXPECT_EQ(map->GetClosestCharacterSpawnPoint(CharacterId::Student, {0, 0, 0}), farOpen);
    // The boxer exists in the locked region alone, so the search falls back to it rather than
    // finding nothing.
    EXPECT_EQ(map->GetClosestCharacterSpawnPoint(CharacterId::Boxer, {0, 0, 0}), nearLocked) << "only locked ones";
    // No region has this kind, so there is nothing to fall back to.
    EXPECT_EQ(map->GetClosestCharacterSpawnPoint(CharacterId::Girl, {0, 0, 0}), nullptr);
    // A lookup by kind and id ignores the lock, but the point must have the kind: the same id with
    // Girl gives null.
    EXPECT_EQ(map->GetCharacterSpawnPoint(CharacterId::Student, 201), nearLocked);
    EXPECT_EQ(map->GetCharacterSpawnPoint(CharacterId::Girl, 201), nullptr);
    EXPECT_EQ(map->GetState(AreaId::Arizona)->GetCharacterSpawnPoint(101), farOpen);
    EXPECT_EQ(map->GetState(AreaId::Utah)->GetCharacterSpawnPoints(CharacterId::Boxer),
              (std::vector<CharactersSpawnPoint*>{nearLocked}));
}
