/*
 * Runs the tweens made for transforms and materials and checks what they write to their targets,
 * along with the PunchCurve, ShakeCurve and TweenPath classes by themselves. Transform tests
 * create objects, start a tween, advance frames through the fixture and read the transform back,
 * often at half time as well as at the end, since the middle shows which way was taken. Motions
 * that should return to their start record their largest displacement in OnUpdate, because the
 * final pose alone cannot show that anything moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/time/Random.h"
#include "engine/tween/PunchCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A power of two, so quarter and half seconds are whole frames without rounding error.
constexpr float Step = 0.125f;

class TargetTweenTest : public EngineTest {
protected:
    Transform& MakeTransform() { return GameObject::Create("Thing")->GetTransform(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }
};

}  // namespace

TEST_F(TargetTweenTest, PositionsWorldAndLocalAndOneAxisOfScale) {
    Transform& parent = MakeTransform();
    // The offset parent tells the two spaces apart: world x of 12 is local x of 2 for one child,
    // and local y of 3 is world (10, 3, 0) for the other.
    parent.SetPosition({10, 0, 0});
    Transform& child = GameObject::Create("Child", &parent)->GetTransform();
    Tweens::DoMove(child, {12, 0, 0}, 0.5f);
    Transform& other = GameObject::Create("Other", &parent)->GetTransform();
    Tweens::DoLocalMove(other, {0, 3, 0}, 0.5f);
    Transform& scaled = MakeTransform();
    scaled.SetLocalScale({2, 2, 2});
    // Starting from 2 on every axis shows that x and z are kept while y goes to 5.
    Tweens::DoScaleY(scaled, 5, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(child.Position(), Vector3(12, 0, 0));
    EXPECT_EQ(child.LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(other.Position(), Vector3(10, 3, 0));
    EXPECT_EQ(scaled.LocalScale(), Vector3(2, 5, 2));
}

TEST_F(TargetTweenTest, EulerRotationsTurnTheShortWayOrAsGiven) {
    struct Case {
        const char* name;
        Vector3 to;
        RotateMode mode;
        float atHalf;  // degrees about z, in (-180, 180]
    };
    // Fast treats 270 as -90, so halfway is -45, while the beyond-360 mode really turns 135.
    // Halfway through -360 is -180, the same orientation as 180; the short way would not turn at
    // all.
    const Case cases[] = {
        {"fast", {0, 0, 270}, RotateMode::Fast, -45},
        {"as given", {0, 0, 270}, RotateMode::FastBeyond360, 135},
        {"a full turn", {0, 0, -360}, RotateMode::FastBeyond360, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = MakeTransform();
        Tweens::DoLocalRotate(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        Seconds(0.5f);
        // Compares orientations by the angle between them, because Euler angles and quaternion
        // signs can differ for the same rotation.
        EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 0, c.atHalf)), 0.0f, 0.02f);
        Seconds(0.5f);
        EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(c.to)), 0.0f, 0.02f);
    }
}

TEST_F(TargetTweenTest, EulerAnglesOvershootWithAnOvershootingEase) {
    Transform& t = MakeTransform();
    float most = 0;
    Tweens::DoLocalRotate(t, {0, 90, 0}, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
        // Taken in each update since the overshoot is gone by the end. At half time OutBack stands
        // at about 1.088, which is 97.9 of 90 degrees.
        most = std::max(most, t.LocalEulerAngles().y);
    });
    Seconds(1.0f);
    EXPECT_GT(most, 95.0f);
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TargetTweenTest, QuaternionRotationsFollowTheArc) {
    Transform& t = MakeTransform();
    Tweens::DoLocalRotateQuaternion(t, Quaternion::AngleAxis(90, Vector3::Up), 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_EQ(t.LocalRotation(), Quaternion::AngleAxis(45, Vector3::Up));
    // A child of the transform that is still turning from 45 to 90 degrees. Reaching the exact
    // world rotation shows that the parent's turn is taken into account.
    Transform& world = GameObject::Create("Turned", &t)->GetTransform();
    Tweens::DoRotateQuaternion(world, Quaternion::AngleAxis(-90, Vector3::Right), 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(world.Rotation(), Quaternion::AngleAxis(-90, Vector3::Right));
}

TEST_F(TargetTweenTest, PunchesSwingAndEndExactlyWhereTheyBegan) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> punch;
        std::function<float(Transform&)> displacement;
    };
    // Each displacement is measured from a fixed rest pose, which has to match the position, scale
    // and rotation set in the loop below.
    const Case cases[] = {
        {"position", [](Transform& t) { return Tweens::DoPunchPosition(t, {0, 2, 0}, 1.0f, 6, 0.5f); },
         [](Transform& t) { return Vector3::Distance(t.LocalPosition(), {1, 1, 1}); }},
        {"scale", [](Transform& t) { return Tweens::DoPunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f); },
         [](Transform& t) { return Vector3::Distance(t.LocalScale(), {2, 2, 2}); }},
        {"rotation", [](Transform& t) { return Tweens::DoPunchRotation(t, {0, 0, 30}, 1.0f); },
         [](Transform& t) { return Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(0, 45, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = MakeTransform();
        t.SetLocalPosition({1, 1, 1});
        t.SetLocalScale({2, 2, 2});
        t.SetLocalRotation(Quaternion::Euler(0, 45, 0));
        // Read back after setting, so that the exact comparisons use what the transform really
        // stores.
        const Vector3 position = t.LocalPosition();
        const Vector3 scale = t.LocalScale();
        const Quaternion rotation = t.LocalRotation();
        float most = 0;
        // The ease is set first and OnUpdate is added through the handle, which shows that both
        // reach the same tween.
        Tween punch = c.punch(t).SetEase(Ease::Linear);
        punch.OnUpdate([&] { most = std::max(most, c.displacement(t)); });
        Frames(60, 1.0f / 60.0f);
        EXPECT_GT(most, 0.0f);
        EXPECT_FALSE(punch.IsActive());
        // Exact on purpose: a remainder of even one rounding error would add up when an object is
        // punched again and again.
        EXPECT_EQ(t.LocalPosition().x, position.x);
        EXPECT_EQ(t.LocalPosition().y, position.y);
        EXPECT_EQ(t.LocalScale().x, scale.x);
        EXPECT_EQ(t.LocalRotation().y, rotation.y);
        EXPECT_EQ(t.LocalRotation().w, rotation.w);
    }
}

TEST_F(TargetTweenTest, PunchCurvesDieAwayAndElasticityLimitsTheSwingBack) {
    // Four swings in one second last 0.25 s each and peak in their middle, at 0.125 and 0.375. The
    // height drops by a quarter per swing and the sign alternates, giving 1 and then -0.75.
    PunchCurve full({0, 1, 0}, 1.0f, 4, 1.0f);
    EXPECT_EQ(full.Swings(), 4);
    EXPECT_NEAR(full.At(0.125f).y, 1.0f, 1e-5f);    // the first swing at its height
    EXPECT_NEAR(full.At(0.375f).y, -0.75f, 1e-5f);  // the second, back and smaller
    EXPECT_EQ(full.At(0).y, 0.0f);
    EXPECT_EQ(full.At(1).y, 0.0f);

    PunchCurve stiff({0, 1, 0}, 1.0f, 4, 0.0f);
    // With elasticity 0 the swings to the other side vanish, so no sample may be negative.
    for (int i = 0; i <= 100; ++i) EXPECT_GE(stiff.At(i / 100.0f).y, 0.0f);
    // A short punch still swings twice.
    EXPECT_EQ(PunchCurve({1, 0, 0}, 0.05f, 10, 1).Swings(), 2);
}

TEST_F(TargetTweenTest, ShakesStayWithinTheStrengthAndReturn) {
    // A fixed seed makes the shake repeat from run to run, so the lower bound on its size cannot
    // fail by chance.
    Random::InitState(7);
    Transform& t = MakeTransform();
    const Quaternion start = Quaternion::Euler(0, 0, 10);
    t.SetLocalRotation(start);
    float most = 0;
    Tween shake = Tweens::DoShakeRotation(t, 1.0f, Vector3(0, 0, 20), 10, 90, true).OnUpdate([&] {
        most = std::max(most, Quaternion::Angle(t.LocalRotation(), start));
    });
    Frames(60, 1.0f / 60.0f);
    EXPECT_GT(most, 1.0f);
    // The small margin covers rounding in the angle calculation, not a stronger shake.
    EXPECT_LE(most, 20.0f + 1e-3f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(t.LocalRotation().z, start.z);
    EXPECT_EQ(t.LocalRotation().w, start.w);

    // Fading points shrink towards the end; without fading they keep the strength.
    ShakeCurve fading({0, 0, 10}, 1.0f, 10, 0, true);
    ShakeCurve steady({0, 0, 10}, 1.0f, 10, 0, false);
    // Asserts instead of expecting, because the next line reads index 9 and a shorter list would
    // be read out of bounds. Ten steps plus the starting point make eleven.
    ASSERT_EQ(fading.Points().size(), 11u);
    // One step before the end a tenth of the strength is left. If the steady point is at 10, the
    // fading one is expected at 1 and accepted from 0 to 2.
    EXPECT_NEAR(std::abs(fading.Points()[9].z), std::abs(steady.Points()[9].z) * 0.1f, 1.0f);
    EXPECT_EQ(fading.Points().back(), Vector3::Zero);
}

TEST_F(TargetTweenTest, PathsRunThroughTheirPointsAtAnEvenSpeed) {
    Transform& t = MakeTransform();
    // The way from the origin has legs of 1, 1 and 2 units, so each quarter second covers one
    // unit. At 0.75 s that is the middle of the last leg; equal time per leg would give z of 0.5
    // there.
    Tweens::DoPath(t, {{1, 0, 0}, {1, 1, 0}, {1, 1, 2}}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_EQ(t.Position(), Vector3(1, 0, 0));
    Seconds(0.25f);
    EXPECT_EQ(t.Position(), Vector3(1, 1, 0));
    Seconds(0.25f);
    EXPECT_EQ(t.Position(), Vector3(1, 1, 1));
    Seconds(0.25f);
    EXPECT_EQ(t.Position(), Vector3(1, 1, 2));

    Transform& parent = MakeTransform();
    parent.SetPosition({0, 10, 0});
    Transform& local = GameObject::Create("Finger", &parent)->GetTransform();
    // The points are in the parent's space, so the last one ends up 10 higher in the world.
    Tweens::DoLocalPath(local, {{2, 0, 0}, {4, 2, 0}}, 0.5f, PathType::CatmullRom, 2);
    Seconds(0.5f);
    EXPECT_EQ(local.LocalPosition(), Vector3(4, 2, 0));
    EXPECT_EQ(local.Position(), Vector3(4, 12, 0));
}

TEST_F(TargetTweenTest, CatmullRomPathsPassThroughEveryPoint) {
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    TweenPath path(points, PathType::CatmullRom, 20);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_EQ(path.PointAt(1), points.back());
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        // A given point need not fall on a sample. The path is over 4 units long, so samples lie
        // about 0.002 apart, well inside the limit of 0.01.
        for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, Vector3::Distance(path.PointAt(i / 2000.0f), p));
        EXPECT_LT(nearest, 0.01f);
    }
    // The curve bends out between the points, so it is longer than the straight line through them.
    EXPECT_GT(path.Length(), TweenPath(points, PathType::Linear, 20).Length());
    // Three diagonal legs of length sqrt(2), about 4.243 in total.
    EXPECT_FLOAT_EQ(TweenPath(points, PathType::Linear, 20).Length(), 3.0f * std::sqrt(2.0f));
}

TEST_F(TargetTweenTest, MaterialColoursFadesAndFloats) {
    // Held by a unique_ptr so that the test can free the material in the middle of a tween.
    auto material = std::make_unique<Material>();
    material->SetColor(Color(1, 1, 1, 1));
    Tweens::DoColor(*material, Color(0, 0, 0, 1), 0.5f).SetEase(Ease::Linear);
    // The three tweens share one material but write different properties, so none may disturb
    // another. This one changes only the alpha of its colour.
    Tweens::DoFade(*material, 0.0f, "_Tint", 0.5f).SetEase(Ease::Linear);
    Tweens::DoFloat(*material, 4, "_Glow", 0.5f).SetEase(Ease::Linear);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(material->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.0f);
    Seconds(0.25f);
    EXPECT_EQ(material->GetColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(material->GetColor("_Tint").a, 0.0f);

    // A material freed while its tween runs ends the tween silently.
    Tweens::DoFade(*material, 1.0f, 1.0f);
    Seconds(0.25f);
    // A count of 1 shows that the three finished tweens are no longer listed under the material.
    EXPECT_EQ(Tweens::KillTarget(material.get()), 1);
    Tween again = Tweens::DoFade(*material, 1.0f, 1.0f);
    // Freed between frames, so the next step has to notice that the target is gone before it reads
    // or writes it.
    material.reset();
    Seconds(0.25f);
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
