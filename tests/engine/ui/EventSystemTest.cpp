/*
 * Injects touches and mouse input, runs frames and checks which UI callbacks arrive, and
 * separately casts rays to check which graphics are hit and in what order. Handlers on the test
 * buttons and their click listeners write into one list held by the fixture, so an expected list
 * fixes the order across all buttons. Input takes effect when a frame runs, so a test injects,
 * calls Frames and then takes the events. The ray tests skip the input and ask the event system
 * directly, where the first hit is the frontmost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Writes "name:event" for every pointer callback it gets.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Must be set before the first callback, since Add dereferences it unchecked. MakeButton
    // points it at the fixture's list.
    std::vector<std::string>* events = nullptr;
    bool throwOnDown = false;
    void OnPointerDown(PointerEventData&) override {
        // Recorded before the throw, so the list shows the call even when the handler fails.
        Add("down");
        if (throwOnDown) throw InvalidOperationException("handler failed");
    }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

private:
    void Add(const char* what) { events->push_back(GetGameObject().Name() + ":" + what); }
};

class EventSystemTest : public UITest {
protected:
    // A button with a recorder on it, as a game button would carry its own handlers.
    Button* MakeButton(const char* name, Vector2 at, Vector2 size = {200, 100}) {
        Image* image = MakeImage(name, Root(), at, size);
        auto* recorder = image->GetGameObject().AddComponent<Recorder>();
        recorder->events = &events;
        auto* button = image->GetGameObject().AddComponent<Button>();
        // The listener keeps the pointer and not a copy of the text, so the name must outlive the
        // button. The tests pass string literals.
        button->OnClick.Subscribe([this, name] { events.push_back(std::string(name) + ":click"); });
        return button;
    }
    // Hands over the list and leaves it empty, so a check sees just the events since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    using Events = std::vector<std::string>;

    std::vector<std::string> events;
};

TEST_F(EventSystemTest, TapOnAButtonGoesDownUpClickAndExits) {
    MakeButton("Play", {0, 0});
    Inject().BeginTouch(1, Screen({10, 10}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:down"}));
    Frames(1);
    EXPECT_EQ(Take(), Events{}) << "a finger held still sends nothing";
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:up", "Play:click", "Play:exit"}));
}

TEST_F(EventSystemTest, TapRepeatedBeforeTheLiftWasSampledClicksEachTime) {
    MakeButton("Play", {0, 0});
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    // The lift, a second touch with the same finger id and its lift are injected with no frame in
    // between. Both taps must still come out whole; keeping only the latest state of the finger
    // would lose the second press.
    Inject().EndTouch(1);
    Inject().BeginTouch(1, Screen({10, 10}));
    Inject().EndTouch(1);
    Frames(3);
    EXPECT_EQ(Take(), (Events{"Play:down", "Play:up", "Play:click", "Play:exit", "Play:down", "Play:up", "Play:click",
                              "Play:exit"}));
}

TEST_F(EventSystemTest, PressThatEndsOnAnotherButtonClicksNeither) {
    MakeButton("A", {-300, 0});
    MakeButton("B", {300, 0});
    Inject().BeginTouch(1, Screen({-300, 0}));
    Frames(1);
    // One step of 600 units leaves A and passes the drag threshold at once, hence A's exit
    // followed by its begin-drag and drag. The release then goes to A, which took the press, while
    // B gets just the exit because the finger was over it when lifted.
    Inject().MoveTouch(1, Screen({300, 0}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    // The threshold was passed, but neither has a drag handler on the hit path but A itself.
    EXPECT_EQ(Take(), (Events{"A:down", "A:exit", "A:begin-drag", "A:drag", "A:up", "A:end-drag", "B:exit"}));
}

TEST_F(EventSystemTest, PressOnAButtonWithoutDragHandlersReleasedElsewhereDoesNotClick) {
    Image* image = MakeImage("Plain", Root(), {0, 0}, {200, 100});
    auto* button = image->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    // The button reaches 50 units above its centre, so 400 is well outside it.
    Inject().MoveTouch(1, Screen({0, 400}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(clicks, 0);

    Inject().BeginTouch(2, Screen({0, 0}));
    Frames(1);
    // The lift carries its own position. A button of 200 by 100 reaches 100 across and 50 up from
    // its centre, so (90, 40) is still on it.
    Inject().EndTouch(2, Screen({90, 40}));
    Frames(1);
    EXPECT_EQ(clicks, 1) << "a release anywhere over the button clicks it";
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdThenFollowsEveryMove) {
    MakeButton("Knob", {0, 0}, {400, 400});
    struct Step {
        Vector2 to;
        Events expected;
    };
    // Distance is measured from the press point, not from the last position: (6, 7) gives the root
    // of 85, about 9.2, which is under the threshold of 10, and (10, 0) reaches it exactly and
    // starts the drag. The button reaches 200 units each way, so the finger stays on it
    // throughout.
    const std::vector<Step> steps = {
        {{9, 0}, {}},
        {{6, 7}, {}},  // about 9.2 from the press point
        {{10, 0}, {"Knob:begin-drag", "Knob:drag"}},
        {{10, 0}, {}},  // no movement, no drag
        {{40, 30}, {"Knob:drag"}},
    };
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    // Drops the "Knob:down" of the press, so the first step starts from an empty list.
    Take();
    for (const auto& s : steps) {
        Inject().MoveTouch(1, Screen(s.to));
        Frames(1);
        EXPECT_EQ(Take(), s.expected) << s.to.ToString();
    }
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Knob:up", "Knob:click", "Knob:end-drag", "Knob:exit"}))
        << "the plain button clicks after a drag that stayed on it; the game's buttons decide for themselves";
}

TEST_F(EventSystemTest, DragThresholdIsInReferencePixels) {
    MakeButton("Knob", {0, 0}, {400, 400});
    Inject().SetScreenSize(2160, 3840);
    Frames(1);
    // Given in raw screen pixels rather than through Screen, as the scale is what is being tested.
    // This is the middle of the enlarged screen, where the button lies.
    Inject().BeginTouch(1, {1080, 1920});
    Frames(1);
    Inject().MoveTouch(1, {1080 + 15, 1920});
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Knob:down"})) << "15 screen pixels are 7.5 reference pixels";
    // At two screen pixels to one reference pixel, 20 make 10, which is just enough to begin the
    // drag.
    Inject().MoveTouch(1, {1080 + 20, 1920});
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Knob:begin-drag", "Knob:drag"}));
}

TEST_F(EventSystemTest, MouseExitsWhenItLeavesAndNotOnRelease) {
    MakeButton("Play", {0, 0});
    Inject().SetMousePosition(Screen({0, 0}));
    Inject().PressMouse();
    Frames(1);
    // Unlike a lifted finger, the mouse still has a position after the release, so it stays over
    // the button and no exit is due until it moves off.
    Inject().ReleaseMouse();
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:down", "Play:up", "Play:click"}));
    Inject().SetMousePosition(Screen({0, 300}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:exit"}));
}

TEST_F(EventSystemTest, FingersArrivingReleaseAMouseDragWithoutAClick) {
    MakeButton("Knob", {0, 0}, {400, 400});
    MakeButton("Other", {0, 600});
    Inject().SetMousePosition(Screen({0, 0}));
    Inject().PressMouse();
    Frames(1);
    Inject().SetMousePosition(Screen({40, 0}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Knob:down", "Knob:begin-drag", "Knob:drag"}));

    // The mouse button is still held when the finger lands. The mouse press is ended with up,
    // end-drag and exit but no click, although the pointer is still over Knob; a touch drag lifted
    // over its button does click. All of this comes in the same frame as, and before, the finger's
    // own press.
    Inject().BeginTouch(1, Screen({0, 600}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Knob:up", "Knob:end-drag", "Knob:exit", "Other:down"}));
    EXPECT_EQ(eventSystem->GetPointer(PointerEventData::MousePointerId), nullptr);
}

TEST_F(EventSystemTest, PanelInFrontTakesTheHit) {
    MakeButton("Behind", {0, 0});
    // Made after the button under the same parent, so it lies in front. It has no handlers, yet it
    // takes the hit and the button beneath hears nothing.
    MakeImage("Panel", Root(), {0, 0}, {600, 600});
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), Events{});

    std::vector<RaycastResult> hits;
    // The cast itself still reports both graphics, front first; that the tap goes no further than
    // the panel is decided in delivery.
    eventSystem->RaycastAll(Screen({0, 0}), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target->Name(), "Panel");
    EXPECT_EQ(hits[1].Target->Name(), "Behind");
}

TEST_F(EventSystemTest, CanvasGroupsGateHitsForTheirSubtree) {
    struct Case {
        const char* what;
        bool blocks;
        bool childIgnoresParents;
        const char* first;
    };
    // The middle of the screen is covered by all the images. A group that does not block takes
    // Panel out of the hits and leaves Behind; a child whose own group ignores the parents is not
    // bound by that setting and is hit again.
    const std::vector<Case> cases = {
        {"blocking panel", true, false, "Panel"},
        {"panel that lets rays through", false, false, "Behind"},
        {"child that ignores the parent group", false, true, "Child"},
    };
    for (const auto& c : cases) {
        World::Reset();
        SetUp();
        MakeImage("Behind", Root(), {0, 0}, {600, 600});
        Image* panel = MakeImage("Panel", Root(), {0, 0}, {400, 400});
        auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(c.blocks);
        if (c.childIgnoresParents) {
            Image* child = MakeImage("Child", panel->GetTransform(), {0, 0}, {100, 100});
            auto* own = child->GetGameObject().AddComponent<CanvasGroup>();
            own->SetIgnoreParentGroups(true);
        }
        std::vector<RaycastResult> hits;
        eventSystem->RaycastAll(Screen({0, 0}), hits);
        ASSERT_FALSE(hits.empty()) << c.what;
        EXPECT_EQ(hits[0].Target->Name(), c.first) << c.what;
    }
}

TEST_F(EventSystemTest, HitsSkipWhatIsNotATargetHiddenOrClipped) {
    // Reaches 400 units each way, so it lies under every point cast below and is the one hit left
    // when the rest are skipped.
    Image* back = MakeImage("Back", Root(), {0, 0}, {800, 800});
    Image* notTarget = MakeImage("NotTarget", Root(), {0, 0}, {200, 200});
    notTarget->SetRaycastTarget(false);
    Image* hidden = MakeImage("Hidden", Root(), {0, 0}, {200, 200});
    hidden->GetGameObject().SetActive(false);
    Image* disabled = MakeImage("Disabled", Root(), {0, 0}, {200, 200});
    disabled->SetEnabled(false);
    // Centred at x = 300 and 100 wide, so it covers x from 250 to 350 and y from -50 to 50.
    RectTransform* viewport = MakeRect("Viewport", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {100, 100});
    viewport->GetGameObject().AddComponent<RectMask2D>();
    // At -300 inside the viewport this image is centred on the canvas's middle, under the first
    // cast, but wholly outside the mask, so it must not be hit there.
    MakeImage("Clipped", *viewport, {-300, 0}, {200, 200});
    MakeImage("Shown", *viewport, {0, 0}, {200, 200});

    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(Screen({0, 0}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Target.Get(), &back->GetGameObject());
    // The same vector serves three casts, and the sizes 1, 2 and 1 hold because a cast replaces
    // the old hits instead of adding to them.
    eventSystem->RaycastAll(Screen({300, 40}), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target->Name(), "Shown");
    // Shown covers x from 200 to 400 and would include 380, but the viewport ends at 350.
    eventSystem->RaycastAll(Screen({380, 0}), hits);
    EXPECT_EQ(hits.size(), 1u) << "outside the viewport only the back is hit";
}

TEST_F(EventSystemTest, CanvasesAreCastFrontToBackAndRaycastersCanBeSwitchedOff) {
    Canvas* front = MakeCanvas("Front");
    front->SetSortingOrder(5);
    MakeImage("OnFront", front->GetTransform(), {0, 0}, {100, 100});
    MakeImage("OnBack", Root(), {0, 0}, {100, 100});

    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(Screen({0, 0}), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target->Name(), "OnFront");
    EXPECT_EQ(hits[0].SortingOrder, 5);
    // A batch of casts lists the ray casters once and gives what each cast on its own gives.
    const RaycastBatch batch;
    // The first two points lie on both images, which reach 50 units each way; the third is off
    // both, so the empty result is compared too.
    for (Vector2 at : {Screen({0, 0}), Screen({40, -40}), Screen({300, 300})}) {
        std::vector<RaycastResult> alone, batched;
        eventSystem->RaycastAll(at, alone);
        batch.RaycastAll(at, batched);
        ASSERT_EQ(batched.size(), alone.size()) << at.x << ", " << at.y;
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(batched[i].Target.Get(), alone[i].Target.Get());
            EXPECT_EQ(batched[i].SortingOrder, alone[i].SortingOrder);
        }
    }

    // Switching off the ray caster removes the canvas from hits while the canvas and its image
    // stay active.
    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    eventSystem->RaycastAll(Screen({0, 0}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Target->Name(), "OnBack");
}

TEST_F(EventSystemTest, CameraCanvasFillsItsCameraViewAndIsHitThroughIt) {
    auto* cameraObject = GameObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({10, 0, -50});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    // The camera stands at z = -50, so a plane 100 in front of it lies at z = 50.
    canvas->SetPlaneDistance(100);
    canvas->SetWorldCamera(camera);
    MakeImage("Right", Root(), {300, 0}, {100, 100});

    // Corners 0 and 1 are the ends of one vertical side and give the height; 0 and 2 are opposite,
    // so their mean is the centre. At 60 degrees and distance 100 the height is 2 * 100 * tan(30),
    // about 115.5.
    auto corners = canvas->GetRectTransform()->GetWorldCorners();
    float viewHeight = 2.0f * 100.0f * std::tan(30.0f * Math::Deg2Rad);
    EXPECT_NEAR(corners[1].y - corners[0].y, viewHeight, 1e-3f);
    EXPECT_NEAR(corners[0].z, 50.0f, 1e-3f);
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, 10.0f, 1e-3f);

    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(Screen({300, 40}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Target->Name(), "Right");
    EXPECT_NEAR(hits[0].WorldPosition.z, 50.0f, 1e-3f);
    // The image ends 50 units above the middle, so 60 misses it where 40 hit.
    eventSystem->RaycastAll(Screen({300, 60}), hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTest, DisabledEventSystemDeliversNothing) {
    MakeButton("Play", {0, 0});
    eventSystem->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), Events{});

    // The tap made while the system was off must not be delivered late: just the new finger's
    // press is expected.
    eventSystem->SetEnabled(true);
    Inject().BeginTouch(2, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:down"}));
}

TEST_F(EventSystemTest, NonInteractableButtonAndGroupDoNotClick) {
    Button* button = MakeButton("Play", {0, 0});
    // Blocks the click alone. The recorder on the same object is a handler of its own and still
    // gets down, up and exit.
    button->SetInteractable(false);
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:down", "Play:up", "Play:exit"}));

    button->SetInteractable(true);
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // Press is called directly, with no pointer involved, so it is the button itself that asks the
    // groups above it. Its own flag and the canvas's group must both allow the click.
    button->Press();
    EXPECT_EQ(Take(), Events{});
    group->SetInteractable(true);
    button->Press();
    EXPECT_EQ(Take(), (Events{"Play:click"}));
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheReleaseStillArrives) {
    Button* button = MakeButton("Play", {0, 0});
    // The failure must not escape the frame or undo the press: the exception ends up in the log as
    // an error, and the later lift still finds the button pressed and clicks it.
    button->GetComponent<Recorder>()->throwOnDown = true;
    Inject().BeginTouch(1, Screen({0, 0}));
    Frames(1);
    Inject().EndTouch(1);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"Play:down", "Play:up", "Play:click", "Play:exit"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler failed"));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    MakeButton("A", {-300, 0});
    MakeButton("B", {300, 0});
    Inject().BeginTouch(1, Screen({-300, 0}));
    Inject().BeginTouch(2, Screen({300, 0}));
    Frames(1);
    Inject().EndTouch(2);
    Frames(1);
    EXPECT_EQ(Take(), (Events{"A:down", "B:down", "B:up", "B:click", "B:exit"}));
    // Finger 1 is still down and keeps its pointer, while the lifted finger's pointer is gone.
    EXPECT_NE(eventSystem->GetPointer(1), nullptr);
    EXPECT_EQ(eventSystem->GetPointer(2), nullptr);
}

// A canvas A, enabled first, and a world-space canvas B seen by the main camera, enabled last, each with an
// image in the middle of the screen. Hits come as the canvases are drawn, not as they were enabled.
TEST_F(EventSystemTest, HitsFollowTheCamerasDrawingOrderThenSortingOrderThenDistance) {
    struct Case {
        const char* what;
        Canvas::RenderMode aMode;
        float aDistance;  // a world-space A, in front of the main camera
        float uiCameraDepth;
        int aOrder, bOrder;
        const char* first;
    };
    // In the third case A has order 5 against 0 and still loses, because camera depth is compared
    // before sorting order. In the fourth A is nearer, 10 against 20, but B's higher order wins;
    // with equal orders in the last case the nearer A comes first.
    const std::vector<Case> cases = {
        {"the UI camera draws over the world camera", Canvas::RenderMode::ScreenSpaceCamera, 0, 1, 0, 0, "OnA"},
        {"an overlay is over every camera", Canvas::RenderMode::ScreenSpaceOverlay, 0, 0, 0, 0, "OnA"},
        {"a camera of lower depth draws under", Canvas::RenderMode::ScreenSpaceCamera, 0, -1, 5, 0, "OnB"},
        {"one camera: the higher sorting order", Canvas::RenderMode::WorldSpace, 10, 0, 0, 1, "OnB"},
        {"one camera and order: the nearer canvas", Canvas::RenderMode::WorldSpace, 10, 0, 0, 0, "OnA"},
    };
    auto placeInWorld = [](Canvas& c, float distance) {
        c.SetRenderMode(Canvas::RenderMode::WorldSpace);
        RectTransform* rt = c.GetRectTransform();
        rt->SetPosition({0, 0, distance});
        rt->SetRotation(Quaternion::Identity);
        rt->SetLocalScale(Vector3::One);
        rt->SetSizeDelta({10, 10});
    };
    for (const auto& c : cases) {
        // Starting over in an empty world keeps earlier canvases out of the cast, which must give
        // exactly two hits.
        World::Reset();
        SetUp();
        auto* worldCameraObject = GameObject::Create("Main Camera");
        worldCameraObject->SetTag("MainCamera");
        worldCameraObject->AddComponent<Camera>();
        auto* uiCamera = GameObject::Create("UI Camera")->AddComponent<Camera>();
        uiCamera->SetDepth(c.uiCameraDepth);

        canvas->SetRenderMode(c.aMode);
        canvas->SetWorldCamera(uiCamera);
        canvas->SetSortingOrder(c.aOrder);
        if (c.aMode == Canvas::RenderMode::WorldSpace) {
            // Drops the UI camera set above, so that A and B are both seen by the main camera and
            // the choice falls to order and distance.
            canvas->SetWorldCamera(nullptr);
            placeInWorld(*canvas, c.aDistance);
        }
        Canvas* b = MakeCanvas("B");
        placeInWorld(*b, 20);
        b->SetSortingOrder(c.bOrder);
        MakeImage("OnA", Root(), {0, 0}, {10, 10});
        MakeImage("OnB", b->GetTransform(), {0, 0}, {10, 10});

        std::vector<RaycastResult> hits;
        eventSystem->RaycastAll({540, 960}, hits);
        // Both images must be hit before the order means anything; a lone hit could carry the
        // right name by chance.
        ASSERT_EQ(hits.size(), 2u) << c.what;
        EXPECT_EQ(hits[0].Target->Name(), c.first) << c.what;
    }
}

}  // namespace
