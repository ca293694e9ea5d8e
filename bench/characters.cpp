// A frame of the city's people: 250 citizens and 50 guards cloned from their templates, all walking by
// navigation to random points (their views driving the animators, the guards' fields of view watching), and
// the spy steered by direct moves through them.
//
// Targets: the whole frame at most 0.5 ms on one core; the game's own callbacks (characters, views, fields of
// view, range ring) at most 30 microseconds of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Views/CharacterDetectionAreaVisibilityUpdater.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Characters/Views/ViewField.h"

namespace {

constexpr float Half = 60;

class City {
public:
    City() {
        engine::World::Reset();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto* ground = engine::GameObject::Create("ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({2 * Half, 1, 2 * Half});
        box->SetNavigation(engine::Collider::NavigationRole::Ground);

        auto configs = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
        configs.WaitForCompletion();
        CharactersConfig* config = nullptr;
        for (engine::Object* o : configs.Results()) {
            if (auto* c = dynamic_cast<CharactersConfig*>(o)) config = c;
        }
        const CharacterId citizens[] = {CharacterId::Student, CharacterId::Janitor, CharacterId::Villager,
                                        CharacterId::BeachWoman};
        const CharacterId guards[] = {CharacterId::SoldierDesert, CharacterId::Policeman};
        for (int i = 0; i < 300; ++i) {
            CharacterId kind = i < 250 ? citizens[i % 4] : guards[i % 2];
            engine::GameObject* person = engine::Instantiate(*Template(*config, kind));
            person->GetTransform().SetPosition(RandomPoint());
            people.push_back(person->GetComponent<NPC>());
        }
        spy = engine::Instantiate(*Template(*config, CharacterId::Spy))->GetComponent<Spy>();
        engine::World::Get().Frame(1.0f / 60);
        for (NPC* person : people) Walk(person);
        for (int i = 0; i < 30; ++i) Frame();

        // The game's own per-frame callbacks, for the second benchmark.
        for (NPC* person : people) {
            callbacks.push_back(person);
            callbacks.push_back(person->View());
        }
        for (ViewField* field : engine::GameObject::FindObjectsOfType<ViewField>()) callbacks.push_back(field);
        callbacks.push_back(spy);
        callbacks.push_back(spy->View());
        callbacks.push_back(spy->GetComponentInChildren<CharacterDetectionAreaVisibilityUpdater>());
    }
    ~City() { engine::World::Reset(); }

    void Frame() {
        // The spy circles through the crowd.
        ++frame;
        spy->Move(frame % 240 < 120 ? engine::Vector3::Right : engine::Vector3::Left);
        engine::World::Get().Frame(1.0f / 60);
    }
    void GameCallbacks() {
        for (engine::Behaviour* b : callbacks) b->Update();
    }

    std::vector<NPC*> people;
    Spy* spy = nullptr;

private:
    static engine::GameObject* Template(CharactersConfig& config, CharacterId kind) {
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(config.GetConfig(kind).Get()->Template.AssetGUID);
        handle.WaitForCompletion();
        return handle.Result();
    }
    static engine::Vector3 RandomPoint() {
        return {engine::Random::Range(-Half + 2, Half - 2), 0, engine::Random::Range(-Half + 2, Half - 2)};
    }
    // On to another point at each arrival.
    static void Walk(NPC* person) {
        engine::Ref<NPC> self(person);
        person->MoveTo(RandomPoint(), [self] {
            if (self) Walk(self.Get());
        });
    }

    std::vector<engine::Behaviour*> callbacks;
    int frame = 0;
};

}  // namespace

static void FrameOfWalkingPeople(benchmark::State& state) {
    City city;
    for (auto _ : state) city.Frame();
}
BENCHMARK(FrameOfWalkingPeople)->Unit(benchmark::kMicrosecond);

static void GameCallbacksOfWalkingPeople(benchmark::State& state) {
    City city;
    // The callbacks of a frame once the crowd walks, called again and again: they read the same state.
    for (auto _ : state) city.GameCallbacks();
}
BENCHMARK(GameCallbacksOfWalkingPeople)->Unit(benchmark::kMicrosecond);
