/*
 * Gives physics tests short ways to build named objects with a collider, advance the world and
 * read back which trigger callbacks came. Listeners attached to objects all write into one list
 * held by the fixture, so a test sees the order of callbacks across objects. The usual course is
 * to build, listen, step and then take the events, which empties the list for the next step.
 */
#pragma once
// Objects with colliders on the flat ground, and fixed steps one at a time.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

// Records the trigger callbacks an object hears, as "enter other" / "exit other" with the other object's name.
struct TriggerLog : engine::Behaviour {
    explicit TriggerLog(std::vector<std::string>* sink) : sink(sink) {}
    void OnTriggerEnter(engine::Collider& other) override { Record("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("exit", other); }
    void Record(const char* what, engine::Collider& other) {
        // The hearer's own name comes first, so the two sides of one pair give different entries.
        sink->push_back(Name() + " " + what + " " + other.Name());
    }
    // Not owned; it points at the fixture's list, which must outlive every listener that may still
    // be called.
    std::vector<std::string>* sink;
};

class PhysicsTest : public EngineTest {
protected:
    // One frame of exactly one fixed step.
    void Step(int count = 1) {
        // Trigger changes are reported in the fixed step, so a frame of just this length gives
        // each pass one round of reports.
        for (int i = 0; i < count; ++i) engine::World::Get().Frame(engine::Time::FixedDeltaTime());
    }

    engine::GameObject* Object(const std::string& name, engine::Vector3 position) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o;
    }
    engine::SphereCollider* Sphere(const std::string& name, engine::Vector3 position, float radius,
                                   bool trigger = false) {
        auto* c = Object(name, position)->AddComponent<engine::SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        auto* c = Object(name, position)->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        return c;
    }
    engine::CharacterController* Character(const std::string& name, engine::Vector3 position) {
        auto* c = Object(name, position)->AddComponent<engine::CharacterController>();
        // Lifts the centre so that the position given is where the feet stand.
        c->SetCenter({0, 1, 0});
        return c;
    }
    // Each call adds another listener, so an object listened to twice records every event twice.
    TriggerLog* Listen(engine::Component* on) { return on->GetGameObject().AddComponent<TriggerLog>(&events); }
    std::vector<std::string> TakeEvents() {
        // Swapping with an empty list hands over the events and clears them in one go, so a later
        // check sees only newer ones.
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    std::vector<std::string> events;
};
