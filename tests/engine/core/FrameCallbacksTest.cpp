/*
 * Records which frame callbacks reach a behaviour and in what order. Small behaviours override one
 * or two callbacks and append their object's name and the callback to a shared list; the tests run
 * a frame and compare that list. The same classes are added by type, through the registry or as
 * ready-made components, since the way a behaviour was made must not change what it is called for.
 * The later tests cover the order of calls when behaviours are disabled, enabled again or
 * destroyed.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"

using namespace engine;

namespace {

// In order of arrival. Cleared before each measured frame, so what earlier frames called does not
// count.
std::vector<std::string> calls;

// The name is the object's: an Update on object x is noted as x.Update.
void Record(const Behaviour& b, const char* callback) { calls.push_back(b.Name() + "." + callback); }

struct LateOnly : Behaviour {
    void LateUpdate() override { Record(*this, "LateUpdate"); }
};
struct Stepper : Behaviour {
    void Update() override { Record(*this, "Update"); }
};
// Declares none of the callbacks itself: its Update is the one its base overrides.
struct DerivedStepper : Stepper {
    float speed = 1;
};
// The override is private, so code outside the class cannot name it, though a virtual call through
// Behaviour still reaches it. Finding out what a class overrides must not rely on access to the
// member.
class PrivateFixed : public Behaviour {
    void FixedUpdate() override { Record(*this, "FixedUpdate"); }
};
struct Focused : Behaviour {
    void OnApplicationFocus(bool) override { Record(*this, "OnApplicationFocus"); }
};
struct UpdateAndLate : Behaviour {
    void Update() override { Record(*this, "Update"); }
    void LateUpdate() override { Record(*this, "LateUpdate"); }
};

}  // namespace

ENGINE_REGISTER_TYPE(LateOnly, "FrameCallbacksLateOnly", "Behaviour")
ENGINE_REGISTER_TYPE(Stepper, "FrameCallbacksStepper", "Behaviour")
ENGINE_REGISTER_TYPE(DerivedStepper, "FrameCallbacksDerivedStepper", "FrameCallbacksStepper")
ENGINE_REGISTER_TYPE(PrivateFixed, "FrameCallbacksPrivateFixed", "Behaviour")
ENGINE_REGISTER_TYPE(Focused, "FrameCallbacksFocused", "Behaviour")

namespace {

class FrameCallbacks : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // One frame of exactly one fixed step, then a loss of focus.
    std::vector<std::string> FrameAndFocus() {
        calls.clear();
        Frames(1, Time::FixedDeltaTime());
        World::Get().RaiseApplicationFocus(false);
        return calls;
    }
};

template <class T>
void AddByType(GameObject& o) {
    o.AddComponent<T>();
}
template <class T>
void AddFromRegistry(GameObject& o) {
    // The type is looked up by its C++ type and made by its registered name, as it would be from
    // data.
    std::unique_ptr<Object> made = TypeRegistry::Create(TypeRegistry::Find(typeid(T))->name);
    // Create returns the base Object, so the pointer is released, cast and wrapped again;
    // ownership passes from one unique_ptr to the next without a gap.
    o.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}
// Made without the class known to the engine: it is called for every callback, which the empty ones ignore.
template <class T>
void AddUnseen(GameObject& o) {
    o.Attach(std::make_unique<T>());
}

}  // namespace

TEST_F(FrameCallbacks, EachBehaviourGetsTheCallbacksItsClassOverridesHoweverItWasMade) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"late only", AddByType<LateOnly>, {"x.LateUpdate"}},
        {"late only, from the registry", AddFromRegistry<LateOnly>, {"x.LateUpdate"}},
        {"late only, unseen", AddUnseen<LateOnly>, {"x.LateUpdate"}},
        {"update from the base", AddByType<DerivedStepper>, {"x.Update"}},
        {"update from the base, from the registry", AddFromRegistry<DerivedStepper>, {"x.Update"}},
        {"private fixed update", AddByType<PrivateFixed>, {"x.FixedUpdate"}},
        {"private fixed update, from the registry", AddFromRegistry<PrivateFixed>, {"x.FixedUpdate"}},
        {"focus only", AddByType<Focused>, {"x.OnApplicationFocus"}},
        {"focus only, from the registry", AddFromRegistry<Focused>, {"x.OnApplicationFocus"}},
        {"focus only, unseen", AddUnseen<Focused>, {"x.OnApplicationFocus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the object of the case before, whose callbacks would otherwise be recorded as
        // well.
        World::Reset();
        GameObject* o = GameObject::Create("x");
        c.add(*o);
        Frames(1);  // Start
        EXPECT_EQ(FrameAndFocus(), c.expected);
    }
}

TEST_F(FrameCallbacks, PassesKeepTheOrderOfEnablingThroughDisablesAndTheCompactionsBetweenFrames) {
    auto* a = GameObject::Create("a")->AddComponent<UpdateAndLate>();
    GameObject::Create("b")->AddComponent<Stepper>();
    GameObject::Create("c")->AddComponent<LateOnly>();
    Frames(1);
    // All updates come before the late ones, and within a pass the order is that of enabling.
    EXPECT_EQ(FrameAndFocus(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "c.LateUpdate"}));

    a->SetEnabled(false);
    a->SetEnabled(true);  // now enabled last, in both lists
    EXPECT_EQ(FrameAndFocus(), (std::vector<std::string>{"b.Update", "a.Update", "c.LateUpdate", "a.LateUpdate"}));

    // Its places moved when the lists closed their holes: leaving again must leave from the new ones.
    a->SetEnabled(false);
    EXPECT_EQ(FrameAndFocus(), (std::vector<std::string>{"b.Update", "c.LateUpdate"}));
    // Enabled while a is off, so d stands before a in both lists. Destroying it at once leaves a
    // gap there, which must not disturb the order of the rest.
    auto* d = GameObject::Create("d")->AddComponent<UpdateAndLate>();
    a->SetEnabled(true);
    World::Get().DestroyNow(d->GetGameObject());
    EXPECT_EQ(FrameAndFocus(), (std::vector<std::string>{"b.Update", "a.Update", "c.LateUpdate", "a.LateUpdate"}));
}

TEST_F(FrameCallbacks, AnErrorFromABehaviourThatDestroyedItselfEndsOnlyItsOwnCall) {
    struct SelfDestroyer : Behaviour {
        void Update() override {
            // The behaviour is gone before the exception leaves its Update, so whoever catches it
            // can no longer ask it for a name; the logged text speaks of it without one.
            World::Get().DestroyNow(GetGameObject());
            throw InvalidOperationException("gone");
        }
    };
    GameObject::Create("first")->AddComponent<SelfDestroyer>();
    GameObject::Create("second")->AddComponent<Stepper>();
    Frames(1);
    // The failed call neither stops the pass nor keeps the next behaviour from its Update.
    EXPECT_EQ(FrameAndFocus(), (std::vector<std::string>{"second.Update"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of a behaviour that it disabled or destroyed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InvalidOperationException: gone"));
}
