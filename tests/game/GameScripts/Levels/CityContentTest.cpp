/*
 * Checks the city in the game's content against the rules that the game and its quests rely on:
 * the order of the regions, their places, gates, spawn areas and givers, and the routes between
 * them. The fixture clones the city that the game config names, and the tests read its parts
 * through the map. Routes are asked of the navigation mesh from the player's first spawn point,
 * with gates opened or closed by hand in place of captures. Most numbers here are fixed by the
 * content, so a change to the city may need the matching change in this file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/GameObject.h"
#include "engine/data/Cloning.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Configs/GuardConfig.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Diplomat.h"
#include "game/GameScripts/Characters/Core/Manipulator.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Quests/CatchCharacterQuestConfig.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Quests/QuestsConfig.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreaProp.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesConfig.h"
#include "GameScripts/Levels/RegionsFixture.h"

// The city of the content, cloned as it stands (without services: no region watches experience here).
class CityContent : public RegionsTest {
protected:
    void SetUp() override {
        RegionsTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        // The city is found through the game config's own entry, so the test follows the content
        // when that entry names another asset.
        const std::string guid = ContentDocument("configs/GameConfig.json")["City"];
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(guid);
        handle.WaitForCompletion();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the map
        // without checking it again.
        ASSERT_NE(handle.Result(), nullptr);
        map = engine::Instantiate(*handle.Result())->GetComponent<Map>();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        // The handle is dropped first, while the catalogue it came from is still set up.
        configs = {};
        engine::Catalogue::ClearTestSettings();
        RegionsTest::TearDown();
    }

    // Returns the children of the region's "Spawn Points" object in their order in the scene, or
    // an empty list when there is no such object, so a check of the count fails cleanly.
    std::vector<engine::Transform*> SpawnPlaces(const Area& area) const {
        std::vector<engine::Transform*> places;
        engine::Transform* parent = area.GetGameObject().GetTransform().Find("Spawn Points");
        if (!parent) return places;
        for (engine::Transform* child : parent->Children()) places.push_back(child);
        return places;
    }
    // Asks for a route from the player's first spawn point. Only a complete path counts; one that
    // ends short of the goal, as at a closed gate, does not.
    bool Reaches(const engine::Vector3& to) {
        Frames(1);  // the gates' colliders reach the mesh
        engine::NavMeshPath path;
        engine::NavMesh::Get().CalculatePath(map->InitialSpawnPoint()->Position(), to, path);
        return path.status == engine::NavMeshPath::Status::Complete;
    }
    // The content's config of the type, loaded with the others of the label "configs" and held for the test.
    template <class T>
    T* ContentConfig() {
        // The first call loads the whole label and the later ones reuse it. The handle stays in
        // the fixture because the pointers returned below are used for the rest of the test.
        if (!configs.IsValid()) {
            configs = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
            configs.WaitForCompletion();
        }
        // The label holds configs of several types, so the first object that casts to T is taken;
        // null means that the content has none.
        for (engine::Object* o : configs.Results()) {
            if (auto* c = dynamic_cast<T*>(o)) return c;
        }
        return nullptr;
    }
    // Accepts a point with walkable ground within 0.5 units, so small differences in height do not
    // fail the check.
    bool OnMesh(const engine::Vector3& point) {
        engine::NavMeshHit hit;
        return engine::NavMesh::Get().SamplePosition(point, hit, 0.5f);
    }

    Map* map = nullptr;
    engine::AssetHandle<engine::Object> configs;
};

TEST_F(CityContent, EachRegionOnceInConfigOrderWithItsPlacesAndCamera) {
    std::vector<AreaId> ids;
    std::set<std::string> places;
    for (const auto& area : map->States()) {
        ASSERT_TRUE(area);
        ids.push_back(area->Id());
        EXPECT_NE(area->Ground(), nullptr);
        EXPECT_EQ(area->EnemyZones().size(), 1u);
        // The bounds are 1 ground + 5 buildings + 1 flag = 7 at the least, and 1 + 7 + 1 = 9 with
        // one more for the beach = 10 at the most.
        EXPECT_GE(area->AreaProps().size(), 7u) << "the ground, 5 to 7 buildings and a flag";
        EXPECT_LE(area->AreaProps().size(), 10u) << "and California's beach";
        ASSERT_NE(area->VirtualCamera(), nullptr);
        const auto places8 = SpawnPlaces(*area);
        EXPECT_EQ(places8.size(), 8u);
        for (std::size_t k = 0; k < places8.size(); ++k) {
            // The name is the region's number followed by the place's number in two digits: the
            // first place of region 3 is "SpawnPoint 301". The set is shared by all regions, so a
            // name used twice anywhere in the city fails.
            const std::string name = "SpawnPoint " + std::to_string(static_cast<int>(area->Id())) +
                                     (k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
            EXPECT_EQ(places8[k]->GetGameObject().Name(), name);
            EXPECT_TRUE(places.insert(name).second) << name << " twice";
        }
    }
    std::vector<AreaId> order;
    for (const auto& entry : areas->Configs()) order.push_back(entry.Id);
    // Comparing the two lists as a whole catches a missing region, a repeated one and a wrong
    // order at once.
    EXPECT_EQ(ids, order);
    ASSERT_NE(map->Base(), nullptr);
    EXPECT_EQ(map->Base()->GetGameObject().Tag(), "Base");
    ASSERT_NE(map->MapCamera(), nullptr);
    EXPECT_EQ(map->MapCamera()->GetGameObject().Name(), "Map Camera");
}

TEST_F(CityContent, EachRegionsGroundHasAColourOfItsOwnAndTurnsGreyWhileTheRegionIsLocked) {
    // A colour counts as grey when its channels lie less than 0.05 apart: (0.50, 0.52, 0.48)
    // spreads 0.04 and is grey, while (0.5, 0.6, 0.5) spreads 0.1 and is not.
    auto grey = [](const engine::Color& c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.05f;
    };
    std::vector<engine::Color> colours;
    for (const auto& area : map->States()) {
        SCOPED_TRACE(ToString(area->Id()));
        ASSERT_NE(area->Ground(), nullptr);
        const auto grounds = area->Ground()->GetGameObject().GetComponentsInChildren<engine::Renderer>();
        ASSERT_FALSE(grounds.empty());
        // What the region's states do to its props, without the services the rest of a state change needs.
        area->Initialize();
        // Locking comes before unlocking so that the second check proves the colour comes back,
        // and not only that it was there at the start.
        for (const auto& prop : area->AreaProps()) prop->SetLocked();
        for (const engine::Renderer* ground : grounds) {
            EXPECT_TRUE(grey(ground->SharedMaterial()->GetColor())) << ground->Name() << " while locked";
        }
        for (const auto& prop : area->AreaProps()) prop->SetUnlocked();
        for (const engine::Renderer* ground : grounds) {
            EXPECT_FALSE(grey(ground->SharedMaterial()->GetColor())) << ground->Name() << " while unlocked";
        }
        // Read while the region is unlocked, since the locked greys would say nothing about the
        // region's own colour. It is compared with the colours of the regions visited before,
        // which covers each pair once.
        const engine::Color own = grounds[0]->SharedMaterial()->GetColor();
        for (const engine::Color& other : colours) EXPECT_NE(own, other) << "the ground's colour is another region's";
        colours.push_back(own);
    }
}

TEST_F(CityContent, EveryCaptureOpensTheWayToTheNextRegionAndNoGateOpensWithAnUnlistedRegion) {
    for (const auto& entry : areas->Configs()) {
        const AreaId next = areas->GetNextAreaConfig(entry.Id);
        // None marks the end of the order: the last region has no successor, so it needs no gate.
        if (next == AreaId::None) continue;
        bool found = false;
        // Several gates may open with one region; it is enough that one of them leads to the next.
        for (StateGate* gate : map->GetGatesThatOpenWith(entry.Id)) found = found || gate->LeadsToArea() == next;
        EXPECT_TRUE(found) << "no gate from " << ToString(entry.Id) << " to " << ToString(next);
    }
    for (const auto& gate : map->Gates()) {
        ASSERT_TRUE(gate);
        const AreaId with = gate->UnlocksWithAreaId();
        // A gate may be tied to no region at all, but one that names a region must name a region
        // in the config, or no capture would ever open it.
        EXPECT_TRUE(with == AreaId::None || areas->GetConfig(with)) << gate->GetGameObject().Name();
        EXPECT_NE(gate->Text(), nullptr);
        EXPECT_NE(gate->View(), nullptr);
        EXPECT_NE(gate->GateCollider(), nullptr);
    }
}

TEST_F(CityContent, WithTheGatesClosedTheStartReachesArizonaAloneAndEachCaptureOpensTheNextRegion) {
    // The gates are closed by hand, so the test does not depend on the state in which the content
    // leaves them.
    for (const auto& gate : map->Gates()) gate->CloseNow();
    Area* arizona = map->GetState(AreaId::Arizona);
    ASSERT_NE(arizona, nullptr);
    for (engine::Transform* place : SpawnPlaces(*arizona)) {
        EXPECT_TRUE(Reaches(place->Position())) << place->GetGameObject().Name();
    }
    // One place per region is enough here: the regions beyond the gates must not be reachable, so
    // the first place stands for the rest.
    for (const auto& area : map->States()) {
        if (area->Id() == AreaId::Arizona) continue;
        EXPECT_FALSE(Reaches(SpawnPlaces(*area)[0]->Position())) << ToString(area->Id()) << " is open";
    }
    for (const auto& entry : areas->Configs()) {
        const AreaId next = areas->GetNextAreaConfig(entry.Id);
        // Gates opened in earlier rounds stay open, so each round tests the way to the next region
        // after all captures up to this one, in config order. The gates are opened before the test
        // for None, so the last region's gates open as well.
        for (StateGate* gate : map->GetGatesThatOpenWith(entry.Id)) gate->OpenNow();
        if (next == AreaId::None) continue;
        for (engine::Transform* place : SpawnPlaces(*map->GetState(next))) {
            EXPECT_TRUE(Reaches(place->Position())) << place->GetGameObject().Name() << " after " << ToString(entry.Id);
        }
    }
}

TEST_F(CityContent, TheStartAndTheRespawnStandOnTheMeshOutsideTheBasesTrigger) {
    // The mesh is given a frame to take shape before points are looked up on it.
    Frames(1);
    TownHall* base = map->Base();
    ASSERT_NE(base, nullptr);
    const engine::Vector3 centre = base->GetGameObject().GetTransform().Position();
    for (engine::Transform* point : {map->InitialSpawnPoint(), map->RespawnPoint()}) {
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(OnMesh(point->Position())) << point->GetGameObject().Name();
        // A player who starts or comes back inside the trigger would set it off at once, so both
        // points must lie farther from the centre than its radius.
        EXPECT_GT(engine::Vector3::Distance(point->Position(), centre), base->Radius()) << point->GetGameObject().Name();
    }
    EXPECT_EQ(base->Radius(), 6.0f);
    // The goal lies 6 - 0.5 = 5.5 units from the centre along z, half a unit inside the trigger,
    // so a player who walks there is sure to enter it.
    EXPECT_TRUE(Reaches(centre + engine::Vector3{0.0f, 0.0f, -base->Radius() + 0.5f})) << "the base's trigger";
}

TEST_F(CityContent, EachRegionHasEightSpawnPointsOfKindsWithTemplatesOnWalkableGroundClearOfEachOther) {
    CharactersConfig* characters = ContentConfig<CharactersConfig>();
    ASSERT_NE(characters, nullptr);
    Frames(1);
    std::set<int> ids;
    int people = 0;
    // A float, because a point's share of guards may be a fraction.
    float guards = 0;
    for (const auto& area : map->States()) {
        const auto& points = area->CharactersSpawnPoints();
        ASSERT_EQ(points.size(), 8u) << ToString(area->Id());
        for (std::size_t k = 0; k < points.size(); ++k) {
            CharactersSpawnPoint* point = points[k].Get();
            ASSERT_NE(point, nullptr);
            const std::string name = point->GetGameObject().Name();
            // The id follows the same scheme as the place's name: the region's number times 100
            // plus the position from 1, so the last point of region 3 is 308.
            EXPECT_EQ(point->Id(), static_cast<int>(area->Id()) * 100 + static_cast<int>(k) + 1) << name;
            EXPECT_TRUE(ids.insert(point->Id()).second) << name;
            const auto& kinds = point->CharacterIds();
            EXPECT_FALSE(kinds.empty()) << name;
            // A set drops duplicates, so a smaller set means that a kind is listed twice. That
            // would also upset the guard average below, which divides by the length of the list.
            EXPECT_EQ(std::set<CharacterId>(kinds.begin(), kinds.end()).size(), kinds.size()) << name << " repeats";
            for (CharacterId kind : kinds) {
                const auto* config = characters->GetConfig<EnemyConfig>(kind);
                ASSERT_NE(config, nullptr) << name << " " << ToString(kind);
                EXPECT_TRUE(engine::Catalogue::CanLocate(config->Template.AssetGUID)) << ToString(kind);
                // Each kind of a point is equally likely, so a point of 10 people with 2 kinds,
                // one of them a guard, adds 10 / 2 = 5 guards on average.
                if (dynamic_cast<const GuardConfig*>(config)) guards += static_cast<float>(point->MaxCount()) / static_cast<float>(kinds.size());
            }
            people += point->MaxCount();
            // The area's edge points stand on the mesh.
            const bool rectangle = point->Shape() == CharactersSpawnPoint::SpawnAreaShape::Rectangle;
            // Holds half the size of a rectangle, or the radius twice for a circle, so the code
            // below can treat both shapes as a box around the centre.
            const engine::Vector2 half = rectangle ? point->Size() * 0.5f : engine::Vector2{point->Radius(), point->Radius()};
            for (const engine::Vector3 corner : {engine::Vector3{half.x, 0, half.y}, {-half.x, 0, half.y},
                                                 {half.x, 0, -half.y}, {-half.x, 0, -half.y}, {0, 0, 0}}) {
                // TransformPoint brings the corner from the point's own space into the world. A
                // circle's box corner lies outside the circle, so it is pulled in by 0.7: (0.7r,
                // 0.7r) is about 0.99r from the centre, just inside the edge.
                const engine::Vector3 at = point->GetTransform().TransformPoint(rectangle ? corner : corner * 0.7f);
                EXPECT_TRUE(OnMesh(at)) << name << " at " << at.x << ", " << at.z;
            }
            // 3 units apart: two circles by their radii, anything else by bounding boxes.
            for (std::size_t j = 0; j < k; ++j) {
                CharactersSpawnPoint* other = points[j].Get();
                const bool otherRectangle = other->Shape() == CharactersSpawnPoint::SpawnAreaShape::Rectangle;
                const engine::Vector2 otherHalf =
                    otherRectangle ? other->Size() * 0.5f : engine::Vector2{other->Radius(), other->Radius()};
                const engine::Vector3 d = point->GetTransform().Position() - other->GetTransform().Position();
                // Boxes are apart when the gap is wide enough on either axis: with half widths of
                // 4 and 5 the centres must be 4 + 5 + 3 = 12 apart along x, or meet the same rule
                // along z. Two circles need the same margin between their edges in a straight
                // line.
                const bool apart =
                    rectangle || otherRectangle
                        ? std::abs(d.x) >= half.x + otherHalf.x + 3 || std::abs(d.z) >= half.y + otherHalf.y + 3
                        : d.Magnitude() >= point->Radius() + other->Radius() + 3;
                EXPECT_TRUE(apart) << name << " and " << other->GetGameObject().Name();
            }
            // Clear of the base's trigger.
            const engine::Vector3 base = map->Base()->GetGameObject().GetTransform().Position();
            // For a rectangle this is the distance from the centre to a corner, the farthest a
            // person can stand: a size of 6 by 8 gives halves of 3 and 4 and a reach of 5. With
            // the base's radius of 6 the centre must then be at least 6 + 5 + 3 = 14 away.
            const float reach = rectangle ? half.Magnitude() : point->Radius();
            EXPECT_GE(engine::Vector3::Distance(point->GetTransform().Position(), base), map->Base()->Radius() + reach + 3)
                << name;
        }
    }
    // The sum of the most people each point may hold, over all regions; changing one point's limit
    // changes this total.
    EXPECT_EQ(people, 280);
    EXPECT_FLOAT_EQ(guards, 40) << "guards on average, each kind of a point equally likely";
}

TEST_F(CityContent, EachQuestHasOneGiverInItsRegionAndTheChoiceGiversStandWhereTheirIdsSay) {
    Frames(1);
    // Where a giver stands: on the mesh, 3 units clear of every spawn area of its region and of the base's trigger.
    auto expectClear = [&](const Area& area, const engine::Vector3& at, const std::string& name) {
        // The giver is treated as a single point, so its own width is not counted in the distances
        // below.
        EXPECT_TRUE(OnMesh(at)) << name;
        EXPECT_TRUE(Reaches(at)) << name << " is reached from the start once its region is open";
        for (const auto& point : area.CharactersSpawnPoints()) {
            const engine::Vector3 d = at - point->GetTransform().Position();
            const bool rectangle = point->Shape() == CharactersSpawnPoint::SpawnAreaShape::Rectangle;
            // A giver must be outside the area widened by 3 units: for a rectangle 10 wide, at
            // least 5 + 3 = 8 from its centre along x, or clear along z by the same rule.
            const bool apart = rectangle ? std::abs(d.x) >= point->Size().x / 2 + 3 || std::abs(d.z) >= point->Size().y / 2 + 3
                                         : d.Magnitude() >= point->Radius() + 3;
            EXPECT_TRUE(apart) << name << " and " << point->GetGameObject().Name();
        }
        const engine::Vector3 base = map->Base()->GetGameObject().GetTransform().Position();
        EXPECT_GE(engine::Vector3::Distance(at, base), map->Base()->Radius() + 3) << name;
    };
    // Opened before the loop, because the givers of the later regions stand behind gates and
    // expectClear asks for a route from the start.
    for (const auto& gate : map->Gates()) gate->OpenNow();

    // Quests are tied to regions by their number: 0 to 3 belong to Arizona, 4 to 7 to Utah and
    // those from 8 on to California.
    auto questRegion = [](int quest) { return quest < 4 ? AreaId::Arizona : quest < 8 ? AreaId::Utah : AreaId::California; };
    std::set<int> quests;
    std::set<int> choiceGivers;
    for (const auto& area : map->States()) {
        for (const auto& view : area->QuestGiverViews()) {
            ASSERT_TRUE(view);
            const int quest = static_cast<int>(view->QuestId());
            // The set is shared by all regions, so a second giver for the same quest fails even
            // when it stands in another region.
            EXPECT_TRUE(quests.insert(quest).second) << "one giver for quest " << quest;
            EXPECT_EQ(area->Id(), questRegion(quest)) << quest;
            auto* giver = dynamic_cast<Diplomat*>(view->QuestGiver());
            ASSERT_NE(giver, nullptr) << quest;
            EXPECT_EQ(giver->GetGameObject().Name(), "QuestGiver" + ToString(view->QuestId()));
            // The giver and its view must point at each other, and the map must find the same view
            // by the quest's id.
            EXPECT_EQ(giver->QuestGiverView(), view.Get());
            EXPECT_EQ(map->GetQuestGiverView(view->QuestId()), view.Get());
            EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().y, 2.4f);
            EXPECT_TRUE(view->ExclamationMark() && view->QuestionMark() && view->InfoBox()) << quest;
            ASSERT_NE(giver->Model(), nullptr);
            expectClear(*area, giver->GetTransform().Position(), giver->GetGameObject().Name());
        }
        for (const auto& spawner : area->ChoiceGiverSpawners()) {
            ASSERT_TRUE(spawner);
            const int id = spawner->Id();
            EXPECT_TRUE(choiceGivers.insert(id).second) << "giver " << id << " once";
            EXPECT_EQ(spawner->GetGameObject().Name(), "ChoiceGiver " + std::to_string(id));
            // The first three regions have two givers each, by integer division: ids 1 and 2 give
            // 1, ids 5 and 6 give 3. From 7 on each region has one: 7 - 3 = 4, up to 10 - 3 = 7.
            const AreaId region = id <= 6 ? static_cast<AreaId>((id + 1) / 2) : static_cast<AreaId>(id - 3);
            EXPECT_EQ(area->Id(), region) << id;
            QuestGiverViewChoices* view = spawner->GetQuestGiverViewChoices();
            ASSERT_NE(view, nullptr) << id;
            // Giver 1 offers a fixed choice. Of the others, the even ids go through their choices
            // in sequence and the odd ones pick at random.
            const ChoiceId expected = id == 1 ? ChoiceId::BribeSenator : id % 2 == 0 ? ChoiceId::Sequential : ChoiceId::Random;
            EXPECT_EQ(view->GetChoiceId(), expected) << id;
            auto* body = dynamic_cast<Manipulator*>(spawner->GetCharacter());
            ASSERT_NE(body, nullptr) << id;
            EXPECT_EQ(body->QuestGiverView(), view);
            EXPECT_EQ(map->GetChoiceGiverSpawner(id), spawner.Get());
            expectClear(*area, body->GetTransform().Position(), spawner->GetGameObject().Name());
        }
    }
    // No quest was met twice, so reaching the full count means that no quest is left without a
    // giver.
    EXPECT_EQ(quests.size(), static_cast<std::size_t>(QuestIdCount));
    EXPECT_EQ(choiceGivers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Every trip from the base to California and the regions beyond it crosses Utah between its two gates. A recruiter
// takes whoever comes within its range on its own, so people standing by that way would fill the backpack before
// the trip gets anywhere.
TEST_F(CityContent, TheWayThroughUtahPassesNoneOfItsPeopleAtTheLongestRecruitingRange) {
    PlayerUpgradesConfig* upgrades = ContentConfig<PlayerUpgradesConfig>();
    ASSERT_NE(upgrades, nullptr);
    const UpgradeConfig& range = upgrades->GetConfig(UpgradeId::RecruitingRange);
    // The recruiting area's radius is the value; a person is taken as soon as its body (0.4 in radius) touches it.
    const float reach = range.Value.Evaluate(range.LastLevel()) + 0.4f;

    // The route is planned through the gates, so they are opened before the frame that brings
    // their colliders to the mesh.
    for (const auto& gate : map->Gates()) gate->OpenNow();
    StateGate* toCalifornia = nullptr;
    for (StateGate* gate : map->GetGatesThatOpenWith(AreaId::Utah)) {
        if (gate->LeadsToArea() == AreaId::California) toCalifornia = gate;
    }
    // Without this gate there is no end point for the route, so the test stops here.
    ASSERT_NE(toCalifornia, nullptr);
    Frames(1);
    engine::NavMeshPath path;
    engine::NavMesh::Get().CalculatePath(map->InitialSpawnPoint()->Position(),
                                         toCalifornia->GetTransform().Position(), path);
    // A route that stops short would leave part of the way unmeasured, so anything but a complete
    // path ends the test.
    ASSERT_EQ(path.status, engine::NavMeshPath::Status::Complete);

    // Gives the shortest distance on the ground from a point to the route, by measuring each
    // stretch between two corners; height is ignored. For a stretch from (0, 0) to (10, 0) and a
    // point at (12, 3) the projection falls at 1.2, is cut to 1, and the distance to the end (10,
    // 0) is about 3.6.
    auto distanceToPath = [&](const engine::Vector3& p) {
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const engine::Vector2 a{path.corners[i - 1].x, path.corners[i - 1].z};
            const engine::Vector2 ab = engine::Vector2{path.corners[i].x, path.corners[i].z} - a;
            const engine::Vector2 ap = engine::Vector2{p.x, p.z} - a;
            // Two corners at the same place give a stretch of length zero; the small lower bound
            // avoids a division by zero, and the result is then the distance to that corner.
            const float along = engine::Vector2::Dot(ap, ab) / std::max(engine::Vector2::Dot(ab, ab), 1e-6f);
            const float t = std::clamp(along, 0.0f, 1.0f);
            best = std::min(best, (ap - ab * t).Magnitude());
        }
        return best;
    };
    Area* utah = map->GetState(AreaId::Utah);
    ASSERT_NE(utah, nullptr);
    for (const auto& point : utah->CharactersSpawnPoints()) {
        const bool rectangle = point->Shape() == CharactersSpawnPoint::SpawnAreaShape::Rectangle;
        // The farthest a person may stand from the point's centre: half the diagonal of a
        // rectangle or the radius of a circle.
        const float spread = rectangle ? (point->Size() * 0.5f).Magnitude() : point->Radius();
        // Taking the spread off the distance gives the nearest that one of its people can stand to
        // the route. A centre 20 from the route with a spread of 5 leaves 15, which must be more
        // than the reach.
        EXPECT_GT(distanceToPath(point->GetTransform().Position()) - spread, reach) << point->GetGameObject().Name();
    }
}

// A quest's arrow leads to the nearest point of the people it asks for. A point that also produces another kind
// that runs from the spy fills up with those runners, as the recruiter takes the others the moment they come, and
// the arrow then leads to nobody the quest needs for as long as the runners stay. Arizona's first quests ask for 3
// or 4 people, taken one at a time, so its mixed point by the start may serve them; the later regions' quests are
// done with a recruiter that empties a point of everything but its runners at once.
TEST_F(CityContent, PastTheFirstRegionNoPointOfAQuestsPeopleAlsoProducesAnotherKindThatRuns) {
    auto* quests = ContentConfig<QuestsConfig>();
    auto* characters = ContentConfig<CharactersConfig>();
    ASSERT_NE(quests, nullptr);
    ASSERT_NE(characters, nullptr);
    int checked = 0;
    for (const auto& area : map->States()) {
        // The first region in the config order is left out; its early quests may share a point
        // with runners.
        if (area->Id() == areas->Configs().front().Id) continue;
        for (const auto& view : area->QuestGiverViews()) {
            const auto* quest = dynamic_cast<const CatchCharacterQuestConfig*>(quests->GetConfig(view->QuestId()).Get());
            // The target kind is known only for quests of this type, so another type in these
            // regions stops the test and does not pass unchecked.
            ASSERT_NE(quest, nullptr) << ToString(view->QuestId());
            ++checked;
            for (const auto& point : area->CharactersSpawnPoints()) {
                const auto& kinds = point->CharacterIds();
                // Points that do not produce the wanted kind play no part in this quest.
                if (std::find(kinds.begin(), kinds.end(), quest->TargetCharacterId) == kinds.end()) continue;
                for (CharacterId kind : kinds) {
                    // The wanted kind itself may be a runner; the rule concerns only the others
                    // that share its point.
                    if (kind == quest->TargetCharacterId) continue;
                    EXPECT_EQ(dynamic_cast<const RunnerConfig*>(characters->GetConfig<EnemyConfig>(kind)), nullptr)
                        << ToString(view->QuestId()) << ": " << point->GetGameObject().Name() << " also produces "
                        << ToString(kind);
                }
            }
        }
    }
    // Without this count the test would also pass if the loops had found no givers to look at.
    EXPECT_EQ(checked, 9) << "Utah's 4 quests and California's 5";
}
