// The cost of the trigger pass of one fixed step in a city with walking people.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// 200 buildings and 300 people with a detection area each, on a 200 x 200 city with its ground; the people
// move a little every step so that pairs keep starting and ending. Every other person walks by navigation:
// its controller is off and a body of its own is what the areas see.
struct City {
    std::vector<Transform*> people;
    std::vector<Vector3> headings;

    City() {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-100, 100);
        std::uniform_real_distribution<float> turn(0, 360);
        auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
        ground->SetSize({200, 1, 200});
        ground->SetCenter({0, -0.5f, 0});
        for (int i = 0; i < 199; ++i) {
            GameObject* building = GameObject::Create("building");
            building->GetTransform().SetPosition({place(random), 0, place(random)});
            building->GetTransform().SetEulerAngles({0, turn(random), 0});
            building->AddComponent<BoxCollider>()->SetSize({6, 10, 4});
        }
        for (int i = 0; i < 300; ++i) {
            GameObject* person = GameObject::Create("person");
            person->GetTransform().SetPosition({place(random), 0, place(random)});
            auto* controller = person->AddComponent<CharacterController>();
            controller->SetCenter({0, 1, 0});
            if (i % 2 == 1) {
                controller->SetEnabled(false);
                person->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
            }
            GameObject* area = GameObject::Create("area", &person->GetTransform());
            auto* trigger = area->AddComponent<CapsuleCollider>();
            trigger->SetIsTrigger(true);
            trigger->SetRadius(3);
            people.push_back(&person->GetTransform());
            float angle = turn(random) * 0.0174533f;
            headings.push_back(Vector3(std::cos(angle), 0, std::sin(angle)) * 0.05f);
        }
    }

    void Walk() {
        for (std::size_t i = 0; i < people.size(); ++i) {
            Vector3 p = people[i]->LocalPosition() + headings[i];
            if (p.x < -100 || p.x > 100 || p.z < -100 || p.z > 100) headings[i] = -headings[i];
            people[i]->SetLocalPosition(p);
        }
    }
};

}  // namespace

// Target: at most 0.3 ms per fixed step with 500 bodies and 300 triggers.
static void TriggerPassOfACity(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    City city;
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.Step();
    for (auto _ : state) {
        city.Walk();
        physics.Step();
    }
    state.counters["pairs"] = static_cast<double>(physics.PairCount());
    World::Reset();
}
BENCHMARK(TriggerPassOfACity)->Unit(benchmark::kMicrosecond);

// The cost of one walking step of a character among the buildings.
static void CharacterControllerMove(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    City city;
    auto* walker = city.people.front()->GetGameObject().GetComponent<CharacterController>();
    PhysicsWorld::Get().Step();
    float direction = 1;
    int i = 0;
    for (auto _ : state) {
        if (++i % 200 == 0) direction = -direction;
        walker->Move({0.1f * direction, -0.01f, 0.05f * direction});
    }
    World::Reset();
}
BENCHMARK(CharacterControllerMove)->Unit(benchmark::kMicrosecond);
