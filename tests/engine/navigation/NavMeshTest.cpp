/*
 * Puts questions straight to the navigation mesh, with no agent involved: the nearest point to a
 * position, and the path between two positions. Tests change the world through boxes, gates,
 * surfaces or renderers and then query at once, without running a frame, so each answer also shows
 * that the mesh caught up with its sources on demand. Edges are worked out from the shapes: ground
 * that ends at x = 20 gives a mesh that ends at 20 minus the agent radius.
 */
#include "NavigationFixture.h"
#include "engine/data/DocumentLoader.h"
#include "engine/render/Renderer.h"

using namespace engine;

TEST_F(NavigationTest, TheNearestPointOnTheMesh) {
    Obstacle("block", {0, 1, 0}, {4, 2, 4});
    struct Case {
        const char* name;
        Vector3 from;
        float maxDistance;
        bool found;
        Vector3 expected;
        float tolerance;
    };
    // The agent radius is kept clear of edges and obstacles.
    const Case cases[] = {
        {"above the ground", {10, 3, 7}, 5, true, {10, 0, 7}, 0.05f},
        {"inside the block", {0, 0, 1.8f}, 5, true, {0, 0, 2.5f}, 0.3f},
        {"beyond the edge, searched far", {100, 0, 0}, 1024, true, {19.5f, 0, 0}, 0.3f},
        {"beyond the edge, searched near", {100, 0, 0}, 10, false, {}, 0},
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        ASSERT_EQ(Mesh().SamplePosition(c.from, hit, c.maxDistance), c.found) << c.name;
        // After a miss only the flag is checked, as there is no point to compare.
        if (!c.found) {
            EXPECT_FALSE(hit.hit) << c.name;
            continue;
        }
        EXPECT_TRUE(hit.hit);
        EXPECT_NEAR(hit.position.x, c.expected.x, c.tolerance) << c.name;
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.25f) << c.name;
        EXPECT_NEAR(hit.position.z, c.expected.z, c.tolerance) << c.name;
        // The distance is measured in all three dimensions, so a point 3 above flat ground reports
        // about 3 and not 0.
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.from), 1e-3f) << c.name;
    }
}

// A straight path has two corners, so going round the wall takes at least three. Its length must
// be at least close to 2 * sqrt(325) = 36.06, by way of the wall's end at z = 15.
TEST_F(NavigationTest, APathGoesAroundAnObstacle) {
    Obstacle("wall", {0, 1.5f, 0}, {1, 3, 30});
    NavMeshPath path;
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -10, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 10, 0.05f);
    EXPECT_GT(path.Length(), 2 * std::sqrt(10.0f * 10.0f + 15.0f * 15.0f) - 0.5f) << "round an end of the wall";
    for (const Vector3& corner : path.corners) {
        // The wall reaches 0.5 in x and 15 in z, and the radius pushes corners out to 1 and 15.5.
        // The bounds allow 0.1 less. A corner needs to clear only one of the two, since beyond the
        // wall's end it may lie at any x.
        EXPECT_TRUE(std::abs(corner.x) >= 0.9f || std::abs(corner.z) >= 15.4f) << corner.ToString();
    }
}

TEST_F(NavigationTest, ALongWindingPathIsCompleteToItsEnd) {
    // A corridor 6 wide whose walls leave a gap at alternate sides every 3 units: a path through it turns at
    // every wall. The longer one crosses more polygons than a search of a small city would need.
    for (int walls : {150, 2000}) {
        // The corridor needs ground of its own shape, so the 40 x 40 piece from SetUp has to go
        // first.
        World::Reset();
        // Walls stand every 3 units from x = 0 and the ground runs from -3 to length - 3. For 150
        // walls the length is 456, the last wall is at x = 447 and the ground ends at 453.
        float length = 3.0f * static_cast<float>(walls) + 6;
        Box("ground", {length / 2 - 3, -0.5f, 0}, {length, 1, 6})->SetNavigation(Role::Ground);
        for (int i = 0; i < walls; ++i) {
            // Each wall is 4 deep in a corridor of 6 and is pushed 1 to the side. Even walls leave
            // z from 1 to 3 open, odd ones z from -3 to -1.
            Obstacle("wall", {3.0f * static_cast<float>(i), 1, i % 2 == 0 ? -1.0f : 1.0f}, {0.5f, 2, 4});
        }
        // One unit short of the ground's end, so the target lies on the mesh despite the radius
        // and is not moved.
        Vector3 to(length - 4, 0, 0);
        NavMeshPath path;
        ASSERT_TRUE(Mesh().CalculatePath({-2, 0, 0}, to, path)) << walls << " walls";
        EXPECT_EQ(path.status, NavMeshPath::Status::Complete) << walls << " walls";
        // The open sides alternate, so no straight line passes two neighbouring walls and each
        // wall costs at least one corner.
        EXPECT_GT(path.corners.size(), static_cast<std::size_t>(walls)) << walls << " walls";
        EXPECT_NEAR(path.corners.back().x, to.x, 0.05f) << walls << " walls";
        EXPECT_NEAR(path.corners.back().z, to.z, 0.05f) << walls << " walls";
    }
}

