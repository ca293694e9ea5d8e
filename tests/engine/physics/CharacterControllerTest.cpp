/*
 * Drives a walking character through a small world built anew for each test and checks where it
 * ends, how fast it says it moves and whether it stands on something. Most tests place boxes, run
 * one frame so that time is flowing, then walk at a steady speed for 60 frames, which is one
 * second, so the speed is also the distance an unhindered walker covers. Direct calls to Move take
 * a distance instead and need no frame. Table tests reset the world between cases, because a box
 * left behind would block the next walker.
 */
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

class ControllerTest : public PhysicsTest {
protected:
    // A controller of radius 0.5 and height 2 standing on the ground at the point.
    CharacterController* Walker(Vector3 at) {
        // The fixture lifts the controller's centre 1 above its object, so with a height of 2 the
        // transform's position is the walker's feet.
        auto* c = Character("walker", at);
        return c;
    }
    // Runs frames in which the walker moves at a horizontal speed.
    void Walk(CharacterController* c, Vector3 speed, int frames) {
        // The move comes before the frame on each turn, so every SimpleMove uses the time of the
        // frame already begun.
        for (int i = 0; i < frames; ++i) {
            c->SimpleMove(speed);
            World::Get().Frame(1.0f / 60.0f);
        }
    }
    // Runs ahead of the first Walk so that its first SimpleMove already has a frame of 1/60 second
    // to scale the speed by.
    void BeginFrame() { World::Get().Frame(1.0f / 60.0f); }
};

}  // namespace

TEST_F(ControllerTest, SlidesAlongAWall) {
    Box("wall", {2, 1.5f, 0}, {0.2f, 3, 40});
    auto* c = Walker({0, 0, 0});
    BeginFrame();
    Walk(c, {3, 0, 3}, 60);
    Vector3 p = c->GetTransform().Position();
    // The wall's near face is at 2 - 0.1 = 1.9, and the radius keeps the centre 0.5 before it, at
    // 1.4.
    EXPECT_NEAR(p.x, 2 - 0.1f - 0.5f, 1e-3f) << "pressed against the wall";
    EXPECT_GT(p.z, 2.9f) << "the move along the wall goes on";
    // Velocity reports the movement achieved, not the speed asked for: the blocked x reads 0
    // although 3 was requested, while z keeps its full 3.
    EXPECT_NEAR(c->Velocity().x, 0, 1e-3f);
    EXPECT_NEAR(c->Velocity().z, 3, 1e-3f);
    EXPECT_TRUE(c->IsGrounded());
}

TEST_F(ControllerTest, NeverPassesThroughAWallHoweverFastOrThin) {
    struct Case {
        float thickness;
        float move;
    };
    // A single move of 50 lands far beyond a wall 0.01 thick, so testing only the end position for
    // overlap would miss it. The small moves add up to more than the way to the wall as well: 20
    // times 0.3 is 6.
    const Case cases[] = {{0.01f, 0.3f}, {0.01f, 50}, {1, 0.7f}, {0.2f, 7}};
    for (const auto& k : cases) {
        World::Reset();
        Box("wall", {3, 1, 0}, {k.thickness, 2, 10});
        auto* c = Walker({0, 0, 0});
        for (int i = 0; i < 20; ++i) c->Move({k.move, 0, 0});
        // For a thickness of 0.2 the limit is 3 - 0.1 - 0.5 = 2.4, with a small allowance for
        // rounding.
        EXPECT_LE(c->GetTransform().Position().x, 3 - k.thickness / 2 - 0.5f + 1e-4f)
            << "thickness " << k.thickness << ", moves of " << k.move;
        // Move returns bit flags for the sides touched, so a further push against the wall must
        // still report Sides.
        EXPECT_TRUE(c->Move({0.1f, 0, 0}) & CharacterController::Sides);
    }
}

TEST_F(ControllerTest, AClosedGateStopsItAndAnOpenOnePassesIt) {
    auto* gate = Box("gate", {3, 1, 0}, {0.5f, 2, 4});
    // The navigation role does not exempt a body from blocking the controller; what opens the gate
    // is switching its collider off.
    gate->SetNavigation(Collider::NavigationRole::Gate);
    auto* c = Walker({0, 0, 0});
    BeginFrame();
    Walk(c, {4, 0, 0}, 60);
    EXPECT_NEAR(c->GetTransform().Position().x, 3 - 0.25f - 0.5f, 1e-3f);

    gate->SetEnabled(false);
    // The walker goes on from 2.25, where the gate held it, so another 4 units bring it to about
    // 6.25.
    Walk(c, {4, 0, 0}, 60);
    EXPECT_GT(c->GetTransform().Position().x, 5);
}

