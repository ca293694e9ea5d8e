/*
 * Checks when trigger volumes report that a body has entered or left, in which order, and to whom.
 * Tests move, switch off or destroy colliders between fixed steps and compare the exact list of
 * callbacks recorded after each step. Pairs are kept from one step to the next, so only a change
 * in overlap is reported, and a pair ended by disabling or destroying one side ends silently. The
 * last tests compare the count of pairs with trying every combination, and check the register of
 * colliders when one is freed while still in it.
 */
#include <functional>
#include <random>

#include "PhysicsFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using Events = std::vector<std::string>;

TEST_F(PhysicsTest, EnterAndExitReachBothObjects) {
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    auto* spy = Character("spy", {5, 0, 0});
    // Both sides listen, which shows that one overlap is reported twice, first to the trigger's
    // object and then to the body's.
    Listen(area);
    Listen(spy);
    Step();
    EXPECT_TRUE(TakeEvents().empty());

    spy->GetTransform().SetPosition({1, 0, 0});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area enter spy", "spy enter area"}));
    Step(3);
    EXPECT_TRUE(TakeEvents().empty()) << "an overlap that lasts reports nothing more";

    // The area's radius of 2 and the character's 0.5 reach 2.5, so at 2.6 the two have just
    // parted.
    spy->GetTransform().SetPosition({2.6f, 0, 0});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area exit spy", "spy exit area"}));
}

TEST_F(PhysicsTest, EveryBehaviourOfTheObjectHears) {
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    Sphere("crate", {1, 0, 0}, 0.5f);
    auto* first = Listen(area);
    // The second listener shares the object and is switched off, yet must record the same event,
    // which makes two equal entries.
    Listen(area)->SetEnabled(false);
    first->SetName("area");
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area enter crate", "area enter crate"}))
        << "a disabled behaviour hears too, so it can enable itself in answer";
}

TEST_F(PhysicsTest, EndingAPairReportsNoExitAndStartingOneReportsEnter) {
    struct Case {
        const char* name;
        bool onTrigger;  // act on the trigger's side, else the body's
        std::function<void(Collider&)> end;
        std::function<void(Collider&)> restart;  // none: the pair is gone for good
    };
    const Case cases[] = {
        {"disable the trigger", true, [](Collider& c) { c.SetEnabled(false); },
         [](Collider& c) { c.SetEnabled(true); }},
        {"disable the body", false, [](Collider& c) { c.SetEnabled(false); },
         [](Collider& c) { c.SetEnabled(true); }},
        {"deactivate the trigger's object", true, [](Collider& c) { c.GetGameObject().SetActive(false); },
         [](Collider& c) { c.GetGameObject().SetActive(true); }},
        {"deactivate the body's object", false, [](Collider& c) { c.GetGameObject().SetActive(false); },
         [](Collider& c) { c.GetGameObject().SetActive(true); }},
        {"destroy the body's object", false, [](Collider& c) { Object::Destroy(&c.GetGameObject()); }, nullptr},
        {"destroy the trigger collider", true, [](Collider& c) { Object::Destroy(&c); }, nullptr},
    };
    for (const auto& c : cases) {
        // Each case needs a world of its own, since the case before may have left its objects
        // disabled or destroyed.
        World::Reset();
        events.clear();
        auto* area = Sphere("area", {0, 0, 0}, 2, true);
        auto* spy = Character("spy", {1, 0, 0});
        Listen(area);
        Listen(spy);
        Step();
        ASSERT_EQ(TakeEvents(), (Events{"area enter spy", "spy enter area"})) << c.name;

        // The cast gives both branches the common type Collider, which the conditional needs
        // because the two colliders are of different classes.
        Collider& acted = c.onTrigger ? static_cast<Collider&>(*area) : *spy;
        c.end(acted);
        // Two steps rather than one, so that an exit reported late would show as well.
        Step(2);
        EXPECT_TRUE(TakeEvents().empty()) << c.name;
        // An empty function marks the cases that destroy something; the reference to the collider
        // must not be used after that.
        if (!c.restart) continue;
        c.restart(acted);
        // Switching back on does not call anyone by itself; the enter waits for the next step.
        EXPECT_TRUE(TakeEvents().empty()) << c.name << ": enters are reported in the fixed step";
        Step();
        EXPECT_EQ(TakeEvents(), (Events{"area enter spy", "spy enter area"})) << c.name;
    }
}

TEST_F(PhysicsTest, TeleportingInsideAVolumeEntersAgainAtTheNextStep) {
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    auto* spy = Character("spy", {1, 0, 0});
    Listen(area);
    Step();
    TakeEvents();
    // Both places are 1 from the centre, well inside the radius of 2, so a plain move would report
    // nothing. Switching the body off drops the pair without an exit, and switching it on lets the
    // next step find it as new.
    spy->SetEnabled(false);
    spy->GetTransform().SetPosition({-1, 0, 0});
    spy->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area enter spy"}));
}

