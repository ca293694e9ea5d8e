/*
 * Checks arithmetic helpers for vectors, direction snapping and bit or layer masks on plain
 * values, without an engine fixture. The rows and single checks concentrate on edges: rounding
 * ties, the zero vector, the sign bit and layer numbers above 31.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/GameScripts/Utilities/Extensions/BitMaskExtensions.h"
#include "game/GameScripts/Utilities/Extensions/LayerExtensions.h"
#include "game/GameScripts/Utilities/Extensions/VectorExtensions.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float e = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, e);
    EXPECT_NEAR(actual.y, expected.y, e);
    EXPECT_NEAR(actual.z, expected.z, e);
}

}  // namespace

TEST(VectorExtensions, ComponentsAndPlanes) {
    const Vector3 v{1, 2, 3};
    ExpectNear(VectorExtensions::SetY(v, 9), {1, 9, 3});
    ExpectNear(VectorExtensions::AddZ(v, 1), {1, 2, 4});
    EXPECT_EQ(VectorExtensions::AddX(Vector2{1, 2}, 1), (Vector2{2, 2}));
    EXPECT_EQ(VectorExtensions::ToVector2XZ(v), (Vector2{1, 3}));
    EXPECT_EQ(VectorExtensions::ToVector2YZ(v), (Vector2{2, 3}));
    // The second component goes to z and y becomes 0, the reverse of ToVector2XZ.
    ExpectNear(VectorExtensions::ToVector3XZ({4, 5}), {4, 0, 5});
    ExpectNear(VectorExtensions::To0YZ(v), {0, 2, 3});
    ExpectNear(VectorExtensions::Divide(v, {2, 4, 6}), {0.5f, 0.5f, 0.5f});
    // Invert takes the reciprocal of each component and does not change signs: 0.5 becomes 2.
    ExpectNear(VectorExtensions::Invert({2, 4, 0.5f}), {0.5f, 0.25f, 2});
    EXPECT_GT(VectorExtensions::FindInWhichSideVectorIs(Vector3::Forward, Vector3::Right), 0);
    EXPECT_LT(VectorExtensions::FindInWhichSideVectorIs(Vector3::Forward, Vector3::Left), 0);
}

TEST(VectorExtensions, SnapDirectionOnXZ) {
    struct Case {
        Vector3 v;
        float snap;
        Vector3 expected;
    };
    const float root2 = std::sqrt(2.0f);
    // Snapping turns the vector but keeps its length, so (1, 0, 1) becomes (0, 0, root2). In the
    // 45 degree row the angle from forward is about 78.7; 78.7 / 45 = 1.75 rounds to 2, which
    // gives 90 degrees to the left.
    const std::vector<Case> cases = {
        {{1, 0, 1}, 90, {0, 0, root2}},       // 45 / 90 = 0.5 rounds to the even 0
        {{0.1f, 0, 1}, 90, {0, 0, std::sqrt(1.01f)}},
        {{1, 0, -1}, 90, {0, 0, -root2}},     // 135 is past 180 - 45: back
        {{1, 0, 0.1f}, 90, {std::sqrt(1.01f), 0, 0}},
        {{-1, 0, 0.2f}, 45, {-std::sqrt(1.04f), 0, 0}},
        {{0, 0, 0}, 90, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.ToString());
        ExpectNear(VectorExtensions::SnapDirectionOnXZ(c.v, c.snap), c.expected, 1e-4f);
    }
}

TEST(BitAndLayerMasks, BitsAreCountedWithoutOverflow) {
    struct Case {
        std::int32_t mask;
        bool moreThanOne;
    };
    // INT32_MIN has only its sign bit set and must count as one bit; subtracting 1 from it in
    // signed arithmetic would overflow.
    for (Case c : std::vector<Case>{{0, false}, {8, false}, {6, true}, {INT32_MIN, false}, {-1, true}}) {
        EXPECT_EQ(BitMaskExtensions::IsMoreThatOneBitSet(c.mask), c.moreThanOne) << c.mask;
    }
    // The mask 0b1010 holds bits 1 and 3. The test is whether the layer's bit is set, not whether
    // the mask equals it, and 35 wraps to 35 - 32 = 3.
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(0b1010, 3));
    EXPECT_FALSE(LayerExtensions::LayerMaskEqualsLayer(0b1010, 2));
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(0b1010, 35)) << "layer numbers wrap at 32";
    EXPECT_TRUE(LayerExtensions::LayerMaskEqualsLayer(INT32_MIN, 31));
}
