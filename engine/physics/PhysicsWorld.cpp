/*
 * Keeps the list of registered colliders and serves two users from it: the trigger pass in Step
 * and the queries for static bodies. Each collider stores its slot in the list, so whatever moves
 * an entry must update that index as well. Step refreshes the outlines, pairs triggers with bodies
 * through a grid, compares the sorted pairs with those of the last step and only then calls the
 * behaviours. The static grid is separate and is refilled only when flagged dirty or when Step
 * sees a static body moved.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "engine/physics/ICharacterMover.h"

namespace engine {
namespace {

// Exact comparison is enough, since a collider that has not changed hands back its cached
// footprint. axisZ is left out because Box derives it from axisX.
bool SameOutline(const Footprint& a, const Footprint& b) {
    return a.kind == b.kind && a.center.x == b.center.x && a.center.y == b.center.y && a.radius == b.radius &&
           a.axisX.x == b.axisX.x && a.axisX.y == b.axisX.y && a.halfExtents.x == b.halfExtents.x &&
           a.halfExtents.y == b.halfExtents.y && a.bottom == b.bottom && a.top == b.top;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    World::Get().AddHook(FramePhase::Physics, [this] { Step(); });
}

void PhysicsWorld::SetCellSize(float value) {
    bodyGrid.SetCellSize(value);
    staticGrid.SetCellSize(value);
    // Step refills the body grid each time, but the static grid keeps its contents until it is
    // flagged.
    staticDirty = true;
}

bool PhysicsWorld::IsCharacterBody(const Collider& collider) {
    return collider.IsBody() && collider.GetGameObject().GetComponentInParent<ICharacterMover>(true) != nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.physicsIndex >= 0) return;
    collider.physicsIndex = static_cast<int>(entries.size());
    bool character = IsCharacterBody(collider);
    // Each registration gets a new number, so an event made for an earlier stay of the same
    // collider no longer matches once it has left and come back.
    entries.push_back(
        Entry{&collider, Ref<Collider>(&collider), collider.GetInstanceID(), nextRegistration++, character});
    if (collider.IsBody() && !character) staticDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    int index = collider.physicsIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size() || entries[index].collider != &collider) return;
    int id = entries[index].id;
    // Read before the entry is overwritten, and while the collider still has its old kind:
    // SetIsTrigger removes it before it flips the flag.
    bool wasStatic = collider.IsBody() && !entries[index].character;
    // The last entry fills the gap: removing slot 1 of 4 moves entry 3 there and sets its index to
    // 1. If the removed entry is itself the last, it gets its own index again, so the reset to -1
    // must come afterwards.
    entries[index] = entries.back();
    // The moved entry may be of a collider freed without leaving, which the next step drops.
    if (entries[index].life) entries[index].collider->physicsIndex = index;
    entries.pop_back();
    collider.physicsIndex = -1;
    std::erase_if(pairs, [id](const Pair& p) { return p.triggerId == id || p.bodyId == id; });
    if (wasStatic) staticDirty = true;
}

void PhysicsWorld::DropInvalidEntries() {
    // Objects are normally disabled before they are freed; this covers the ones freed without callbacks.
    for (std::size_t i = 0; i < entries.size();) {
        if (entries[i].life) {
            ++i;
            continue;
        }
        int id = entries[i].id;
        // i stays where it is, so the entry moved into this slot is checked next.
        entries[i] = entries.back();
        if (entries[i].life) entries[i].collider->physicsIndex = static_cast<int>(i);
        entries.pop_back();
        std::erase_if(pairs, [id](const Pair& p) { return p.triggerId == id || p.bodyId == id; });
        // A freed collider can no longer be asked whether it was static, so the grid is rebuilt in
        // either case.
        staticDirty = true;
    }
}

void PhysicsWorld::RebuildStaticGrid(bool fromStepOutlines) {
    // The step's outlines are matched to entries by position. Step has already dropped the dead
    // entries, and outside Step the two lists may differ, so the footprints are then asked of the
    // colliders.
    if (!fromStepOutlines) DropInvalidEntries();
    staticGrid.Clear();
    staticBodies.clear();
    staticOutlines.clear();
    const bool classAgain = charactersDirty;
    charactersDirty = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Collider& c = *entries[i].collider;
        // Characters come and go around their colliders: once one did, every body is classed again.
        if (classAgain) entries[i].character = IsCharacterBody(c);
        if (!c.IsBody() || entries[i].character) continue;
        Footprint f = fromStepOutlines ? outlines[i] : c.WorldFootprint();
        int item = static_cast<int>(staticBodies.size());
        staticBodies.push_back(entries[i].life);
        staticOutlines.push_back(f);
        staticGrid.Insert(item, f.Min(), f.Max());
    }
    staticGrid.Build();
    staticDirty = false;
}

bool PhysicsWorld::StaticBodiesMoved() const {
    for (std::size_t k = 0; k < staticBodies.size(); ++k) {
        const Collider* c = staticBodies[k].Get();
        if (!c || c->physicsIndex < 0) return true;
        // Step has just refreshed the outlines, so the collider's current index finds its new one.
        if (!SameOutline(outlines[c->physicsIndex], staticOutlines[k])) return true;
    }
    return false;
}

void PhysicsWorld::FindStaticBodies(Vector2 min, Vector2 max, std::vector<const Collider*>& colliders,
                                    std::vector<Footprint>& found) {
    colliders.clear();
    found.clear();
    if (staticDirty) RebuildStaticGrid(false);
    staticGrid.Query(min, max, [&](int item) {
        const Collider* c = staticBodies[item].Get();
        if (!c) return;
        const Footprint& f = staticOutlines[item];
        Vector2 fMin = f.Min(), fMax = f.Max();
        // Boxes that only touch the queried one are kept.
        if (fMax.x < min.x || fMin.x > max.x || fMax.y < min.y || fMin.y > max.y) return;
        colliders.push_back(c);
        found.push_back(f);
    });
}

void PhysicsWorld::Step() {
    DropInvalidEntries();
    outlines.resize(entries.size());
    bodyGrid.Clear();
    triggerEntries.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Collider& c = *entries[i].collider;
        outlines[i] = c.WorldFootprint();
        if (c.IsBody()) {
            bodyGrid.Insert(static_cast<int>(i), outlines[i].Min(), outlines[i].Max());
        } else {
            triggerEntries.push_back(static_cast<int>(i));
        }
    }
    bodyGrid.Build();
    // Static bodies seldom move, but when they do their grid follows them at the next step.
    if (staticDirty || StaticBodiesMoved()) RebuildStaticGrid(true);

    std::vector<Pair> current;
    for (int t : triggerEntries) {
        const Footprint& tf = outlines[t];
        const GameObject* triggerObject = &entries[t].collider->GetGameObject();
        bodyGrid.Query(tf.Min(), tf.Max(), [&](int b) {
            if (&entries[b].collider->GetGameObject() == triggerObject) return;
            if (!Footprint::Overlap(tf, outlines[b])) return;
            current.push_back(Pair{entries[t].id, entries[b].id, entries[t].collider, entries[b].collider,
                                   entries[t].registration, entries[b].registration});
        });
    }
    std::sort(current.begin(), current.end());

    std::vector<TriggerEvent> exits;
    std::vector<TriggerEvent> enters;
    auto event = [](const Pair& p, bool enter) {
        return TriggerEvent{Ref<Collider>(p.trigger), Ref<Collider>(p.body), p.triggerRegistration, p.bodyRegistration,
                     enter};
    };
    // Both lists are sorted, so one walk finds the differences. From {(3,7), (5,2)} to {(3,7),
    // (4,1)}, the shared pair is skipped, (4,1) enters and (5,2) exits.
    std::size_t i = 0, j = 0;
    while (i < pairs.size() || j < current.size()) {
        if (j == current.size() || (i < pairs.size() && pairs[i] < current[j])) {
            exits.push_back(event(pairs[i++], false));
        } else if (i == pairs.size() || current[j] < pairs[i]) {
            enters.push_back(event(current[j++], true));
        } else {
            ++i;
            ++j;
        }
    }
    // Stored before any callback runs: a callback that disables a collider makes Remove erase its
    // pairs from this list, and a later assignment would bring them back.
    pairs = std::move(current);

    for (const TriggerEvent& e : exits) Deliver(e);
    for (const TriggerEvent& e : enters) Deliver(e);
}

bool PhysicsWorld::StillRegistered(const Ref<Collider>& c, std::uint32_t registration) const {
    Collider* collider = c.Get();
    if (!collider || collider->physicsIndex < 0) return false;
    return entries[collider->physicsIndex].registration == registration;
}

void PhysicsWorld::Deliver(const TriggerEvent& e) {
    auto pairAlive = [&] {
        return StillRegistered(e.trigger, e.triggerRegistration) && StillRegistered(e.body, e.bodyRegistration);
    };
    auto tell = [&](const Ref<Collider>& listener, const Ref<Collider>& other) {
        // Copied into refs first, since a callback may add or destroy behaviours of the object
        // while the loop runs.
        std::vector<Ref<Behaviour>> behaviours;
        for (Behaviour* b : listener->GetGameObject().GetComponents<Behaviour>()) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& ref : behaviours) {
            // A callback may have ended the pair (disabled or destroyed either side): the rest hear nothing.
            if (!pairAlive()) return;
            Behaviour* b = ref.Get();
            if (!b || b->IsDestroying()) continue;
            Collider& with = *other.Get();
            std::string where = std::string(e.enter ? "OnTriggerEnter" : "OnTriggerExit") + " of " +
                                Demangle(typeid(*b).name()) + " on '" + b->Name() + "'";
            CallGuarded(where, [&] {
                if (e.enter) {
                    b->OnTriggerEnter(with);
                } else {
                    b->OnTriggerExit(with);
                }
            });
        }
    };
    // A callback of an earlier event in the same step may already have ended this pair.
    if (!pairAlive()) return;
    tell(e.trigger, e.body);
    tell(e.body, e.trigger);
}

}  // namespace engine