TEST_F(PhysicsTest, OnlyTriggerAndBodyPairsReport) {
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    Listen(area);
    // The two triggers do overlap, with radii of 3 in sum at a distance of 2.5, so the silence
    // comes from both being triggers.
    Listen(Sphere("other area", {2.5f, 0, 0}, 1, true));
    // A body on the trigger's own object is part of the same thing.
    auto* own = area->GetGameObject().AddComponent<BoxCollider>();
    own->SetSize({1, 1, 1});
    Step();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PhysicsTest, ChangesOfOneStepComeExitsFirstThenInIdOrder) {
    // The colliders are created in the order a, b, x, y, and the expected lists follow that order,
    // not the order in which things are moved.
    auto* a = Sphere("a", {0, 0, 0}, 1, true);
    auto* b = Sphere("b", {10, 0, 0}, 1, true);
    auto* x = Sphere("x", {0.5f, 0, 0}, 0.2f);
    auto* y = Sphere("y", {100, 0, 0}, 0.2f);
    Listen(a);
    Listen(b);
    Step();
    ASSERT_EQ(TakeEvents(), (Events{"a enter x"}));

    y->GetTransform().SetPosition({10, 0, 0});
    x->GetTransform().SetPosition({10.5f, 0, 0});
    // The trigger moves along with x and is still 0.51 from it afterwards, so their pair lasts and
    // gives neither an exit nor a second enter.
    a->GetTransform().SetPosition({10, 0, 0.1f});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"a enter y", "b enter x", "b enter y"}))
        << "a still holds x; the new pairs come trigger by trigger, body by body";
    x->GetTransform().SetPosition({50, 0, 0});
    // This move keeps y within reach of both triggers, 0.6 from a and 0.5 from b against 1.2, so
    // only x leaves.
    y->GetTransform().SetPosition({10, 0, -0.5f});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"a exit x", "b exit x"}));
}

TEST_F(PhysicsTest, AnErrorInACallbackEndsThatCallbackOnly) {
    struct Thrower : Behaviour {
        void OnTriggerEnter(Collider&) override { throw InvalidOperationException("no entry"); }
    };
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    // Added before the listener on the same object, so that the error comes first and would cut
    // off the later callbacks if it were not caught for each one.
    area->GetGameObject().AddComponent<Thrower>();
    Listen(area);
    Listen(Sphere("crate", {1, 0, 0}, 0.5f));
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area enter crate", "crate enter area"}));
    // The log must tell both which callback failed and the message of the exception.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTriggerEnter"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no entry"));
}

TEST_F(PhysicsTest, ACallbackThatEndsThePairSilencesTheRestOfIt) {
    struct Disabler : Behaviour {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    // The order matters: this behaviour hears first and disables the crate, which ends the pair
    // before the listeners on either object have been called.
    area->GetGameObject().AddComponent<Disabler>();
    Listen(area);
    Listen(Sphere("crate", {1, 0, 0}, 0.5f));
    Step();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PhysicsTest, ACapsuleRadiusFollowsTheXScale) {
    struct Case {
        Vector3 scale;
        float distance;
        bool inside;
    };
    // A body of radius 0.5 against a capsule of radius 1.
    const Case cases[] = {
        {{1, 1, 1}, 1.4f, true}, {{1, 1, 1}, 1.6f, false}, {{2.5f, 1, 1}, 2.9f, true},
        {{2.5f, 1, 1}, 3.1f, false}, {{1, 5, 5}, 1.6f, false},
    };
    for (const auto& c : cases) {
        World::Reset();
        auto* area = Object("area", {0, 0, 0})->AddComponent<CapsuleCollider>();
        area->SetIsTrigger(true);
        area->SetRadius(1);
        area->GetTransform().SetLocalScale(c.scale);
        Listen(area);
        // The crate stands off along z, so a radius that followed the z scale would give other
        // answers in the scaled cases.
        Sphere("crate", {0, 0, c.distance}, 0.5f);
        Step();
        EXPECT_EQ(TakeEvents().size(), c.inside ? 1u : 0u) << "scale " << c.scale.ToString() << " at " << c.distance;
    }
}

TEST_F(PhysicsTest, OutlinesFollowTheirParentsMovesAndTheirShapesAfterEveryStep) {
    // A trigger of radius 1 under a rig, a body of radius 0.5 under a cart; each change moves one or reshapes
    // one, after the outlines were read in the step before.
    GameObject* rig = Object("rig", {10, 0, 0});
    auto* area = GameObject::Create("area", &rig->GetTransform())->AddComponent<SphereCollider>();
    area->SetRadius(1);
    area->SetIsTrigger(true);
    Listen(area);
    GameObject* cart = Object("cart", {0, 0, 0});
    auto* crate = GameObject::Create("crate", &cart->GetTransform())->AddComponent<SphereCollider>();
    crate->SetRadius(0.5f);
    Step();
    ASSERT_TRUE(TakeEvents().empty());

    // The changes build on one another. With the cart at 3, a radius of 3 reaches 3.5; moving the
    // centre to -2 makes the distance 5, and the half turn brings it to 1. Shrinking to a fifth
    // puts the centre at 0.4 with a radius of 0.6, out of reach again. The crate then keeps its
    // local position of zero under the rig and shrinks too, so 0.4 is within 0.7.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the rig comes to the cart", [&] { rig->GetTransform().SetPosition({0, 0, 0}); }},
        {"the cart goes 3 away", [&] { cart->GetTransform().SetPosition({3, 0, 0}); }},
        {"the trigger grows to radius 3", [&] { area->SetRadius(3); }},
        {"the trigger's centre goes 2 the other way", [&] { area->SetCenter({-2, 0, 0}); }},
        {"the rig turns round, bringing the centre to 2", [&] { rig->GetTransform().Rotate({0, 180, 0}); }},
        {"the rig shrinks to a fifth", [&] { rig->GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f}); }},
        {"the crate moves under the rig", [&] { crate->GetTransform().SetParent(&rig->GetTransform(), false); }},
    };
    // Enter and exit alternate, so each change must flip the overlap, and an outline kept from the
    // step before would show as a missing event.
    const Events expected[] = {{"area enter crate"}, {"area exit crate"}, {"area enter crate"}, {"area exit crate"},
                               {"area enter crate"}, {"area exit crate"}, {"area enter crate"}};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].second();
        Step();
        EXPECT_EQ(TakeEvents(), expected[i]) << changes[i].first;
    }
}