// A gate counts as closed only while its collider is enabled and its object is active. Each change
// is followed directly by a path query with no frame between, and the answer must already fit the
// new state.
TEST_F(NavigationTest, AClosedGateShutsTheWayUntilItOpens) {
    Obstacle("north wall", {0, 1.5f, 11}, {1, 3, 18});
    Obstacle("south wall", {0, 1.5f, -11}, {1, 3, 18});
    auto* gate = Obstacle("gate", {0, 1.5f, 0}, {1, 3, 4}, Role::Gate);
    NavMeshPath path;
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Partial);
    EXPECT_LT(path.corners.back().x, 0) << "as near as the closed gate lets it";

    gate->SetEnabled(false);
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Complete) << "open within the same frame";
    EXPECT_NEAR(path.Length(), 20, 0.1f);
    // Taken before the remaining switches, so the comparison at the end shows that they changed
    // paths without building the mesh again.
    int builds = static_cast<int>(Mesh().BuildCount());

    // The object goes inactive first, so the collider is enabled while its object is off. That
    // must not close the gate. Activating the object afterwards does, with no further call on the
    // collider.
    gate->GetGameObject().SetActive(false);
    gate->SetEnabled(true);
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Complete) << "a gate on an inactive object is open";
    gate->GetGameObject().SetActive(true);
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Partial);
    EXPECT_EQ(static_cast<int>(Mesh().BuildCount()), builds) << "gates switch without a rebuild";
}

// The corner count shows whether the wall is in the mesh: 2 for a straight way, more when it has
// to bend. Adding the wall and then switching off its object must each show in the very next
// query.
TEST_F(NavigationTest, TheMeshFollowsItsSources) {
    NavMeshPath path;
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.corners.size(), 2u);
    auto* wall = Obstacle("wall", {0, 1.5f, 0}, {1, 3, 30});
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_GT(path.corners.size(), 2u) << "an obstacle that appears is built in";
    wall->GetGameObject().SetActive(false);
    ASSERT_TRUE(Mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.corners.size(), 2u);

    auto* surface = Object("city", {})->AddComponent<NavMeshSurface>();
    NavMeshSettings wide;
    wide.agentRadius = 2;
    wide.cellSize = 0.25f;
    // Settings changed on a surface that is already in the world must take effect too. With a
    // radius of 2 the edge moves from 19.5 to 20 - 2 = 18.
    surface->SetSettings(wide);
    NavMeshHit hit;
    ASSERT_TRUE(Mesh().SamplePosition({100, 0, 0}, hit, 1024));
    EXPECT_NEAR(hit.position.x, 18, 0.3f) << "the surface's agent radius is kept clear of the edge";
}

// Two ways to have no mesh are kept apart. An empty world stays silent, while shapes that cancel
// each other out log a warning. The obstacle of 50 x 50 covers the whole ground of 40 x 40, so
// nothing walkable remains.
TEST_F(NavigationTest, NoGroundNoMeshAndAWarningWhenTheShapesLeaveNothing) {
    World::Reset();
    EXPECT_FALSE(Mesh().IsBuilt());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a world without navigation shapes is fine";
    Ground();
    Obstacle("everything", {0, 1, 0}, {50, 2, 50});
    // Asking IsBuilt is what sets off the build attempt, so the warning can only be looked for
    // after it.
    EXPECT_FALSE(Mesh().IsBuilt());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "navigation mesh could not be built"));
    NavMeshPath path;
    EXPECT_FALSE(Mesh().CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Invalid);
}

