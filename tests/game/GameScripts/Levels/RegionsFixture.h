#pragma once
// Regions in a world of their own: the experience steps and regions' config of the content, the saved record
// in memory and a currency service holding the live Experience. Regions and gates are injected before they
// become active, as the city's clone is.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Exceptions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Buildings/StateGate.h"
#include "game/GameScripts/Experience/ExperienceConfig.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "GameScripts/Services/ConfigsInMemory.h"
#include "GameScripts/Services/ProgressInMemory.h"

// The currency service is a behaviour service: its fake is a behaviour beneath the locator.
// The currency service with a live Experience alone.
class ExperienceOnlyCurrencies : public CurrencyManager {
public:
    Currency experience{CurrencyId::Experience, 0};
    Currency& GetCurrency(CurrencyId id) override {
        if (id != CurrencyId::Experience) throw engine::KeyNotFoundException("id");
        return experience;
    }
    bool TryGetCurrency(CurrencyId id, Currency*& currency) override {
        currency = id == CurrencyId::Experience ? &experience : nullptr;
        return currency != nullptr;
    }
};

inline nlohmann::json ContentDocument(const std::string& relative) {
    std::ifstream in(std::string(SPYCITY_CONTENT_DIR) + "/" + relative);
    return nlohmann::json::parse(in);
}

class RegionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        currencies = object->AddComponent<ExperienceOnlyCurrencies>();
        locator->BecomeInstance();
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsInMemory>());
        locator->RegisterService<ICurrencyManager>(static_cast<ICurrencyManager*>(currencies));
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        // Gates open here without their confetti and haptics.
        locator->RegisterService<IEffectsFactory>(nullptr);
        locator->RegisterService<IVibrationController>(nullptr);
        experience = static_cast<ExperienceConfig*>(
            configs->Load(ContentDocument("configs/ExperienceConfig.json"), "ExperienceConfig"));
        areas = static_cast<AreasConfig*>(configs->Load(ContentDocument("configs/AreasConfig.json"), "AreasConfig"));
    }

    // An injected region with a ground child, one zone marking and the given props, active unless told.
    Area* MakeArea(AreaId id, engine::Transform* parent = nullptr, bool active = true) {
        auto* object = engine::GameObject::Create(ToString(id), parent);
        object->SetActive(false);
        auto* area = object->AddComponent<Area>();
        area->SetId(id);
        auto* ground = engine::GameObject::Create("Ground", &object->GetTransform());
        auto* zone = engine::GameObject::Create("Zone", &object->GetTransform())->AddComponent<engine::SpriteRenderer>();
        area->SetParts(&ground->GetTransform(), {zone}, {});
        ServicesInjector::Inject(area, InjectionMethod::ClassHierarchy);
        object->SetActive(active);
        return area;
    }

    // A closed-or-open gate with its label, view, barrier and collider children.
    StateGate* MakeGate(AreaId opensWith, AreaId leadsTo, engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create("Gate " + ToString(opensWith), parent);
        object->SetActive(false);
        auto* gate = object->AddComponent<StateGate>();
        gate->SetUnlocksWithAreaId(opensWith);
        gate->SetLeadsToArea(leadsTo);
        auto* label = engine::GameObject::Create("Text", &object->GetTransform())->AddComponent<engine::TextLabel>();
        auto* view = engine::GameObject::Create("View", &object->GetTransform());
        auto* barrier = engine::GameObject::Create("Barrier", &view->GetTransform());
        auto* collider = object->AddComponent<engine::BoxCollider>();
        gate->SetParts(label, &view->GetTransform(), &barrier->GetTransform(), collider);
        ServicesInjector::Inject(gate, InjectionMethod::ClassHierarchy);
        object->SetActive(true);
        return gate;
    }

    // An injected, inactive map over the regions and gates; the caller activates it.
    Map* MakeMap(const std::vector<Area*>& states, const std::vector<StateGate*>& gates) {
        auto* object = engine::GameObject::Create("City");
        object->SetActive(false);
        auto* map = object->AddComponent<Map>();
        map->SetStates(states);
        map->SetGates(gates);
        auto* water = engine::GameObject::Create("Water", &object->GetTransform());
        water->GetTransform().SetPosition({0.0f, -0.2f, 0.0f});
        map->SetWater(&water->GetTransform());
        ServicesInjector::Inject(map, InjectionMethod::ClassHierarchy);
        return map;
    }

    // The experience that captures the region in the content's steps.
    std::uint64_t Threshold(AreaId id) { return static_cast<std::uint64_t>(Area::CaptureThreshold(*configs, id)); }

    // Every region that raises OnReadyToBeCaptured while the listener lives, in order.
    std::vector<AreaId> ready;
    engine::ScopedConnection readyListener =
        Area::OnReadyToBeCaptured.Connect([this](Area* area) { ready.push_back(area->Id()); });

    ServicesLocator* locator = nullptr;
    ExperienceOnlyCurrencies* currencies = nullptr;
    ConfigsInMemory* configs = nullptr;
    ProgressInMemory* progress = nullptr;
    ExperienceConfig* experience = nullptr;
    AreasConfig* areas = nullptr;
};
