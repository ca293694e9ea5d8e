/*
 * Checks how an agent walks over the navigation mesh: where it ends up, what it reports about its
 * path and speed, and what happens to it when it is stopped, disabled, moved from outside or
 * loaded with a scene. The fixture lays ground from -20 to 20 in x and z before each test, and a
 * test adds boxes and an agent, gives a destination and then steps frames. Expected positions
 * follow from speed times frame time and from the agent radius of 0.5 kept clear of edges and
 * boxes. The last two tests load a scene from JSON and count mesh builds, which must happen as
 * part of the load.
 */
#include <cmath>

#include "NavigationFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DocumentLoader.h"

using namespace engine;

// The wall covers z from -15 to 15, so the way from x -10 to 10 has to bend round one end. That
// takes about 2 * sqrt(10² + 15²) = 36 units where a straight line takes 20, hence the bound of
// 30.
TEST_F(NavigationTest, AnAgentArrivesWithItsRemainingDistanceFallingToZero) {
    Obstacle("wall", {0, 1.5f, 0}, {1, 3, 30});
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    float remaining = agent->RemainingDistance();
    EXPECT_GT(remaining, 30);
    Frames(10);
    // Ten frames of 1/60 s at speed 5 take 0.83 off the distance. The tolerance leaves no room for
    // a slow start, so the agent has to move at full speed from its first frame.
    EXPECT_NEAR(agent->RemainingDistance(), remaining - 5 * 10 / 60.0f, 0.01f);
    EXPECT_NEAR(agent->Velocity().Magnitude(), 5, 0.01f);
    Vector3 facing = agent->GetTransform().Forward();
    EXPECT_GT(Vector3::Dot(facing, agent->Velocity().Normalized()), 0.99f) << "turned toward its travel";

    // WalkToTheEnd gives -1 when its 2000 frames run out, so a positive result means arrival.
    // About 36 units at speed 5 need some 430 frames.
    EXPECT_GT(WalkToTheEnd(agent), 0);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_NEAR(agent->GetTransform().Position().x, 10, 0.05f);
    // Velocity is read one frame after arrival, since the arriving frame itself still covered some
    // ground.
    Frames(1);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
}

// The walk of 20 units ends 2 short, at x = 10 - 2 = 8. The 18 units walked take 3.6 s, or 216
// frames, so after 400 the agent has long been standing still.
TEST_F(NavigationTest, TheStoppingDistanceEndsTheWalkEarly) {
    auto* agent = Agent({-10, 0, 0});
    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Frames(400);
    EXPECT_NEAR(agent->RemainingDistance(), 2, 0.01f);
    EXPECT_NEAR(agent->GetTransform().Position().x, 8, 0.01f);
}

// The ground ends at x = 20 and the radius keeps the mesh 0.5 inside it, so a target at x = 100
// becomes 19.5. Destination() reports this moved point, and the path counts as Complete because it
// reaches that point rather than the one asked for.
TEST_F(NavigationTest, ADestinationOffTheMeshIsTakenToTheNearestPoint) {
    auto* agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({100, 0, 0}));
    EXPECT_NEAR(agent->Destination().x, 19.5f, 0.3f);
    EXPECT_NEAR(agent->Destination().z, 0, 0.3f);
    EXPECT_EQ(agent->PathStatus(), NavMeshPath::Status::Complete);
}

// Stopping is a pause: position, path and remaining distance hold, and the walk goes on once the
// flag is cleared. Disabling throws the path away, and the remaining distance then reads 0, the
// same value as after an arrival, so HasPath is what tells the two apart.
TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndDisablingDropsIt) {
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    agent->SetIsStopped(true);
    Frames(10);
    EXPECT_NEAR(agent->GetTransform().Position().x, -10, 1e-4f);
    EXPECT_NEAR(agent->RemainingDistance(), 20, 0.01f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    agent->SetIsStopped(false);
    Frames(10);
    EXPECT_LT(agent->RemainingDistance(), 20);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
    Vector3 at = agent->GetTransform().Position();
    Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), at);
    // Enabling again must not bring the old destination back. The agent stands where it was until
    // someone calls SetDestination.
    agent->SetEnabled(true);
    Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), at) << "the path is gone for good";
}

