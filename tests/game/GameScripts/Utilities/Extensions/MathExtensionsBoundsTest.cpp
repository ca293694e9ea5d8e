/*
 * Tests two helpers that depend on live transforms: clamping a world point to a box in a holder's
 * local space, and finding the nearest transform by world position.
 */
#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/GameScripts/Utilities/Extensions/ListExtensions.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

using engine::Vector3;

class SceneHelpersTest : public EngineTest {};

TEST_F(SceneHelpersTest, ClampToWorldBoundsWorksInLocalSpace) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::Transform& t = holder->GetTransform();
    t.SetPosition(Vector3(10, 0, 0));
    t.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::Bounds box(Vector3(0, 0, 0), Vector3(4, 2, 6));
    // World +x is local +z for a holder turned 90 degrees: the local box is 6 wide in x and 4 deep in z.
    Vector3 clamped = MathExtensions::ClampToWorldBounds(Vector3(30, 5, 0), box, t);
    // The point lies 20 along world x from the holder, so its local position is (0, 5, 20); y is
    // cut to 1 and z to 2. The result stays in local space.
    EXPECT_EQ(clamped, Vector3(0, 1, 2));
    EXPECT_EQ(MathExtensions::ClampToWorldBounds(Vector3(10, 0, 1), box, t), Vector3(-1, 0, 0));
}

TEST_F(SceneHelpersTest, ClosestComponentByWorldPosition) {
    std::vector<engine::Transform*> spots;
    for (Vector3 p : {Vector3(5, 0, 0), Vector3(0, 0, 2), Vector3(-2, 0, 0)}) {
        engine::GameObject* o = engine::GameObject::Create("spot");
        o->GetTransform().SetPosition(p);
        spots.push_back(&o->GetTransform());
    }
    // Squared distances are 25, 4 and 4, and the earlier of the tied pair wins until it is
    // skipped.
    EXPECT_EQ(ListExtensions::GetClosest(spots, Vector3::Zero), spots[1]);
    EXPECT_EQ(ListExtensions::GetClosest(spots, Vector3::Zero, [&](engine::Transform* s) { return s == spots[1]; }),
              spots[2]);
    EXPECT_EQ(ListExtensions::GetClosest(std::vector<engine::Transform*>{}, Vector3::Zero), nullptr);
}
