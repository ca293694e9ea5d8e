#pragma once
// The currency service beneath the services locator of a UI world, with the saved record and the configs in
// memory. Initialize is left to the test, so that it can set the record first. Views stood in for the HUD's
// are taken back after each test.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/GameScripts/Currency/CurrencyViewLookup.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "GameScripts/Services/ConfigsInMemory.h"
#include "GameScripts/Services/ProgressInMemory.h"
#include "UI/UIFixture.h"

class CurrencyFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::GameObject* services = &locator->GetGameObject();
        manager = engine::GameObject::Create("CurrencyManager", &services->GetTransform())
                      ->AddComponent<CurrencyManager>();
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        configs = locator->RegisterService<IConfigsProvider>(std::make_unique<ConfigsInMemory>());
        locator->RegisterService<IUIFactory>(static_cast<IUIFactory*>(nullptr));
        locator->RegisterService<ICurrencyManager>(static_cast<ICurrencyManager*>(manager));
        // Price operations take both services from the registry.
        locator->RegisterService<PlayerUpgradesHelper>(std::make_unique<PlayerUpgradesHelper>());
        ServicesInjector::Inject(static_cast<IInjectable*>(manager), InjectionMethod::Class);
    }
    void TearDown() override {
        CurrencyViewLookup::Set({});
        UIFixture::TearDown();
    }

    PlayerProgress::CurrenciesData& Record() { return *progress->progress.Currencies; }
    std::uint64_t Amount(CurrencyId id) { return manager->GetCurrency(id).Amount(); }

    // An entry of the upgrades config: the price of leaving level L is 10 L Bills, the value at L is L.
    static nlohmann::json Upgrade(UpgradeId id, int maxLevel, float multiplier = 1.0f) {
        auto bills = [](int amount) { return nlohmann::json{{"Currencies", {{{"Id", 0}, {"Amount", amount}}}}}; };
        return {{"Id", static_cast<int>(id)},
                {"Title", ToString(id)},
                {"Description", "{0} > {1}"},
                {"Price", {{"MaxLevel", maxLevel},
                           {"Rules", {{{"Type", 1}, {"ValueMin", bills(10)}, {"ValueMax", bills(10 * maxLevel)}, {"ToLevel", maxLevel}}}}}},
                {"Value", {{"MaxLevel", maxLevel},
                           {"Rules", {{{"Type", 1}, {"ValueMin", 1.0}, {"ValueMax", maxLevel}, {"ToLevel", maxLevel}}}}}},
                {"UseFakeVisualValueMultiplier", multiplier != 1.0f},
                {"FakeVisualValueMultiplier", multiplier}};
    }
    void LoadUpgrades(const std::vector<nlohmann::json>& entries) {
        nlohmann::json keys = nlohmann::json::array();
        nlohmann::json values = nlohmann::json::array();
        for (const auto& e : entries) {
            keys.push_back(e["Id"]);
            values.push_back(e);
        }
        configs->Load({{"Configs", {{"keyData", keys}, {"valueData", values}}}}, "PlayerUpgradesConfig");
    }

    CurrencyManager* manager = nullptr;
    ProgressInMemory* progress = nullptr;
    ConfigsInMemory* configs = nullptr;
};
