#pragma once
// The colliders of the world and the trigger pass. Once per fixed step, after FixedUpdate, it finds which
// bodies overlap which triggers on the ground plane and reports the changes since the last step: exits first,
// then enters, each in the order of the trigger's and then the body's instance id. Both objects hear of it:
// every behaviour of the trigger's object (enabled or not, so one can enable itself in answer) with the body's
// collider, then every behaviour of the body's object with the trigger's collider.
//
// A collider that is disabled, deactivated or destroyed leaves its pairs without an exit; one that is enabled
// inside a trigger enters it at the next step. Pairs of two triggers, or of two colliders of the same object,
// report nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class PhysicsWorld final : public WorldModule {
public:
    PhysicsWorld();
    static PhysicsWorld& Get() { return World::Get().Module<PhysicsWorld>(); }

    Vector3 Gravity() const { return gravity; }
    void SetGravity(const Vector3& value) { gravity = value; }
    // The flat ground of the city: nothing walks or falls below it, whether or not a collider is there.
    float GroundHeight() const { return groundHeight; }
    void SetGroundHeight(float value) { groundHeight = value; }
    // The broad phase's cell edge in world units; a few times the size of a character suits it best.
    void SetCellSize(float value);

    // One trigger pass; the frame loop runs it in every fixed step.
    void Step();

    // Static bodies (the bodies that are not part of a character) whose outline reaches into the box on the
    // ground, with their outlines.
    void FindStaticBodies(Vector2 min, Vector2 max, std::vector<const Collider*>& colliders,
                          std::vector<Footprint>& outlines);
    // A body on an object that carries a character controller or a navigation agent, switched on or not, or
    // beneath such an object (see ICharacterMover): triggers see it, but it is no wall and never static, however
    // it moves.
    static bool IsCharacterBody(const Collider& collider);
    // A character controller or navigation agent came or went: the bodies are classed again before the next
    // use of the static ones.
    void CharactersChanged() {
        charactersDirty = true;
        staticDirty = true;
    }

    // Changes whenever a collider that shapes the navigation mesh comes, goes or changes its shape or role.
    std::uint64_t NavigationVersion() const { return navigationVersion; }
    // Called at each such change (the navigation mesh listens, to build itself once a change is complete).
    void SetNavigationListener(std::function<void()> listener) { navigationListener = std::move(listener); }

    std::size_t RegisteredCount() const { return entries.size(); }
    // Overlapping trigger-body pairs as of the last step.
    std::size_t PairCount() const { return pairs.size(); }

private:
    friend class Collider;

    struct Entry {
        Collider* collider;
        Ref<Collider> life;
        int id;
        std::uint32_t registration;
        bool character;  // a character's body, as last classed
    };
    struct Pair {
        int triggerId;
        int bodyId;
        // Valid while the pair is listed: colliders leave their pairs when they are unregistered or freed.
        Collider* trigger;
        Collider* body;
        std::uint32_t triggerRegistration;
        std::uint32_t bodyRegistration;
        bool operator<(const Pair& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : bodyId < o.bodyId;
        }
    };
    struct TriggerEvent {
        Ref<Collider> trigger;
        Ref<Collider> body;
        std::uint32_t triggerRegistration;
        std::uint32_t bodyRegistration;
        bool enter;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NavigationChanged() {
        ++navigationVersion;
        if (navigationListener) navigationListener();
    }
    void DropInvalidEntries();
    void RebuildStaticGrid(bool fromStepOutlines);
    bool StaticBodiesMoved() const;
    void Deliver(const TriggerEvent& e);
    bool StillRegistered(const Ref<Collider>& c, std::uint32_t registration) const;

    std::vector<Entry> entries;
    std::vector<Footprint> outlines;  // by entry, as of the last step
    std::vector<Pair> pairs;          // sorted, as of the last step
    SpatialGrid bodyGrid;
    SpatialGrid staticGrid;
    std::vector<Ref<Collider>> staticBodies;  // the static grid's items index this
    std::vector<Footprint> staticOutlines;
    bool staticDirty = true;
    // Whether a character came or went since the bodies were last classed (moving bodies alone do not class again).
    bool charactersDirty = false;
    std::vector<int> triggerEntries;
    std::uint32_t nextRegistration = 1;
    std::uint64_t navigationVersion = 1;
    std::function<void()> navigationListener;
    Vector3 gravity{0, -9.81f, 0};
    float groundHeight = 0;
};

}  // namespace engine
