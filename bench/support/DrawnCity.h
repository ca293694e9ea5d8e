/*
 * Builds a fixed scene in a freshly reset world and leaves it ready to draw. The constructor makes
 * the materials first, then the ground and buildings that use them, then the people from the
 * catalogue's configs, and last the camera and one frame. Since world, catalogue and random state
 * are global, only one such city can stand at a time, and its destructor empties the world.
 */
#pragma once
// The full city as the drawing sees it: seven regions' ground, 300 buildings and 280 people cloned from their
// templates, seen from the player's camera over the centre or, all of it, from high above. A header, so that each
// benchmark builds it with its own content folder.
#include <memory>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/World.h"
#include "engine/data/Cloning.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
namespace bench {

using namespace engine;

inline constexpr float CityHalf = 120;

class DrawnCity {
public:
    explicit DrawnCity(bool fromAbove) {
        World::Reset();
        Catalogue::SetManifest(Manifest::Load(SPYCITY_CONTENT_DIR));
        // A fixed seed, with the draws made in the same order, puts buildings and people in the
        // same places on each build.
        Random::InitState(7);
        for (int i = 0; i < 8; ++i) {
            auto m = std::make_unique<Material>();
            m->SetColor(Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1));
            materials.push_back(std::move(m));
        }
        // Strips 40 wide are centred at -120, -80 and so on to 120, so they meet edge to edge and
        // cover x from -140 to 140.
        for (int region = 0; region < 7; ++region) {
            Renderer* ground = Shape(Renderer::Shape::Plane, *materials[region], {region * 40.0f - CityHalf, 0, 0});
            ground->SetSize({40, 1, 2 * CityHalf});
        }
        // A cube 6 high centred at y = 3 stands on the ground.
        for (int i = 0; i < 300; ++i) {
            Renderer* building = Shape(Renderer::Shape::Cube, *materials[i % 8], RandomPoint() + Vector3(0, 3, 0));
            building->SetSize({6, 6, 6});
        }

        auto configs = Catalogue::LoadAssetsAsync<Object>("configs");
        configs.WaitForCompletion();
        CharactersConfig* config = nullptr;
        for (Object* o : configs.Results()) {
            if (auto* c = dynamic_cast<CharactersConfig*>(o)) config = c;
        }
        const CharacterId kinds[] = {CharacterId::Student,       CharacterId::Janitor,   CharacterId::Villager,
                                     CharacterId::BeachWoman,    CharacterId::Policeman, CharacterId::SoldierDesert,
                                     CharacterId::Boxer};
        // 280 people over seven kinds make 40 of each.
        for (int i = 0; i < 280; ++i) {
            GameObject* person = Instantiate(*Template(*config, kinds[i % 7]));
            person->GetTransform().SetPosition(RandomPoint());
        }
        Instantiate(*Template(*config, CharacterId::Spy));

        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        // From 300 up, half of a 60 degree field reaches 300 * tan 30, about 173, beyond the
        // ground's edge at 140.
        eye->GetTransform().SetPosition(fromAbove ? Vector3(0, 300, 0) : Vector3(0, 18, -14));
        eye->GetTransform().SetEulerAngles({fromAbove ? 90.0f : 50.0f, 0, 0});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(fromAbove ? 60 : 40);
        World::Get().Frame(1.0f / 60);
    }
    ~DrawnCity() { World::Reset(); }

    Camera* camera = nullptr;

private:
    Renderer* Shape(Renderer::Shape shape, Material& material, Vector3 at) {
        GameObject* o = GameObject::Create("Prop");
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<Renderer>();
        r->SetPrimitiveShape(shape);
        r->SetSharedMaterial(&material);
        return r;
    }
    static GameObject* Template(CharactersConfig& config, CharacterId kind) {
        auto handle = Catalogue::LoadAssetAsync<GameObject>(config.GetConfig(kind).Get()->Template.AssetGUID);
        handle.WaitForCompletion();
        return handle.Result();
    }
    static Vector3 RandomPoint() { return {Random::Range(-CityHalf, CityHalf), 0, Random::Range(-CityHalf, CityHalf)}; }

    // Renderers are given plain pointers to these, so the destructor resets the world before the
    // vector goes.
    std::vector<std::unique_ptr<Material>> materials;
};

}  // namespace bench
