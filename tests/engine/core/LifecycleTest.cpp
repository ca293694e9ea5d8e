/*
 * Pins down when a behaviour hears its callbacks and in what order, from first activation until it
 * is freed. Recording behaviours append their id and the callback's name to one shared list; a
 * test builds objects, clears the list of set-up entries, makes a change and compares the whole
 * list, so an extra call fails as surely as a missing one. The earlier tests change the hierarchy
 * from outside. Later ones do it from inside a callback, by enabling, destroying or reactivating
 * objects while a walk over them is under way.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Exceptions.h"

using namespace engine;

namespace {

// Global, so that behaviours can write to it without a handle. It lasts from one test to the next,
// which is why the fixture clears it.
std::vector<std::string> calls;

// Derived types call the Recorder version of a callback first, so their own entry stands before
// whatever their side effect records.
struct Recorder : Behaviour {
    explicit Recorder(std::string id) : id(std::move(id)) {}
    std::string id;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// A panel interface that a behaviour implements, and an item under it that keeps its own handle to it.
struct Panel {
    virtual ~Panel() = default;
};
// Panel is a second base unrelated to Behaviour, so a Ref<Panel> has to follow the object's
// lifetime through a pointer of another type.
struct PanelBehaviour : Recorder, Panel {
    using Recorder::Recorder;
};
struct PanelItem : Behaviour {
    // Points from a child to a behaviour on its parent, so the handle and its target are freed in
    // the same reset.
    Ref<PanelBehaviour> panel;
};

// On an active object this already records Awake and OnEnable, so tests that want just later calls
// clear the list afterwards.
Recorder* Add(GameObject* o, const std::string& id) {
    return o->AddComponent<Recorder>(id);
}

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(Lifecycle, AwakeAndOnEnableInterleavePerComponentAtTheFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Add(parent, "a");
    Add(parent, "b");
    Add(child, "c");
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive hierarchy";

    // Each component gets its Awake and OnEnable before the next one wakes, parent before child.
    // So when "a" hears OnEnable, "b" has not had its Awake yet.
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable"}));
    calls.clear();
    Frames(1);
    // Within a frame the order is by phase instead: each Start comes before the first Update, and
    // each Update before the first LateUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                               "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "c.OnDisable", "a.OnEnable",
                                               "b.OnEnable", "c.OnEnable"}))
        << "Awake and Start run once";
}

TEST_F(Lifecycle, EnableCallbacksOnlyOnRealTransitions) {
    GameObject* o = GameObject::Create("o");
    Recorder* r = Add(o, "r");
    calls.clear();
    // The behaviour is enabled already, so this changes nothing and must stay silent.
    r->SetEnabled(true);
    EXPECT_TRUE(calls.empty());

    o->SetActive(false);
    // These three changes fall while the object is inactive and are not heard; the one recorded
    // OnDisable comes from the SetActive(false) above. They leave the behaviour disabled, which
    // the next check builds on.
    r->SetEnabled(false);
    r->SetEnabled(true);
    r->SetEnabled(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"})) << "no callbacks while the object is inactive";
    calls.clear();
    o->SetActive(true);
    EXPECT_TRUE(calls.empty()) << "a disabled behaviour gets no OnEnable";
    r->SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable"}));

    GameObject* inactiveChild = GameObject::Create("child", &o->GetTransform());
    inactiveChild->SetActive(false);
    Add(inactiveChild, "k");
    calls.clear();
    // The child's own flag is off, so turning its parent off and on does not change the child's
    // state, and "k" hears nothing.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"})) << "the inactive child stays asleep";
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateAndLateComersWaitForTheNextFrame) {
    struct Spawner : Behaviour {
        bool spawned = false;
        void Update() override {
            calls.push_back("spawner.Update");
            // Without the flag each Update would add one more component, and the second frame's
            // list would not match.
            if (!spawned) {
                spawned = true;
                Add(&GetGameObject(), "late");
            }
        }
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spawner>();
    calls.clear();
    Frames(1);
    // Awake and OnEnable run inside the AddComponent call, in the middle of the spawner's Update;
    // Start is held back until the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner.Update", "late.Awake", "late.OnEnable"}))
        << "a component added during Update neither updates nor late-updates before its Start";
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "spawner.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndRefsReadNone) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Recorder* p = Add(parent, "p");
    Add(child, "c");
    Ref<Recorder> ref(p);
    Ref<GameObject> childRef(child);
    calls.clear();

    // Gets Start out of the way, so that the frame after Destroy records updates and the teardown
    // alone.
    Frames(1);
    calls.clear();
    Object::Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_TRUE(calls.empty());
    Frames(1);
    // The object still takes part in the frame that ends with its destruction. The match on
    // "Update" removes the LateUpdate entries too.
    std::erase_if(calls, [](const std::string& c) { return c.find("Update") != std::string::npos; });
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->id, NullReferenceException);
    // The whole subtree hears OnDisable before the first OnDestroy, and the parent comes before
    // the child in both rounds.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(World::Get().ActiveScene().GetRootGameObjects().empty());
}

// What a tool driving the game does: it keeps handles across a reset of the world and lets them go after it.
TEST_F(Lifecycle, RefsKeptOverAResetOfTheWorldReadNoneAndAreLetGoAfterIt) {
    GameObject* root = GameObject::Create("panel");
    auto* panel = root->AddComponent<PanelBehaviour>("panel");
    GameObject* itemObject = GameObject::Create("item", &root->GetTransform());
    itemObject->AddComponent<PanelItem>()->panel = panel;
    struct Kept {
        Ref<Panel> asInterface;
        Ref<PanelBehaviour> asBehaviour;
        Ref<GameObject> object;
        Ref<GameObject> child;
    };
    // On the heap so that the handles can be let go at a chosen point, after the reset, and not
    // just at the end of the scope.
    auto kept = std::make_unique<Kept>(Kept{panel, panel, root, itemObject});
    Frames(1);

    World::Reset();
    EXPECT_FALSE(kept->asInterface);
    EXPECT_FALSE(kept->asBehaviour);
    EXPECT_FALSE(kept->object);
    EXPECT_FALSE(kept->child);
    // Called by name because Panel has no member that `->` could reach for.
    EXPECT_THROW(kept->asInterface.operator->(), NullReferenceException);
    // The item freed with the world let go of its own handle: these are the last.
    kept.reset();
    EXPECT_TRUE(World::Get().ActiveScene().GetRootGameObjects().empty());
}

TEST_F(Lifecycle, ABehaviourEnabledByAnEarlierAwakeOfTheSameActivationGetsAwakeBeforeOnEnable) {
    struct Enabler : Recorder {
        Enabler() : Recorder("a") {}
        Behaviour* target = nullptr;
        void Awake() override {
            Recorder::Awake();
            // During the activation the target is on an active object but has not woken. Sending
            // its OnEnable right here would put it before its Awake; the expected list has it wait
            // for its turn, after a.OnEnable.
            target->SetEnabled(true);
        }
    };
    struct Case {
        const char* where;
        bool onChild;
    };
    for (const Case& c : {Case{"on the same object", false}, Case{"on a child", true}}) {
        calls.clear();
        GameObject* parent = GameObject::Create("parent");
        parent->SetActive(false);
        GameObject* child = GameObject::Create("child", &parent->GetTransform());
        auto* enabler = parent->AddComponent<Enabler>();
        Recorder* b = Add(c.onChild ? child : parent, "b");
        // Done while the parent is inactive, so it records nothing and the list starts with the
        // activation.
        b->SetEnabled(false);
        // Has to be set before the activation, as Awake uses it unchecked.
        enabler->target = b;

        parent->SetActive(true);
        EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"})) << c.where;
        EXPECT_TRUE(b->IsActiveAndEnabled()) << c.where;
        Object::Destroy(parent);
        Frames(1);
    }
}

TEST_F(Lifecycle, ApplicationFocusReachesEveryActiveAndEnabledBehaviourAndAnErrorStopsOnlyItsOwnCallback) {
    struct Focus : Behaviour {
        explicit Focus(std::string id, bool throws = false) : id(std::move(id)), throws(throws) {}
        std::string id;
        bool throws;
        void OnApplicationFocus(bool hasFocus) override {
            // Throws before recording, so "thrower" shows up in the log and not in `calls`.
            if (throws) throw InvalidOperationException("focus failed");
            calls.push_back(id + (hasFocus ? ".focus" : ".blur"));
        }
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Focus>("first");
    o->AddComponent<Focus>("thrower", true);
    o->AddComponent<Focus>("disabled")->SetEnabled(false);
    GameObject* child = GameObject::Create("child", &o->GetTransform());
    child->AddComponent<Focus>("child");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Focus>("inactive");
    off->SetActive(false);
    GameObject::Create("fresh")->AddComponent<Focus>("not started yet");

    World::Get().RaiseApplicationFocus(false);
    // "child" comes after the thrower and still hears the event. "not started yet" hears it
    // although no frame has run, so being active and enabled is enough, without a Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.blur", "child.blur", "not started yet.blur"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnApplicationFocus"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "focus failed"));

    calls.clear();
    Frames(1);
    World::Get().RaiseApplicationFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.focus", "child.focus", "not started yet.focus"}));
}

TEST_F(Lifecycle, ACallbackThatDestroysALaterObjectOfTheSubtreeAtOnceEndsOnlyThatObjectsCallbacks) {
    struct Destroyer : Recorder {
        Destroyer() : Recorder("a") {}
        GameObject* victim = nullptr;
        void Awake() override {
            Recorder::Awake();
            // Destroys at once, not at the end of the frame, and hits a sibling that the running
            // activation has not reached. "b" therefore never wakes and records nothing, not even
            // OnDestroy.
            World::Get().DestroyNow(*victim);
        }
        void OnDisable() override {
            Recorder::OnDisable();
            // Stays without effect until the test sets `victim2`, after the activation has been
            // checked.
            if (victim2) World::Get().DestroyNow(*victim2);
        }
        GameObject* victim2 = nullptr;
    };
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* first = GameObject::Create("first", &parent->GetTransform());
    GameObject* second = GameObject::Create("second", &parent->GetTransform());
    GameObject* third = GameObject::Create("third", &parent->GetTransform());
    auto* destroyer = first->AddComponent<Destroyer>();
    destroyer->victim = second;
    Add(second, "b");
    Add(third, "c");
    Add(third, "d");

    parent->SetActive(true);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}));

    calls.clear();
    destroyer->victim2 = third;
    parent->SetActive(false);
    // The entries of "c" and "d" come from DestroyNow inside a's OnDisable, which disables both
    // before destroying either. The outer deactivation then goes on past the freed object and must
    // not call them again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "c.OnDisable", "d.OnDisable", "c.OnDestroy", "d.OnDestroy"}));
}

TEST_F(Lifecycle, AnOnDisableThatActivatesAgainLeavesEveryBehaviourLiveOnTheActiveObject) {
    // "a" answers its OnDisable by activating `revived` again, from inside the deactivation of `deactivated`.
    struct Reviver : Recorder {
        Reviver() : Recorder("a") {}
        GameObject* revived = nullptr;
        void OnDisable() override {
            Recorder::OnDisable();
            // Runs while SetActive(false) on the same object or on its parent is still going on,
            // so the outer call must notice that the object is active again.
            revived->SetActive(true);
        }
    };
    struct Case {
        const char* name;
        bool fromParent;  // the parent is deactivated and revived, not the object of "a"
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"its own object", false, {"a.OnDisable", "a.OnEnable"}},
        {"the parent being deactivated", true, {"p.OnDisable", "a.OnDisable", "p.OnEnable", "a.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        Add(parent, "p");
        GameObject* object = GameObject::Create("object", &parent->GetTransform());
        // Added before "b", so "a" revives the object before the deactivation gets to "b" and "d".
        auto* reviver = object->AddComponent<Reviver>();
        Recorder* b = Add(object, "b");
        GameObject* child = GameObject::Create("child", &object->GetTransform());
        Recorder* d = Add(child, "d");
        GameObject* deactivated = c.fromParent ? parent : object;
        reviver->revived = deactivated;
        calls.clear();

        deactivated->SetActive(false);
        // "b" and "d" are missing from both lists: they had not heard OnDisable yet, so they are
        // owed no OnEnable. In the parent case "p" had heard it, so it gets its OnEnable back,
        // ahead of "a".
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(child->ActiveInHierarchy());
        for (Recorder* r : {static_cast<Recorder*>(reviver), b, d}) EXPECT_TRUE(r->IsActiveAndEnabled()) << r->id;
        calls.clear();
        Frames(1);
        // Exactly one: the behaviour must be neither dropped from the updates nor entered twice.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 1) << "b still takes its callbacks";
        World::Get().DestroyNow(*parent);
    }
}
