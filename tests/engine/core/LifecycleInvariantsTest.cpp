// Random operations on the object model, some of them made from inside lifecycle callbacks, under a fixed seed;
// after each top-level operation the lifecycle's invariants must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// What one behaviour has heard, kept after it is freed.
struct Heard {
    // May stay 0 for good: a behaviour whose object is never active is freed without having woken.
    int awakes = 0;
    int starts = 0;
    int destroys = 0;
    bool enabled = false;  // OnEnable without a later OnDisable
    std::string name;
};

// Declared ahead because Tracked points to it; the bodies of Tracked follow the class, as they
// call into it.
class RandomOperations;

struct Tracked : Behaviour {
    explicit Tracked(RandomOperations* owner);
    // Not owned, and used in each callback, so it must outlive the behaviour. The test resets the
    // world before its RandomOperations goes out of scope for this reason.
    RandomOperations* owner;
    // Ties the behaviour to its entry in `heard`, which remains after the behaviour is gone.
    // Register() gives out keys from 1.
    int key = 0;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class RandomOperations {
public:
    explicit RandomOperations(unsigned seed) : random(seed) {}

    std::vector<std::string> faults;
    std::map<int, Heard> heard;

    // One operation on a random target; `nested` ones come from inside callbacks and never step a frame.
    void Operate(bool nested) {
        // A top-level operation raises `depth` to 1, so nested ones run at depth 2 and 3 and the
        // chain ends there. Of the calls that pass the depth test, about 30 in 100 go ahead.
        if (nested && (depth >= 3 || Roll(100) >= 30)) return;
        ++depth;
        // Roll(7) gives 0 to 6 and so leaves out case 7, the frame step.
        switch (Roll(nested ? 7 : 8)) {
            case 0: Create(); break;
            case 1: if (GameObject* o = AnyObject()) o->SetActive(Roll(2) == 0); break;
            case 2: if (Tracked* b = AnyBehaviour()) b->SetEnabled(Roll(2) == 0); break;
            case 3: if (GameObject* o = AnyObject()) Object::Destroy(o); break;
            case 4: if (Tracked* b = AnyBehaviour()) Object::Destroy(b); break;
            case 5: Reparent(); break;
            case 6: if (GameObject* o = AnyObject()) Attach(*o); break;
            case 7: World::Get().Frame(1.0f / 60); break;
        }
        --depth;
    }

    // The invariants, between top-level operations.
    void Check(int step) {
        auto fault = [&](const std::string& what) { faults.push_back(fmt::format("step {}: {}", step, what)); };
        for (Ref<GameObject>& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            Transform* parent = o->GetTransform().Parent();
            // Asking just the direct parent is enough: the parent is itself one of the checked
            // objects, so the rule carries up to the root.
            bool expected = o->ActiveSelf() && (!parent || parent->GetGameObject().ActiveInHierarchy());
            if (o->ActiveInHierarchy() != expected) {
                fault(fmt::format("{} is active in the hierarchy: {}", o->Name(), o->ActiveInHierarchy()));
            }
            for (Tracked* b : o->GetComponents<Tracked>()) {
                const Heard& h = heard[b->key];
                bool live = o->ActiveInHierarchy() && b->Enabled();
                if (b->IsActiveAndEnabled() != live) fault(fmt::format("{} live: {}", h.name, b->IsActiveAndEnabled()));
                if (h.enabled != live) fault(fmt::format("{} heard OnEnable without OnDisable: {}", h.name, h.enabled));
                // Asked on active objects alone, and regardless of Enabled(): a disabled behaviour
                // on an active object must have woken as well.
                if (o->ActiveInHierarchy() && h.awakes != 1) fault(fmt::format("{} woke {} times", h.name, h.awakes));
                if (h.destroys != 0) fault(fmt::format("{} heard OnDestroy but is still there", h.name));
            }
        }
        for (auto& [key, h] : heard) {
            if (h.awakes > 1 || h.starts > 1 || h.destroys > 1) fault(fmt::format("{}: a once-only callback twice", h.name));
            // Get() is tested before `->`, because `->` on a Ref that reads none throws.
            bool gone = std::none_of(behaviours.begin(), behaviours.end(),
                                     [&](const auto& b) { return b.Get() && b->key == key; });
            // A behaviour that never woke is owed no OnDisable or OnDestroy, so it is left out
            // here.
            if (gone && h.awakes == 1 && (h.destroys != 1 || h.enabled)) {
                fault(fmt::format("{} was freed without OnDisable and OnDestroy", h.name));
            }
        }
    }

    void Hear(Tracked& b, const char* callback) {
        Heard& h = heard[b.key];
        const std::string c = callback;
        auto fault = [&](const std::string& what) { faults.push_back(fmt::format("{}: {} {}", h.name, c, what)); };
        if (h.destroys) fault("after OnDestroy");
        if (c == "Awake") ++h.awakes;
        // OnDestroy is let through without an Awake; the other callbacks need exactly one before
        // them.
        if (c != "Awake" && c != "OnDestroy" && h.awakes != 1) fault("without Awake");
        if (c == "OnEnable") {
            if (h.enabled) fault("twice");
            h.enabled = true;
        }
        if (c == "OnDisable") {
            if (!h.enabled) fault("without OnEnable");
            h.enabled = false;
        }
        if (c == "Start") ++h.starts;
        if ((c == "Start" || c == "Update") && !h.enabled) fault("while disabled");
        if (c == "Update" && h.starts != 1) fault("before Start");
        if (c == "OnDestroy") {
            ++h.destroys;
            // OnDisable has to come before OnDestroy, and it would have cleared this flag.
            if (h.enabled) fault("while enabled");
        }
        // Must stay last: the operation can lead back into Hear() for this same behaviour, which
        // then has to find its record up to date.
        if (c != "Update" && c != "Start") Operate(true);
    }

private:
    // Both bounds of the distribution are inclusive, hence n - 1, and n must be at least 1. The
    // mapping from seed to numbers is left to the standard library, so a seed repeats a run just
    // with the same one.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    template <class T>
    T* Pick(std::vector<Ref<T>>& refs) {
        std::vector<T*> alive;
        for (auto& r : refs) {
            if (T* t = r.Get(); t && !t->IsDestroying()) alive.push_back(t);
        }
        // The empty case must not reach Roll(), whose range would be 0 to -1.
        return alive.empty() ? nullptr : alive[Roll(static_cast<int>(alive.size()))];
    }
    GameObject* AnyObject() { return Pick(objects); }
    Tracked* AnyBehaviour() { return Pick(behaviours); }

    void Create() {
        // One roll in three asks for a root object; with no live object to choose, the result is a
        // root as well.
        GameObject* parent = Roll(3) == 0 ? nullptr : AnyObject();
        GameObject* o = World::Get().CreateObject(fmt::format("o{}", objects.size()),
                                                  parent ? &parent->GetTransform() : nullptr, nullptr, false);
        // Recorded before activation, so an operation nested in the new object's first callbacks
        // can already pick it. Entries are not removed, which keeps the names made from the size
        // distinct.
        objects.emplace_back(o);
        SetActiveSelfQuietly(*o, Roll(4) != 0);
        for (int i = Roll(3); i > 0; --i) Attach(*o);
        // Comes after the active flag and the first zero to two behaviours are set, so these take
        // part in the first activation together.
        World::Get().ActivateNew(*o);
    }
    void Attach(GameObject& o) { o.AddComponent<Tracked>(this); }
    void Reparent() {
        GameObject* o = AnyObject();
        GameObject* to = Roll(4) == 0 ? nullptr : AnyObject();
        // A move below the object itself would close a loop in the tree.
        if (!o || (to && to->GetTransform().IsChildOf(o->GetTransform()))) return;
        o->GetTransform().SetParent(to ? &to->GetTransform() : nullptr);
    }

public:
    // Called by a new behaviour before it can hear anything.
    void Register(Tracked& b) {
        b.key = nextKey++;
        heard[b.key].name = fmt::format("behaviour {}", b.key);
        behaviours.emplace_back(&b);
    }

private:
    std::mt19937 random;
    std::vector<Ref<GameObject>> objects;
    // Refs, since behaviours are freed during the run: a freed one reads none, and Check() tells
    // by that which keys are gone.
    std::vector<Ref<Tracked>> behaviours;
    int depth = 0;
    int nextKey = 1;
};

Tracked::Tracked(RandomOperations* owner) : owner(owner) { owner->Register(*this); }
void Tracked::Awake() { owner->Hear(*this, "Awake"); }
void Tracked::OnEnable() { owner->Hear(*this, "OnEnable"); }
void Tracked::Start() { owner->Hear(*this, "Start"); }
void Tracked::Update() { owner->Hear(*this, "Update"); }
void Tracked::OnDisable() { owner->Hear(*this, "OnDisable"); }
void Tracked::OnDestroy() { owner->Hear(*this, "OnDestroy"); }

}  // namespace

class LifecycleInvariants : public EngineTest {};

TEST_F(LifecycleInvariants, HoldAfterRandomOperationsWithNestedChangesFromCallbacks) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        World::Reset();
        RandomOperations run(seed);
        // Stops at the first faulty step, as later faults may be mere consequences of it.
        for (int step = 0; step < 400 && run.faults.empty(); ++step) {
            run.Operate(false);
            run.Check(step);
        }
        // Carries out destructions still waiting for the end of a frame, so the last check also
        // covers those behaviours. The steps above end at 399, so 400 marks this check.
        World::Get().Frame(1.0f / 60);
        run.Check(400);
        // Compared with an empty list so that a failure prints the faults themselves.
        EXPECT_EQ(run.faults, std::vector<std::string>{});
        World::Reset();
    }
}