TEST_F(PhysicsTest, TheBroadPhaseFindsTheSamePairsAsTryingEveryOne) {
    // The fixed seed repeats the same layout on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-60, 60);
    std::uniform_real_distribution<float> size(0.2f, 6);
    std::vector<Collider*> triggers;
    std::vector<Collider*> bodies;
    for (int i = 0; i < 120; ++i) {
        Vector3 at(place(random), 0, place(random));
        // Every third object is a trigger, which gives 40 triggers, 40 turned boxes and 40
        // characters.
        if (i % 3 == 0) {
            triggers.push_back(Sphere("t", at, size(random), true));
        } else if (i % 3 == 1) {
            auto* box = Box("b", at, {size(random), 1, size(random)});
            box->GetTransform().SetEulerAngles({0, place(random), 0});
            bodies.push_back(box);
        } else {
            bodies.push_back(Character("c", at));
        }
    }
    // One body much larger than the rest lies under the whole field, so the search must also find
    // pairs for a shape that covers a wide area.
    bodies.push_back(Box("ground", {0, -0.5f, 0}, {200, 1, 200}));
    Step();
    std::size_t expected = 0;
    for (Collider* t : triggers) {
        // An overlap counts as 1, so this tries all 40 * 81 combinations and sums the pairs that
        // should exist.
        for (Collider* b : bodies) expected += Footprint::Overlap(t->WorldFootprint(), b->WorldFootprint());
    }
    EXPECT_EQ(PhysicsWorld::Get().PairCount(), expected);
    // Keeps the comparison from passing on an empty result: the ground alone gives 40 pairs.
    EXPECT_GE(expected, triggers.size()) << "every trigger overlaps the ground at least";
}

TEST_F(PhysicsTest, AColliderFreedWhileRegisteredLeavesTheWorldSafely) {
    // Switches its own object off and on again as it is switched off, so the collider before it is
    // registered once more while its object is being destroyed and is freed without leaving.
    struct Reviver : Behaviour {
        void OnDisable() override {
            GetGameObject().SetActive(false);
            GetGameObject().SetActive(true);
        }
    };
    auto* crate = Sphere("crate", {1, 0, 0}, 0.5f);
    auto* revived = Sphere("revived", {0, 0, 0}, 0.5f);
    revived->GetGameObject().AddComponent<Reviver>();
    auto* area = Sphere("area", {0, 0, 0}, 2, true);
    Listen(area);
    Step();
    ASSERT_EQ(TakeEvents(), (Events{"area enter crate", "area enter revived"}));
    // Taken while crate, revived and area are all registered, as the base for the count below.
    std::size_t registered = PhysicsWorld::Get().RegisteredCount();

    Object::Destroy(&revived->GetGameObject());
    Step();
    // Drops what the destruction may have reported, since this test is about the register and not
    // about those events.
    TakeEvents();
    // The freed collider's entry is the last one: removing an earlier collider moves it into the gap.
    crate->SetEnabled(false);
    // Leaving and entering again makes the area forget its pairs, so any body still registered in
    // its reach would be reported as entering at the next step.
    area->SetEnabled(false);
    area->SetEnabled(true);
    Step();
    EXPECT_TRUE(TakeEvents().empty());
    // Two fewer: the freed collider and the disabled crate are out, while the area left and came
    // back.
    EXPECT_EQ(PhysicsWorld::Get().RegisteredCount(), registered - 2);
    // The crate must be able to register again after its entry was removed, and be found as a new
    // pair.
    crate->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"area enter crate"}));
}