TEST_F(ControllerTest, GravityBringsItDownOntoWhatIsBelow) {
    struct Case {
        const char* name;
        bool floorBox;  // a box with its top at 0.5 under the walker
        float expectedFeet;
    };
    // Without a box the walker lands at height 0, on ground for which the test creates no
    // collider.
    const Case cases[] = {{"the city's ground", false, 0}, {"a platform", true, 0.5f}};
    for (const auto& k : cases) {
        World::Reset();
        if (k.floorBox) Box("platform", {0, 0, 0}, {4, 1, 4});
        auto* c = Walker({0, 6, 0});
        BeginFrame();
        // SimpleMove applies gravity even when the speed asked for is zero; after 5 frames the
        // walker is still falling from 6.
        Walk(c, Vector3::Zero, 5);
        EXPECT_FALSE(c->IsGrounded()) << k.name;
        EXPECT_LT(c->Velocity().y, 0) << k.name;
        Walk(c, Vector3::Zero, 120);
        EXPECT_TRUE(c->IsGrounded()) << k.name;
        EXPECT_NEAR(c->GetTransform().Position().y, k.expectedFeet, 1e-4f) << k.name;
        // Landing must clear the fall speed, or it would go on growing while the walker stands.
        EXPECT_NEAR(c->Velocity().y, 0, 1e-4f) << k.name;
    }
}

TEST_F(ControllerTest, StartingInsideABodyItLeavesByTheShorterWay) {
    struct Case {
        const char* name;
        Vector3 boxCenter, boxSize;
        Vector3 start;  // the walker's feet
        Vector3 expected;
    };
    // The walker is pushed out along the shortest way. On the platform, rising 0.5 beats going 8.5
    // sideways to its edge. In the building, the side face at 2 plus the radius gives 2.5, a push
    // of 1, against 10 to the roof.
    const Case cases[] = {
        {"sunk into the ground's box", {0, -0.5f, 0}, {200, 1, 200}, {10, -0.4f, 3}, {10, 0, 3}},
        {"within a low, wide platform", {0, 0.25f, 0}, {20, 0.5f, 20}, {2, 0, 1}, {2, 0.5f, 1}},
        {"just inside a building's wall", {0, 5, 0}, {4, 10, 4}, {1.5f, 0, 0}, {2.5f, 0, 0}},
    };
    for (const auto& k : cases) {
        World::Reset();
        Box("box", k.boxCenter, k.boxSize);
        auto* c = Walker(k.start);
        BeginFrame();
        Walk(c, Vector3::Zero, 10);
        Vector3 p = c->GetTransform().Position();
        EXPECT_NEAR(p.x, k.expected.x, 1e-3f) << k.name;
        EXPECT_NEAR(p.y, k.expected.y, 1e-3f) << k.name;
        EXPECT_NEAR(p.z, k.expected.z, 1e-3f) << k.name;
        EXPECT_TRUE(c->IsGrounded()) << k.name;
    }
}

TEST_F(ControllerTest, StepsOntoLowLedgesOnly) {
    // The kerb's top is at 0.2 and the low wall's at 1. Both begin at x 1.5, so only their height
    // decides whether the walker climbs or stops.
    Box("kerb", {2, 0.1f, 0}, {1, 0.2f, 10});
    Box("low wall", {2, 0.5f, 3}, {1, 1, 1});
    auto* c = Walker({0, 0, 0});
    auto* blocked = Walker({0, 0, 3});
    BeginFrame();
    Walk(c, {2, 0, 0}, 60);
    Walk(blocked, {2, 0, 0}, 60);
    EXPECT_NEAR(c->GetTransform().Position().y, 0.2f, 1e-4f);
    // Two units of walking end at x 2, still above the kerb that reaches to 2.5, so the height
    // check sees the walker on top of it.
    EXPECT_GT(c->GetTransform().Position().x, 1.9f);
    EXPECT_NEAR(blocked->GetTransform().Position().x, 1.5f - 0.5f, 1e-3f);
}

