// The navigation mesh of a 200 x 200 city: its build, path queries and walking agents.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

using Role = Collider::NavigationRole;

// Ground of 200 x 200 with 100 buildings of 4 to 10 units on a side, turned every which way, and 4 gates.
void BuildCity() {
    // One unit thick with its centre at -0.5, so the top surface lies at y = 0, the height used
    // for the buildings, agents and sampled points.
    auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
    ground->SetSize({200, 1, 200});
    ground->SetCenter({0, -0.5f, 0});
    ground->SetNavigation(Role::Ground);
    // A fixed seed gives the same city on each call, so runs can be compared. The draws per
    // building are position, turn and then size; one more draw would shift everything after it.
    std::mt19937 random(5);
    // Centres stay 5 units inside the ground's edge, though a turned building of 10 x 10 reaches
    // about 7 from its centre and may overhang it.
    std::uniform_real_distribution<float> place(-95, 95);
    std::uniform_real_distribution<float> side(4, 10);
    std::uniform_real_distribution<float> turn(0, 360);
    for (int i = 0; i < 100; ++i) {
        GameObject* building = GameObject::Create("building");
        building->GetTransform().SetPosition({place(random), 0, place(random)});
        building->GetTransform().SetEulerAngles({0, turn(random), 0});
        auto* box = building->AddComponent<BoxCollider>();
        box->SetSize({side(random), 8, side(random)});
        // Half of the height of 8, which stands the box on the ground.
        box->SetCenter({0, 4, 0});
        box->SetNavigation(Role::Obstacle);
    }
    for (int i = 0; i < 4; ++i) {
        auto* gate = GameObject::Create("gate")->AddComponent<BoxCollider>();
        gate->GetTransform().SetPosition({-60.0f + 40.0f * static_cast<float>(i), 0, 0});
        gate->SetSize({1, 3, 6});
        gate->SetNavigation(Role::Gate);
        // Gates stand at x = -60, -20, 20 and 60; those at -60 and 20 are enabled and the other
        // two disabled, so the city holds both kinds.
        gate->SetEnabled(i % 2 == 0);
    }
}

// Draws random points and keeps the mesh position found within 0.5 of them, dropping misses such
// as those deep inside a building. It ends only when enough are found, so the mesh must have
// walkable ground. The generator is passed by reference, so a second call continues the sequence
// and yields different points.
std::vector<Vector3> WalkablePoints(int count, std::mt19937& random) {
    std::uniform_real_distribution<float> place(-98, 98);
    std::vector<Vector3> points;
    while (static_cast<int>(points.size()) < count) {
        NavMeshHit hit;
        if (NavMesh::Get().SamplePosition({place(random), 0, place(random)}, hit, 0.5f)) points.push_back(hit.position);
    }
    return points;
}

}  // namespace

// Target: at most 200 ms.
static void BuildOfACityMesh(benchmark::State& state) {
    // Keeps log lines from being written to stderr during the timing. The setting is static and is
    // not turned back on here.
    Log::SetEchoToStderr(false);
    World::Reset();
    BuildCity();
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Get().Build());
    World::Reset();
}
BENCHMARK(BuildOfACityMesh)->Unit(benchmark::kMillisecond);

// Target: at most 5 ms for 1,000 paths of people wandering up to 20 units around their spawn points.
static void ThousandWanderingPaths(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    BuildCity();
    NavMesh& mesh = NavMesh::Get();
    std::mt19937 random(9);
    std::vector<Vector3> starts = WalkablePoints(1000, random);
    std::uniform_real_distribution<float> offset(-20, 20);
    std::vector<Vector3> ends;
    // Ends are not moved onto the mesh: one may fall in a building or, from a start near 98, up to
    // 18 units past the ground's edge. Such queries are part of the measured mix.
    for (const Vector3& s : starts) ends.push_back(s + Vector3(offset(random), 0, offset(random)));
    NavMeshPath path;
    for (auto _ : state) {
        // An iteration is the whole thousand, so the reading in milliseconds is also the
        // microseconds per path: 5 ms means 5 us each.
        for (std::size_t i = 0; i < starts.size(); ++i) benchmark::DoNotOptimize(mesh.CalculatePath(starts[i], ends[i], path));
    }
    World::Reset();
}
BENCHMARK(ThousandWanderingPaths)->Unit(benchmark::kMillisecond);

// The same number of paths across the whole city, for comparison.
static void ThousandPathsAcrossTheCity(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    BuildCity();
    NavMesh& mesh = NavMesh::Get();
    std::mt19937 random(13);
    std::vector<Vector3> starts = WalkablePoints(1000, random);
    // Drawn from the same generator after the starts, so both ends are on the mesh and unrelated
    // to each other.
    std::vector<Vector3> ends = WalkablePoints(1000, random);
    NavMeshPath path;
    for (auto _ : state) {
        for (std::size_t i = 0; i < starts.size(); ++i) benchmark::DoNotOptimize(mesh.CalculatePath(starts[i], ends[i], path));
    }
    World::Reset();
}
BENCHMARK(ThousandPathsAcrossTheCity)->Unit(benchmark::kMillisecond);

// Target: at most 0.3 ms per frame for 300 walking agents.
static void FrameOfThreeHundredAgents(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    World::Reset();
    BuildCity();
    std::mt19937 random(17);
    std::vector<Vector3> starts = WalkablePoints(300, random);
    std::vector<Vector3> targets = WalkablePoints(300, random);
    std::vector<NavMeshAgent*> agents;
    for (const Vector3& s : starts) {
        GameObject* person = GameObject::Create("person");
        person->GetTransform().SetPosition(s);
        agents.push_back(person->AddComponent<NavMeshAgent>());
    }
    World& world = World::Get();
    // One untimed frame lets the new agents start before they get a destination.
    world.Frame(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        // Everyone walks across the city, turning back at the end; the turn-backs are part of the cost.
        if (frame++ % 600 == 0) {
            state.PauseTiming();
            // The frame number has already been raised here: iteration 0 sees 1 and sends everyone
            // to the targets, iteration 600 sees 601 and sends them back, iteration 1200 sees 1201
            // and starts over. Only these calls are untimed; what the next frame does with the new
            // destinations is counted. An agent still on its way after 600 frames, ten seconds,
            // turns where it is.
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(frame % 1200 == 1 ? targets[i] : starts[i]);
            state.ResumeTiming();
        }
        world.Frame(1.0f / 60);
    }
    World::Reset();
}
BENCHMARK(FrameOfThreeHundredAgents)->Unit(benchmark::kMicrosecond);