// Enabling moves the agent to the nearest mesh point if one is close enough. The block reaches z =
// 2 and the radius adds 0.5, so from z = 1.8 the agent is put out at 2.5. From x = 60 the mesh
// edge is about 40 units off: the agent stays where it is, logs a warning and refuses
// destinations.
TEST_F(NavigationTest, EnablingStandsTheAgentOnTheMesh) {
    Obstacle("block", {0, 1, 0}, {4, 2, 4});
    struct Case {
        const char* name;
        Vector3 at;
        bool placed;
        Vector3 standsAt;
    };
    const Case cases[] = {
        {"above the ground", {5, 3, 5}, true, {5, 0, 5}},
        {"inside a building", {0, 0, 1.8f}, true, {0, 0, 2.5f}},
        {"far out of the city", {60, 0, 0}, false, {60, 0, 0}},
    };
    for (const auto& c : cases) {
        auto* agent = Agent({-5, 0, -5});
        agent->SetEnabled(false);
        // The object is moved while the agent is disabled, so that the placing under test is done
        // by SetEnabled and not by an agent following its transform.
        agent->GetTransform().SetPosition(c.at);
        // Earlier messages are dropped so that the warning looked for below can only come from
        // this case.
        log.Clear();
        agent->SetEnabled(true);
        EXPECT_EQ(agent->IsOnNavMesh(), c.placed) << c.name;
        Vector3 p = agent->GetTransform().Position();
        EXPECT_NEAR(p.x, c.standsAt.x, 0.3f) << c.name;
        EXPECT_NEAR(p.y, c.standsAt.y, 0.25f) << c.name;
        EXPECT_NEAR(p.z, c.standsAt.z, 0.3f) << c.name;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "not near enough"), !c.placed) << c.name;
        EXPECT_EQ(agent->SetDestination({-5, 0, -5}), c.placed) << c.name;
        Object::Destroy(&agent->GetGameObject());
        Frames(1);
    }
}