TEST_F(ControllerTest, CharactersAndItsOwnCollidersDoNotBlockIt) {
    auto* c = Walker({0, 0, 0});
    auto* own = c->GetGameObject().AddComponent<CapsuleCollider>();
    own->SetCenter({0, 1, 0});
    GameObject* child = GameObject::Create("shield", &c->GetTransform());
    // The child's box surrounds the walker completely; were it treated as an obstacle, the walker
    // would be pushed out or held from the start.
    child->AddComponent<BoxCollider>()->SetSize({3, 3, 3});
    Walker({1, 0, 0});
    BeginFrame();
    Walk(c, {3, 0, 0}, 60);
    // The full 3 units show that the walker was neither stopped nor slowed, even by the second
    // character standing in its way at x 1.
    EXPECT_NEAR(c->GetTransform().Position().x, 3, 1e-3f);
}

TEST_F(ControllerTest, TheBodiesOfOtherCharactersDoNotBlockItButTriggersStillSeeThem) {
    struct Case {
        const char* name;
        // Makes a person of the object and gives it the body the detection areas see.
        std::function<Collider*(GameObject&)> make;
        std::vector<std::string> heard;  // by an area the person walks into
    };
    auto body = [](GameObject& on) {
        auto* capsule = on.AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        return capsule;
    };
    const Case cases[] = {
        {"walking by navigation, its controller switched off",
         [&](GameObject& person) {
             // With the controller off, the capsule is the one body the area can hear, hence a
             // single event; the agent alone must mark the object as a character.
             person.AddComponent<CharacterController>()->SetEnabled(false);
             person.AddComponent<NavMeshAgent>();
             return body(person);
         },
         {"area enter person"}},
        {"a body that came before the agent that walks it",
         [&](GameObject& person) {
             Collider* c = body(person);
             Step();  // classed as a wall first
             // Adding the agent must change the class the capsule got in the step before, even
             // though the agent itself is switched off.
             person.AddComponent<NavMeshAgent>()->SetEnabled(false);
             return c;
         },
         {"area enter person"}},
        {"a body on a child of a character",
         [&](GameObject& person) {
             // An enabled controller is a body too, so the area hears both it and the child's
             // capsule, in that order.
             person.AddComponent<CharacterController>()->SetCenter({0, 1, 0});
             return body(*GameObject::Create("body", &person.GetTransform()));
         },
         {"area enter person", "area enter body"}},
    };
    for (const auto& k : cases) {
        World::Reset();
        // The list belongs to the fixture, so resetting the world does not empty it.
        events.clear();
        auto* c = Walker({0, 0, 0});
        GameObject* person = Object("person", {1.5f, 0, 0});
        k.make(*person);
        auto* area = Sphere("area", {1.5f, 0, 4}, 1, true);
        Listen(area);
        BeginFrame();
        Walk(c, {3, 0, 0}, 60);
        EXPECT_NEAR(c->GetTransform().Position().x, 3, 1e-3f) << k.name;

        TakeEvents();
        // The area lies 4 units off the walker's path, so what is heard from here on comes from
        // the person being placed inside it.
        person->GetTransform().SetPosition({1.5f, 0, 4});
        Step();
        EXPECT_EQ(TakeEvents(), k.heard) << k.name;
    }
}

TEST_F(ControllerTest, AFrameOfNoTimeMovesNothing) {
    auto* c = Walker({0, 0, 0});
    BeginFrame();
    Time::SetTimeScale(0);
    // This frame makes the zero time scale take effect, so the first SimpleMove below already sees
    // a frame of no time.
    BeginFrame();
    for (int i = 0; i < 3; ++i) {
        c->SimpleMove({5, 0, 5});
        BeginFrame();
    }
    Vector3 p = c->GetTransform().Position();
    EXPECT_EQ(p, Vector3::Zero);
    EXPECT_EQ(c->Velocity(), Vector3::Zero);
    // Move takes a distance, so it can still be called here, but there is no frame time to divide
    // by for a velocity, which must not become NaN.
    c->Move({1, 0, 0});
    EXPECT_FALSE(std::isnan(c->Velocity().x)) << "a direct move in a frame of no time has no speed";
}

TEST_F(ControllerTest, BadMovesAreRefusedWithAMessage) {
    auto* c = Walker({0, 0, 0});
    c->Move({std::nanf(""), 0, 0});
    // A finite distance can be refused too when it is far too large; each refusal logs one error
    // and leaves the position as it was.
    c->Move({1e9f, 0, 0});
    EXPECT_EQ(c->GetTransform().Position(), Vector3::Zero);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // Moving a disabled controller is answered with a warning that names the object, not with an
    // error, and moves nothing.
    c->SetEnabled(false);
    c->Move({1, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "walker"));
    EXPECT_EQ(c->GetTransform().Position(), Vector3::Zero);
}
