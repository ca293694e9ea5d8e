// The boot scene with one of its service behaviours switched off: the start-up names the missing service
// where it is registered and where it is first needed, and goes no further than that step.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TemporaryDataDirectory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

namespace {

// Marks the named object of the document inactive; returns whether it was found.
bool Deactivate(nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) {
        node["active"] = false;
        return true;
    }
    for (const char* list : {"objects", "children"}) {
        if (!node.contains(list)) continue;
        for (nlohmann::json& child : node[list]) {
            if (Deactivate(child, name)) return true;
        }
    }
    return false;
}

}  // namespace

class MissingService : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    }
    // Builds the boot scene with the object switched off, activates it (which starts the game) and runs on.
    void StartWithout(const std::string& object) {
        nlohmann::json boot = engine::DocumentLoader::ReadFile(SPYCITY_CONTENT_DIR "/scenes/Boot.json");
        ASSERT_TRUE(Deactivate(boot, object)) << object;
        // The scene's asset references (the sound clips) are loaded at once, as a scene load does.
        auto resolve = [](const std::string& guid) -> engine::Object* {
            auto asset = engine::Catalogue::LoadAssetAsync<engine::Object>(guid);
            asset.WaitForCompletion();
            return asset.Result();
        };
        auto roots =
            engine::DocumentLoader::LoadObjects(boot, "Boot.json", &engine::World::Get().ActiveScene(), resolve);
        for (engine::GameObject* root : roots) engine::World::Get().ActivateNew(*root);
        Frames(30);
    }
    std::string CurrentState() const {
        IState* state = ServicesLocator::Instance()->GetService<GameStateMachine>()->CurrentState();
        return state ? engine::Demangle(typeid(*state).name()) : "none";
    }

    TemporaryDataDirectory data;
};

TEST_F(MissingService, ABehaviourServiceOnAnInactiveObjectIsNamedAtRegistrationAndWhereItIsNeeded) {
    struct Case {
        const char* object;
        const char* service;
        const char* stopsIn;  // the state whose step needs the service
        std::function<IService*(ServicesLocator&)> entry;
    };
    const Case cases[] = {
        {"UIFactory", "IUIFactory", "InitializationState",
         [](ServicesLocator& l) { return static_cast<IService*>(l.GetService<IUIFactory>()); }},
        {"RoutineRunner", "IRoutineRunner", "BootstrapState",
         [](ServicesLocator& l) { return static_cast<IService*>(l.GetService<IRoutineRunner>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        engine::World::Reset();
        log.Clear();
        StartWithout(c.object);
        ServicesLocator* locator = ServicesLocator::Instance();
        ASSERT_NE(locator, nullptr);
        EXPECT_EQ(c.entry(*locator), nullptr) << "the entry is registered, and empty";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("The service behaviour ") + c.service +
                                                              " was not found on an active object beneath"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("NullReferenceException: The service ") +
                                                              c.service + " is missing"));
        EXPECT_EQ(CurrentState(), c.stopsIn);
    }
}

TEST(RequireService, AMissingServiceRaisesTheNullReferenceErrorNamingItsType) {
    IUIFactory* none = nullptr;
    try {
        RequireService(none);
        ADD_FAILURE() << "an empty service must raise";
    } catch (const engine::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("IUIFactory"), std::string::npos) << e.what();
    }
}
