/*
 * Tests the watcher that compares the distance of two transforms with a limit, and the debug
 * shapes that end up as entries in the shared DebugLines list. The watcher only learns of movement
 * when Update is called, so each step moves the target, updates and then looks at the accumulated
 * events. The drawing test keeps adding to one list, so its indices and sizes depend on the order
 * of the calls.
 */
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/DebugLines.h"
#include "game/GameScripts/Utilities/DebugX.h"
#include "game/GameScripts/Utilities/DistanceWatcher.h"

class DistanceWatcherTest : public EngineTest {};

TEST_F(DistanceWatcherTest, EachCrossingRaisesOneEvent) {
    auto* from = engine::GameObject::Create("from");
    auto* to = engine::GameObject::Create("to");
    to->GetTransform().SetPosition({1, 0, 0});
    DistanceWatcher watcher(&from->GetTransform(), &to->GetTransform(), 2);
    std::vector<std::string> events;
    watcher.OnReached.Subscribe([&] { events.push_back("reached"); });
    watcher.OnAway.Subscribe([&] { events.push_back("away"); });
    EXPECT_TRUE(events.empty()) << "nothing at creation, though already close";

    struct Step {
        float x;
        bool reached;
        std::vector<std::string> events;
    };
    // Each row holds the whole event history so far, so a repeated list means that the step raised
    // nothing. The first Update raises "reached" because the creation itself did not.
    const std::vector<Step> steps = {
        {1, true, {"reached"}},
        {1.5f, true, {"reached"}},
        {2, true, {"reached"}},  // exactly at the distance: still reached
        {2.01f, false, {"reached", "away"}},
        {3, false, {"reached", "away"}},
        {2, true, {"reached", "away", "reached"}},
    };
    for (const Step& step : steps) {
        to->GetTransform().SetPosition({step.x, 0, 0});
        watcher.Update();
        EXPECT_EQ(watcher.IsReached(), step.reached) << step.x;
        EXPECT_EQ(events, step.events) << step.x;
    }
    EXPECT_EQ(watcher.ToString(), "IsReached = True, CurrentDist = 2, MinDistance = 2, From = from, To = to");

    engine::Object::Destroy(to);
    // The destruction gets a frame to take effect; the last step left the watcher reached.
    Frames(1);
    watcher.Update();
    EXPECT_TRUE(watcher.IsReached()) << "a watcher whose object is gone keeps its state";
}

TEST_F(DistanceWatcherTest, DebugShapesDrawTheirEdges) {
    auto& lines = engine::DebugLines::Get();
    DebugX::DrawRect(engine::Vector3{0, 0, 0}, engine::Color::Red, engine::Vector3{2, 4, 2});
    ASSERT_EQ(lines.Lines().size(), 4u);
    // A size of (2, 4, 2) around the origin gives half sizes (1, 2, 1), which is the first corner.
    EXPECT_EQ(lines.Lines()[0].start, (engine::Vector3{1, 2, 1}));
    EXPECT_EQ(lines.Lines()[0].end, (engine::Vector3{-1, 2, 1}));
    EXPECT_EQ(lines.Lines()[3].end, (engine::Vector3{1, 2, 1})) << "the loop closes";

    DebugX::DrawRect(engine::Rect(0, 0, 2, 4), engine::Color::Red);
    EXPECT_EQ(lines.Lines()[4].start, (engine::Vector3{2, 4, 0}));

    DebugX::DrawCube(engine::Vector3{0, 0, 0}, engine::Color::Blue, engine::Vector3{2, 2, 2});
    EXPECT_EQ(lines.Lines().size(), 8u + 12u);

    DebugX::DrawPoint(engine::Vector3{1, 1, 1}, engine::Color::Green, 0, 3);
    // The 20 earlier lines plus 15 for the point make 35. With size 0 all 15 shrink to the centre.
    ASSERT_EQ(lines.Lines().size(), 35u);
    for (std::size_t i = 20; i < 35; ++i) {
        EXPECT_EQ(lines.Lines()[i].start, (engine::Vector3{1, 1, 1}));
        EXPECT_EQ(lines.Lines()[i].end, (engine::Vector3{1, 1, 1}));
        EXPECT_FLOAT_EQ(lines.Lines()[i].timeLeft, 3);
    }
    Frames(1);
    EXPECT_EQ(lines.Lines().size(), 15u) << "lines without a duration last one frame";
}
