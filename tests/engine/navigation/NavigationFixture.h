#pragma once
// A small walled city: 40 x 40 units of ground around the origin, agents of radius 0.5.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "physics/PhysicsFixture.h"

class NavigationTest : public PhysicsTest {
protected:
    using Role = engine::Collider::NavigationRole;

    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
    }
    engine::BoxCollider* Ground() {
        auto* ground = Box("ground", {0, -0.5f, 0}, {40, 1, 40});
        ground->SetNavigation(Role::Ground);
        return ground;
    }
    engine::BoxCollider* Obstacle(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                  Role role = Role::Obstacle) {
        auto* box = Box(name, center, size);
        box->SetNavigation(role);
        return box;
    }
    engine::NavMeshAgent* Agent(engine::Vector3 at, float speed = 5) {
        auto* agent = Object("walker", at)->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(speed);
        return agent;
    }
    engine::NavMesh& Mesh() { return engine::NavMesh::Get(); }
    // Frames of 1/60 s until the agent's remaining distance is 0, at most `limit`; how many it took.
    int WalkToTheEnd(engine::NavMeshAgent* agent, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            engine::World::Get().Frame(1.0f / 60.0f);
            if (agent->RemainingDistance() <= 0) return i;
        }
        return -1;
    }
};