// A position set from outside wins over the agent's own. One frame of walking covers at most 5 /
// 60 = 0.08 units, so z still near 5 shows that the agent took over the new place instead of
// snapping back to its path along z = 0. It keeps its destination and gets there from the new
// place, whereas Warp drops the path.
TEST_F(NavigationTest, AnAgentFollowsItsObjectWhenOthersMoveIt) {
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Frames(5);
    agent->GetTransform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_NEAR(agent->GetTransform().Position().z, 5, 0.2f);
    EXPECT_GT(WalkToTheEnd(agent), 0);
    EXPECT_NEAR(agent->GetTransform().Position().x, 10, 0.05f);
    EXPECT_NEAR(agent->GetTransform().Position().z, 0, 0.05f);

    ASSERT_TRUE(agent->Warp({-3, 0, -3}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(agent->GetTransform().Position().x, -3, 0.05f);
}

// The walls cover z from 2 to 20 and from -20 to -2, and the gate fills the 4 units between them,
// so no way round is left once it shuts. It starts disabled, which makes the first path Complete.
// After the agent has walked under one unit the gate closes, and a single frame is enough for the
// path to turn Partial without a new SetDestination.
TEST_F(NavigationTest, AGateThatClosesOnAWalkingAgentStopsItShort) {
    Obstacle("north wall", {0, 1.5f, 11}, {1, 3, 18});
    Obstacle("south wall", {0, 1.5f, -11}, {1, 3, 18});
    auto* gate = Obstacle("gate", {0, 1.5f, 0}, {1, 3, 4}, Role::Gate);
    gate->SetEnabled(false);
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPath::Status::Complete);
    Frames(10);
    gate->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(agent->PathStatus(), NavMeshPath::Status::Partial);
    WalkToTheEnd(agent);
    // The west face of the gate is at x = -0.5, so the agent must end before it.
    EXPECT_LT(agent->GetTransform().Position().x, -0.5f);
}

// With a time scale of 0 the frame time is 0, and a speed worked out as distance over time would
// be 0 / 0. The velocity must come out as exactly zero and the remaining distance must stay a
// number.
TEST_F(NavigationTest, AFrameOfNoTimeMovesNoAgent) {
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(agent->GetTransform().Position().x, -10, 1e-4f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    EXPECT_FALSE(std::isnan(agent->RemainingDistance()));
}

TEST_F(NavigationTest, ASceneLoadBuildsTheMeshOnceAndThenStandsItsAgentsOnIt) {
    // Agents come before the ground they stand on: the city is not whole until its activation is over.
    static const char* city = R"({"objects": [
        {"name": "walker 1", "transform": {"localPosition": [5, 3, 5]}, "components": [{"type": "NavMeshAgent"}]},
        {"name": "ground", "components": [
            {"type": "BoxCollider", "center": [0, -0.5, 0], "size": [40, 1, 40], "navigation": 1}]},
        {"name": "walker 2", "transform": {"localPosition": [-5, 3, 5]}, "components": [{"type": "NavMeshAgent"}]},
        {"name": "block", "components": [
            {"type": "BoxCollider", "center": [0, 1, 0], "size": [4, 2, 4], "navigation": 2}]},
        {"name": "walker 3", "transform": {"localPosition": [35, 3, 0]}, "components": [{"type": "NavMeshAgent"}]},
        {"name": "east", "transform": {"localPosition": [35, 0, 0]},
         "components": [{"type": "Renderer", "shape": 5, "size": [40, 0, 40], "navigationGround": true}]},
        {"name": "surface", "components": [{"type": "NavMeshSurface", "settings": {"agentRadius": 0.5}}]}
    ]})";
    // With one load frame the single Frames(1) below finishes the load, which the IsDone check
    // relies on.
    SceneManager::SetLoadFrames(1);
    // The lambda captures nothing: `city` is a static local, so it can be used directly and
    // outlives the call.
    SceneManager::SetBuildScenes({"City"}, [](const std::string&, Scene& into) {
        DocumentLoader::LoadObjects(nlohmann::json::parse(city), "City.json", &into);
    });
    // Asking for the mesh here gets the fixture's ground built before the count is taken.
    // Otherwise that build could be counted as part of the load.
    ASSERT_TRUE(Mesh().IsBuilt()) << "the mesh of the scene before";
    std::uint64_t builds = Mesh().BuildCount();

    auto load = SceneManager::LoadSceneAsync("City");
    Frames(1);
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(Mesh().BuildCount(), builds + 1) << "built once, when the scene was whole";
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "not near enough"));
    // Walker 3 stands at x = 35, where the collider ground, which ends at 20, does not reach. Only
    // the renderer marked as ground, from x = 15 to 55, can carry it.
    const Vector3 standing[] = {{5, 0, 5}, {-5, 0, 5}, {35, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject* walker = GameObject::Find("walker " + std::to_string(i + 1));
        ASSERT_NE(walker, nullptr);
        Vector3 p = walker->GetTransform().Position();
        EXPECT_NEAR(p.x, standing[i].x, 0.05f) << walker->Name();
        EXPECT_NEAR(p.y, standing[i].y, 0.25f) << walker->Name() << " stands on the mesh by the end of the load";
        EXPECT_NEAR(p.z, standing[i].z, 0.05f) << walker->Name();
        EXPECT_TRUE(walker->GetComponent<NavMeshAgent>()->IsOnNavMesh()) << walker->Name();
    }
    // Further frames must find nothing left to rebuild once the agents have been placed.
    Frames(5);
    EXPECT_EQ(Mesh().BuildCount(), builds + 1);
}

TEST_F(NavigationTest, ASceneLoadBuildsTheMeshEvenWhenNoAgentWalksYet) {
    // People whose agents are off until they are sent somewhere: the first destination finds the mesh built.
    static const char* city = R"({"objects": [
        {"name": "person", "components": [{"type": "NavMeshAgent", "enabled": false}]},
        {"name": "ground", "components": [
            {"type": "BoxCollider", "center": [0, -0.5, 0], "size": [40, 1, 40], "navigation": 1}]}
    ]})";
    // The reset drops the ground and mesh from SetUp, so the count of 1 below belongs to the load
    // alone.
    World::Reset();
    SceneManager::SetLoadFrames(1);
    SceneManager::SetBuildScenes({"City"}, [](const std::string&, Scene& into) {
        DocumentLoader::LoadObjects(nlohmann::json::parse(city), "City.json", &into);
    });
    auto load = SceneManager::LoadSceneAsync("City");
    Frames(1);
    ASSERT_TRUE(load->IsDone());
    // FindModule comes before the first use of Mesh(), so it shows what the load itself left
    // behind.
    ASSERT_NE(World::Get().FindModule<NavMesh>(), nullptr);
    EXPECT_EQ(Mesh().BuildCount(), 1u);
    EXPECT_TRUE(Mesh().IsCurrent());
}
