/*
 * Checks the joystick's axis and centre by dragging an injected finger across the scene. Each test
 * rebuilds the input chain with its own joystick fields, presses, drags in a single frame and
 * reads the result. Drags are given as fractions of the radius, converted to pixels through the
 * camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "InputFixture.h"

using engine::Vector2;

class InputJoyStickTest : public InputChainTest {
protected:
    // Replaces the chain from SetUp, so pointers and sizes taken before this call are stale.
    void Start(const std::string& fields) {
        Build(fields);
        controller->Initialize();
        Frames(1);
    }
    // A press at the point, then a drag of the given pixels, frame by frame.
    void PressAndDrag(Vector2 from, Vector2 by, float dt = 1.0f / 60.0f) {
        // Press and move need separate frames, since the press fixes the centre that the drag is
        // measured from.
        Inject().BeginTouch(0, from);
        Frames(1, dt);
        Inject().MoveTouch(0, from + by);
        Frames(1, dt);
    }
    // Assumes the radius of 0.6 that the tests here configure; at depth 10 it is about 158 pixels.
    float RadiusInPixels() const { return 0.6f / UnitsPerPixel(); }
};

TEST_F(InputJoyStickTest, TheAxisGrowsWithTheDragToOneAtTheRadiusAndFollowsTheSmoothing) {
    struct Case {
        const char* fields;
        float dt;
        float share;  // of the drag, as a fraction of the radius
        float expectedLength;
    };
    // Negative smoothness applies the drag at once, and 0 never moves the axis. With 0.5, a frame
    // of 0.02 seconds covers half the way from 0 to 0.5, giving 0.25. A drag of 1.5 radii is
    // capped at 1.
    const Case cases[] = {
        {R"({"radius": 0.6, "camZ": 10, "smoothness": -1})", 1.0f / 60, 0.5f, 0.5f},
        {R"({"radius": 0.6, "camZ": 10, "smoothness": -1})", 1.0f / 60, 1.5f, 1.0f},
        {R"({"radius": 0.6, "camZ": 10, "smoothness": 0})", 1.0f / 60, 0.5f, 0.0f},
        {R"({"radius": 0.6, "camZ": 10, "smoothness": 1})", 0.02f, 0.5f, 0.5f},
        {R"({"radius": 0.6, "camZ": 10, "smoothness": 0.5})", 0.02f, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " dt " + std::to_string(c.dt) + " share " + std::to_string(c.share));
        Start(c.fields);
        PressAndDrag(ScenePoint, {0, c.share * RadiusInPixels()}, c.dt);
        Vector2 axis = joyStick_->GetAxis();
        EXPECT_NEAR(axis.x, 0, 1e-4);
        EXPECT_NEAR(axis.y, c.expectedLength, 1e-3);
    }
}

TEST_F(InputJoyStickTest, ADragBeyondTheRadiusPullsTheCentreUnlessItIsFixed) {
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed" : "floating");
        Start(std::string(R"({"radius": 0.6, "camZ": 10, "fixedInitialPosition": )") + (fixed ? "true" : "false") + "}");
        const float radius = RadiusInPixels();
        // Two radii is one too many, so a floating centre follows by 0.6 units. Returning to one
        // radius then lands on the moved centre and gives 0, while a fixed centre is still a full
        // radius away and gives 1.
        PressAndDrag(ScenePoint, {2 * radius, 0});
        const engine::Vector3 centre = Local(ScenePoint);
        const engine::Vector3 moved = joyStick_->StartCamLocalPosition() - centre;
        EXPECT_NEAR(moved.x, fixed ? 0.0f : 0.6f, 1e-3);
        EXPECT_NEAR(moved.y, 0, 1e-4);
        EXPECT_NEAR(joyStick_->GetAxis().x, 1, 1e-4);
        // Back towards the press point: a floating centre answers at once.
        Inject().MoveTouch(0, ScenePoint + Vector2{radius, 0});
        Frames(1);
        EXPECT_NEAR(joyStick_->GetAxis().x, fixed ? 1.0f : 0.0f, 1e-3);
        Inject().EndTouch(0);
        Frames(1);
        EXPECT_EQ(joyStick_->GetAxis(), Vector2::Zero) << "the release zeroes the target";
    }
}

TEST_F(InputJoyStickTest, TheDirectionIsTheDragsOnTheScreen) {
    Start(R"({"radius": 0.6, "camZ": 10})");
    const float r = RadiusInPixels();
    // The drag's length is half a radius, so nothing is capped and both components keep their size
    // and sign.
    PressAndDrag(ScenePoint, {-0.3f * r, -0.4f * r});
    Vector2 axis = joyStick_->GetAxis();
    EXPECT_NEAR(axis.x, -0.3f, 1e-3);
    EXPECT_NEAR(axis.y, -0.4f, 1e-3);
}
