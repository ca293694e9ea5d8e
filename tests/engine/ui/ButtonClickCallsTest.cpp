/*
 * Loads a one-object scene from JSON text and checks which methods a Button's "clickCalls" run
 * when it is pressed. The two receiver types are entered in the type registry under document
 * names, their operations are registered by name, and the loader ties a call to a component
 * through its id. Receivers and listeners append to one shared list of strings, so comparing that
 * list checks both what ran and in what order. The second test feeds bad calls to the loader and
 * checks the exception text and the world's object count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/DocumentLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/Button.h"

namespace {

// Shared by the receivers and the test bodies; SetUp empties it, so entries from an earlier test
// cannot leak into the next.
std::vector<std::string> calls;

struct Receiver : engine::Behaviour {
    void Ping() { calls.push_back(Name() + ".Ping"); }
    void Pong() { calls.push_back(Name() + ".Pong"); }
};
struct DerivedReceiver : Receiver {};

}  // namespace

ENGINE_REGISTER_TYPE(Receiver, "ClickCallReceiver", "Behaviour")
ENGINE_REGISTER_TYPE(DerivedReceiver, "ClickCallDerivedReceiver", "ClickCallReceiver")

namespace {
// The comma expression runs both registrations while this constant is initialised and then yields
// true. Only the base type's name gets operations; the derived type has none of its own.
const bool receiverOperations = (engine::TypeRegistry::RegisterOperation<Receiver>("ClickCallReceiver", "Ping", &Receiver::Ping),
                                 engine::TypeRegistry::RegisterOperation<Receiver>("ClickCallReceiver", "Pong", &Receiver::Pong),
                                 true);
}  // namespace

class ButtonClickCallsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // A button on "Panel" whose click calls run on the two receivers.
    static std::vector<engine::GameObject*> Load(const std::string& clickCalls) {
        // The argument is pasted in as raw JSON, so it must be a complete array. Its "target"
        // numbers refer to the ids given here: 1 and 2 are the receivers, 3 is the button itself.
        return engine::DocumentLoader::LoadObjects(nlohmann::json::parse(R"({"objects": [{"name": "Panel",
            "components": [{"type": "ClickCallReceiver", "id": 1}, {"type": "ClickCallDerivedReceiver", "id": 2},
                           {"type": "Button", "id": 3, "clickCalls": )" + clickCalls + R"(}]}]})"),
                                                   "panel.json", &engine::World::Get().ActiveScene());
    }
};

TEST_F(ButtonClickCallsTest, AClickRunsTheCallsInListOrderThenTheListenersAndInheritedOperationsAreFound) {
    // Target 2 is the derived receiver, so "Pong" and "Ping" on it resolve only if the lookup goes
    // on to the parent type.
    auto roots = Load(R"([{"target": 2, "operation": "Pong"}, {"target": 1, "operation": "Ping"},
                          {"target": 2, "operation": "Ping"}])");
    engine::World::Get().ActivateNew(*roots.front());
    auto* button = roots.front()->GetComponent<engine::Button>();
    button->OnClick.Subscribe([] { calls.push_back("listener"); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"Panel.Pong", "Panel.Ping", "Panel.Ping", "listener"}));

    calls.clear();
    button->SetInteractable(false);
    button->Press();
    EXPECT_TRUE(calls.empty()) << "an inactive button calls nothing";
}

TEST_F(ButtonClickCallsTest, AnUnknownOperationOrAMissingTargetFailsTheLoadNamingDocumentObjectAndOperation) {
    struct Case {
        const char* calls;
        std::vector<std::string> mentions;
    };
    // The first list starts with a valid call, so one bad entry after a good one must still fail
    // the load. The second targets the button, whose type has no "Ping".
    const std::vector<Case> cases = {
        {R"([{"target": 1, "operation": "Ping"}, {"target": 1, "operation": "Pang"}])",
         {"panel.json", "Panel", "Pang", "ClickCallReceiver"}},
        {R"([{"target": 3, "operation": "Ping"}])", {"panel.json", "Panel", "Ping", "Button"}},
        {R"([{"operation": "Ping"}])", {"panel.json", "Panel", "Ping", "no target"}},
    };
    const std::size_t before = engine::World::Get().ObjectCount();
    for (const Case& c : cases) {
        try {
            Load(c.calls);
            ADD_FAILURE() << "loaded: " << c.calls;
        } catch (const engine::DocumentException& error) {
            const std::string message = error.what();
            for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
        }
        EXPECT_EQ(engine::World::Get().ObjectCount(), before) << "nothing of a failed load stays";
    }
}