// The edge shows whose settings were used, being 20 minus the radius: 19.5 by default, 18 for
// radius 2 and 19 for radius 1. In the last case the disabled surface comes first, and taking it
// by mistake would give 18.
TEST_F(NavigationTest, OnlyAnEnabledSurfaceGivesTheMeshItsSettings) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> surfaces;  // agent radius, enabled; in scene order
        float edge;                                    // where the mesh ends on the x axis
    };
    const Case cases[] = {
        {"no surface", {}, 19.5f},
        {"a disabled surface", {{2, false}}, 19.5f},
        {"an enabled surface", {{2, true}}, 18},
        {"a disabled surface before an enabled one", {{2, false}, {1, true}}, 19},
    };
    for (const auto& c : cases) {
        World::Reset();
        Ground();
        for (auto [radius, enabled] : c.surfaces) {
            auto* surface = Object("city", {})->AddComponent<NavMeshSurface>();
            NavMeshSettings settings;
            settings.agentRadius = radius;
            settings.cellSize = 0.25f;
            surface->SetSettings(settings);
            // The surface is switched off only after it got its settings. No query runs in
            // between, so the mesh sees just the final state.
            surface->SetEnabled(enabled);
        }
        NavMeshHit hit;
        ASSERT_TRUE(Mesh().SamplePosition({100, 0, 0}, hit, 1024)) << c.name;
        EXPECT_NEAR(hit.position.x, c.edge, 0.3f) << c.name;
    }
}

TEST_F(NavigationTest, PrimitiveRenderersMarkedAsGroundAreWalkedOn) {
    // Beside the collider ground (x and z from -20 to 20): a plane that carries the city on eastward, a raised
    // disc and a square, and an unmarked floor to the west.
    auto objects = DocumentLoader::LoadObjects(nlohmann::json::parse(R"({"objects": [
        {"name": "east", "transform": {"localPosition": [35, 0, 0]},
         "components": [{"type": "Renderer", "shape": 5, "size": [40, 3, 40], "navigationGround": true}]},
        {"name": "disc", "transform": {"localPosition": [0, 0.5, -10]},
         "components": [{"type": "Renderer", "shape": 4, "size": [8, 1, 8], "navigationGround": true}]},
        {"name": "stage", "transform": {"localPosition": [0, 0.5, 10], "localRotation": [0, 0.3826834, 0, 0.9238795]},
         "components": [{"type": "Renderer", "shape": 1, "size": [6, 1, 6], "navigationGround": true}]},
        {"name": "west", "transform": {"localPosition": [-35, 0, 0]},
         "components": [{"type": "Renderer", "shape": 5, "size": [40, 0, 40]}]}
    ]})"), "city.json", &World::Get().ActiveScene());
    // The loader is called directly here, outside a scene load, so the test activates the new
    // objects itself.
    for (GameObject* o : objects) World::Get().ActivateNew(*o);

    struct Case {
        const char* name;
        Vector3 from;
        float within;
        bool found;
        float height;
    };
    // Points are chosen so that a wrong shape changes the answer. The disc has radius 4, and a
    // point 3.2 off its centre both ways is 4.5 away, outside the disc but within a square of that
    // size. The stage is turned by 45 degrees, so its corner reaches 3 * sqrt(2) = 4.24 from the
    // centre. At 3.8 the point is near the turned top, while an unturned one would end at 3, or
    // 2.5 after the radius, more than 1 away.
    const Case cases[] = {
        {"on the plane, its face at its centre", {45, 0.5f, 3}, 1, true, 0},
        {"on the disc's top", {0, 1.5f, -10}, 1, true, 1},
        {"beyond the disc's rim, where a square would reach", {3.2f, 1.2f, -13.2f}, 0.5f, false, 0},
        {"on the turned square's corner, beyond an unturned one", {0, 1.5f, 13.8f}, 1, true, 1},
        {"on the unmarked floor", {-45, 0, 0}, 1, false, 0},
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        ASSERT_EQ(Mesh().SamplePosition(c.from, hit, c.within), c.found) << c.name;
        if (c.found) {
            EXPECT_NEAR(hit.position.y, c.height, 0.25f) << c.name;
        }
    }

    // objects[0] is the east plane, as the results keep the order of the JSON. It alone lies under
    // x = 45, so losing it leaves no other ground to be found there.
    objects[0]->GetComponent<Renderer>()->SetEnabled(false);
    NavMeshHit hit;
    EXPECT_FALSE(Mesh().SamplePosition({45, 0, 3}, hit, 1)) << "a disabled renderer gives no ground";
    // Enabled again before the mark is taken off, so the second miss has the missing mark as its
    // only cause.
    objects[0]->GetComponent<Renderer>()->SetEnabled(true);
    objects[0]->GetComponent<Renderer>()->SetNavigationGround(false);
    EXPECT_FALSE(Mesh().SamplePosition({45, 0, 3}, hit, 1)) << "nor does one no longer marked";
}
