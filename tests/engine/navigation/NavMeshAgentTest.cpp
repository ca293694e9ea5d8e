#include <cmath>

#include "NavigationFixture.h"

using namespace engine;

TEST_F(NavigationTest, AnAgentArrivesWithItsRemainingDistanceFallingToZero) {
    Obstacle("wall", {0, 1.5f, 0}, {1, 3, 30});
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    float remaining = agent->RemainingDistance();
    EXPECT_GT(remaining, 30);
    Frames(10);
    EXPECT_NEAR(agent->RemainingDistance(), remaining - 5 * 10 / 60.0f, 0.01f);
    EXPECT_NEAR(agent->Velocity().Magnitude(), 5, 0.01f);
    Vector3 facing = agent->GetTransform().Forward();
    EXPECT_GT(Vector3::Dot(facing, agent->Velocity().Normalized()), 0.99f) << "turned toward its travel";

    EXPECT_GT(WalkToTheEnd(agent), 0);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_NEAR(agent->GetTransform().Position().x, 10, 0.05f);
    Frames(1);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
}

TEST_F(NavigationTest, TheStoppingDistanceEndsTheWalkEarly) {
    auto* agent = Agent({-10, 0, 0});
    agent->SetStoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Frames(400);
    EXPECT_NEAR(agent->RemainingDistance(), 2, 0.01f);
    EXPECT_NEAR(agent->GetTransform().Position().x, 8, 0.01f);
}

TEST_F(NavigationTest, ADestinationOffTheMeshIsTakenToTheNearestPoint) {
    auto* agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({100, 0, 0}));
    EXPECT_NEAR(agent->Destination().x, 19.5f, 0.3f);
    EXPECT_NEAR(agent->Destination().z, 0, 0.3f);
    EXPECT_EQ(agent->PathStatus(), NavMeshPath::Status::Complete);
}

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
    agent->SetEnabled(true);
    Frames(10);
    EXPECT_EQ(agent->GetTransform().Position(), at) << "the path is gone for good";
}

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
        agent->GetTransform().SetPosition(c.at);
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
    EXPECT_LT(agent->GetTransform().Position().x, -0.5f);
}

TEST_F(NavigationTest, AFrameOfNoTimeMovesNoAgent) {
    auto* agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(agent->GetTransform().Position().x, -10, 1e-4f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero);
    EXPECT_FALSE(std::isnan(agent->RemainingDistance()));
}
