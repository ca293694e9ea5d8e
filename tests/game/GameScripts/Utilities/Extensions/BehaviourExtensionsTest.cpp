/*
 * Tests helpers that clone objects around a point, search components among direct children and
 * scene roots, compare colours and draw a debug star. WakePosition records the transform during
 * Awake, which lets the clone test tell an object created in its place from one moved there
 * afterwards. The search test builds a small hierarchy whose extra renderers must not be counted.
 * The drawing test reads its result back from the shared DebugLines list.
 */
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Utilities/Extensions/AssetsExtensions.h"
#include "game/GameScripts/Utilities/Extensions/BehaviourExtensions.h"
#include "game/GameScripts/Utilities/Extensions/DrawExtensions.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Notes where its object stands when it wakes.
struct WakePosition : engine::Behaviour {
    Vector3 atAwake;
    engine::Quaternion rotationAtAwake;
    void Awake() override {
        atAwake = GetTransform().Position();
        rotationAtAwake = GetTransform().Rotation();
    }
};

}  // namespace

// Registered by name and base type, like the engine's own components, so that the type is known
// when objects carrying it are cloned.
ENGINE_REGISTER_TYPE(WakePosition, "WakePosition", "Behaviour")

class BehaviourExtensionsTest : public EngineTest {};

TEST_F(BehaviourExtensionsTest, ClonesStandEvenlyAroundThePointWithTheLastAt360) {
    auto* original = GameObject::Create("crate");
    original->GetTransform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    original->AddComponent<WakePosition>();
    auto clones = BehaviourExtensions::InstantiateAroundPoint(*original, {10, 3, 0}, 2, 4);
    // Four clones are 90 degrees apart, at 90, 180, 270 and 360. At 90 the offset is (2 cos 90, 2
    // sin 90) = (0, 2) in x and z, giving (10, 2); at 360 it is (2, 0), giving (12, 0). The height
    // is 0.5, not the 3 of the given point.
    const std::vector<Vector3> expected = {{10, 0.5f, 2}, {8, 0.5f, 0}, {10, 0.5f, -2}, {12, 0.5f, 0}};
    ASSERT_EQ(clones.size(), expected.size());
    for (std::size_t i = 0; i < clones.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(clones[i]->GetTransform().Position(), expected[i]), 0, 1e-4f) << i;
        // The original is turned by 45 degrees, but the clones do not take that over.
        EXPECT_EQ(clones[i]->GetTransform().Rotation(), engine::Quaternion::Identity);
        const auto* woke = clones[i]->GetComponent<WakePosition>();
        EXPECT_NEAR(Vector3::Distance(woke->atAwake, expected[i]), 0, 1e-4f) << i << ": woke where it stands";
        EXPECT_EQ(woke->rotationAtAwake, engine::Quaternion::Identity) << i;
    }
    // Steps such as 360 / 13 are not exact in floating point, so an angle summed up step by step
    // could pass 360 early and drop the last clone.
    for (int quantity : {13, 17, 22, 100}) {
        EXPECT_EQ(BehaviourExtensions::InstantiateAroundPoint(*original, {}, 1, quantity).size(),
                  static_cast<std::size_t>(quantity))
            << "no clone is lost to rounding";
    }
    EXPECT_TRUE(BehaviourExtensions::InstantiateAroundPoint(*original, {}, 1, 0).empty());
    EXPECT_TRUE(BehaviourExtensions::InstantiateAroundPoint(*original, {}, 1, -3).empty());
}

TEST_F(BehaviourExtensionsTest, ComponentsOfTopChildrenAndRootObjects) {
    auto* root = GameObject::Create("root");
    auto* owner = root->AddComponent<engine::Renderer>();
    for (int i = 0; i < 3; ++i) {
        auto* child = GameObject::Create("child", &root->GetTransform());
        if (i != 1) child->AddComponent<engine::Renderer>();
        GameObject::Create("grandchild", &child->GetTransform())->AddComponent<engine::Renderer>();
    }
    // Only the first and third child count. The owner's own renderer and the three on
    // grandchildren are left out.
    EXPECT_EQ(BehaviourExtensions::GetComponentsInTopChildren<engine::Renderer>(*owner).size(), 2u);

    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    GameObject::Create("third")->AddComponent<engine::Camera>();
    // For a scene the search covers the root objects themselves, so the renderer on the root is
    // found.
    EXPECT_EQ(AssetsExtensions::GetComponentInTopChildren<engine::Renderer>(scene), owner);
    EXPECT_NE(AssetsExtensions::GetComponentInTopChildren<engine::Camera>(scene), nullptr)
        << "a later root object's component";
    EXPECT_EQ(AssetsExtensions::GetComponentInTopChildren<engine::SpriteRenderer>(scene), nullptr);
}

TEST_F(BehaviourExtensionsTest, ColourComparisonsAndTheDebugStar) {
    engine::Color32 a(10, 20, 30, 40), b(12, 20, 30, 40);
    EXPECT_TRUE(DrawExtensions::IsColorsEqual(a, a));
    EXPECT_FALSE(DrawExtensions::IsColorsEqual(a, b));
    // The red channels differ by 2, and the comparison is strict: 2 < 3 passes, while 2 < 2 does
    // not.
    EXPECT_TRUE(DrawExtensions::IsColorsApproximatelyEqual(a, b, 3));
    EXPECT_FALSE(DrawExtensions::IsColorsApproximatelyEqual(a, b, 2));
    EXPECT_FALSE(DrawExtensions::IsColorsApproximatelyEqual(a, a, 0)) << "approx 0 is never equal";

    DrawExtensions::DrawPoint({0, 0, 0}, engine::Color::Red, 1, 2);
    const auto& lines = engine::DebugLines::Get().Lines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].start, Vector3::Up);
    EXPECT_EQ(lines[0].end, Vector3::Down);
    EXPECT_EQ(lines[11].start, Vector3::Forward);
    EXPECT_EQ(lines[11].end, Vector3::Right);
}
