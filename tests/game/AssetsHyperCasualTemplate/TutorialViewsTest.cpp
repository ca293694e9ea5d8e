/*
 * Loads tutorial views onto the UI root's canvas, drives them with injected touches and counted
 * frames, and reads back positions, scales and shown states. The mask, tap and popup tests use the
 * shipped templates, so a change to that content can fail them as well as a change to the code.
 * The other views come from small inline documents whose numeric ids link a component to its
 * canvas group, finger and points. Views act as frames pass, so a check on movement or closing
 * needs frames between the call and the read.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HyperCasualFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMerge.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMultiTaps.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewSlideHorizontal.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"

namespace {

// Reads a shipped tutorial template whole. A file that does not open gives an empty string here,
// so the failure shows only when the document is loaded.
std::string ContentTemplate(const std::string& name) {
    std::ifstream file(std::string(SPYCITY_TEST_DATA_DIR "/../../content/templates/tutorials/") + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Throws when the path finds nothing, so a renamed child in a template fails the test with its
// path instead of through a null dereference.
engine::RectTransform& Rect(engine::GameObject& root, const char* path) {
    engine::Transform* found = root.GetTransform().Find(path);
    if (!found) throw std::runtime_error(std::string("no ") + path);
    return *engine::RectTransform::Of(found);
}

}  // namespace

class TutorialViewsTest : public HyperCasualFixture {
protected:
    void SetUp() override {
        HyperCasualFixture::SetUp();
        AddInputController();
    }
    // The document's first root under the UI root's canvas.
    template <class T>
    T& OnCanvas(const std::string& document) {
        T& view = LoadComponent<T>(document);
        view.GetTransform().SetParent(&Root().Canvas()->GetTransform(), false);
        return view;
    }
    // The position is the anchored one. The mask test relies on it matching the canvas point that
    // the mask works out for the button.
    engine::RectTransform& Button(engine::Vector2 at, engine::Vector2 size) {
        auto* object = engine::GameObject::Create("Button", &Root().Canvas()->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *rect;
    }
    static engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }
    // One touch, down and up, with a frame after each. The frame between them lets the input
    // system see the finger down before it is lifted. Two frames have passed when this returns, so
    // the views have already reacted.
    void Press(engine::Vector2 screen) {
        Inject().BeginTouch(0, screen);
        Frames(1);
        Inject().EndTouch(0);
        Frames(1);
    }
};

TEST_F(TutorialViewsTest, TheMaskCutsAHoleAroundAUIButtonWithBlockersOnItsFourSides) {
    auto& mask = OnCanvas<TutorialViewMask>(ContentTemplate("TutorialMask"));
    engine::GameObject& root = mask.GetGameObject();
    // Starts from the hidden state, so what is checked below comes from Show alone.
    mask.HideNow();
    engine::RectTransform& button = Button({200, -300}, {100, 40});
    mask.Show(&button);
    Frames(2);

    engine::RectTransform& hole = Rect(root, "Main/Hole");
    engine::RectTransform& bg = Rect(root, "Main/Hole/Bg");
    // The hole is the button's size plus 25 on each axis: 100 + 25 = 125 wide and 40 + 25 = 65
    // high.
    EXPECT_EQ(hole.SizeDelta(), engine::Vector2(125, 65));
    const engine::Vector2 p = mask.GetCanvasPoint(button.Position());
    EXPECT_NEAR(p.x, 200, 0.5f);
    EXPECT_NEAR(p.y, -300, 0.5f);
    // The frame moves to the button and its background moves back by the same amount: (200, -300)
    // and (-200, 300) add up to zero. Without the second move the dark area would slide off the
    // canvas along with the hole.
    EXPECT_EQ(Rect(root, "Main").AnchoredPosition(), p) << "the frame sits on the button";
    EXPECT_EQ(bg.AnchoredPosition(), -p) << "and the background stays on the canvas";

    // Each blocker's inner edge, in the background's space, is the hole's edge.
    const engine::Rect b = bg.GetRect();
    // Turns a blocker's anchor, a fraction of the background, into a coordinate in the
    // background's space. Above and Right touch the hole with their lower or left side, so their
    // minimum anchor counts; Below and Left touch it with their maximum anchor. Only anchors are
    // read, so a blocker placed by offsets would not be measured correctly.
    auto edge = [&](const char* name, bool vertical, bool useMin) {
        engine::RectTransform& block = Rect(root, (std::string("Main/Hole/Bg/Blocks/") + name).c_str());
        const engine::Vector2 anchor = useMin ? block.AnchorMin() : block.AnchorMax();
        return vertical ? b.YMin() + anchor.y * b.height : b.XMin() + anchor.x * b.width;
    };
    // The edges lie half a hole from the centre, 65 / 2 = 32.5 and 125 / 2 = 62.5. For the button
    // at (200, -300) that puts them at -267.5 above, -332.5 below, 262.5 right and 137.5 left.
    EXPECT_NEAR(edge("Above", true, true), p.y + 32.5f, 0.01f);
    EXPECT_NEAR(edge("Below", true, false), p.y - 32.5f, 0.01f);
    EXPECT_NEAR(edge("Right", false, true), p.x + 62.5f, 0.01f);
    EXPECT_NEAR(edge("Left", false, false), p.x - 62.5f, 0.01f);

    // The target is still the button here, so following it must move the hole without measuring it
    // again.
    mask.SetSize({300, 300});
    Frames(2);
    EXPECT_EQ(hole.SizeDelta(), engine::Vector2(300, 300)) << "a size set by hand stays";
    auto* worldTarget = engine::GameObject::Create("Target");
    // A world target has no rectangle to measure, only a point to project. This one projects to
    // the middle of the canvas, hence the zero position below.
    worldTarget->GetTransform().SetPosition({0, 0, 10});
    mask.SetTarget(&worldTarget->GetTransform());
    Frames(2);
    EXPECT_EQ(hole.SizeDelta(), engine::Vector2(300, 300)) << "a world target keeps the hole's last size";
    EXPECT_EQ(Rect(root, "Main").AnchoredPosition(), engine::Vector2::Zero);
    mask.Show(&button);
    Frames(2);
    EXPECT_EQ(hole.SizeDelta(), engine::Vector2(125, 65)) << "until the next Show";

    mask.SetAlpha(0.2f);
    EXPECT_FLOAT_EQ(bg.GetGameObject().GetComponent<engine::Image>()->GetColor().a, 0.2f);
    mask.ResetAlpha();
    // ResetAlpha goes back to 0.75, not to the value before the last SetAlpha.
    EXPECT_FLOAT_EQ(bg.GetGameObject().GetComponent<engine::Image>()->GetColor().a, 0.75f);

    // The mask is still following the button when it is destroyed. Two frames give it the chance
    // to touch the dead target, which would show as a logged error.
    engine::GameObject::Destroy(&button.GetGameObject());
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a target gone stops the following";
}

// The time scale is zero for the whole test, so any movement of the finger proves that the tap
// runs on unscaled time.
TEST_F(TutorialViewsTest, TheTapPulsesAtItsPointOnUnscaledTimeAndStopsWhereItIs) {
    auto& tap = OnCanvas<TutorialViewTap>(ContentTemplate("TutorialTap"));
    tap.HideNow();
    engine::Time::SetTimeScale(0);
    tap.Show(engine::Vector3(0, 0, 10));
    EXPECT_TRUE(tap.IsPlaying());
    EXPECT_EQ(engine::RectTransform::Of(&tap.GetTransform())->AnchoredPosition(), engine::Vector2::Zero);
    engine::RectTransform& finger = Rect(tap.GetGameObject(), "Finger");
    engine::RectTransform& splash = Rect(tap.GetGameObject(), "Splash");
    // duration 0.5: the finger presses for 0.5 s and lifts for 0.5 s; the splash pops while it lifts.
    struct Sample {
        int frames;  // since the last sample
        engine::Vector2 finger;
        float fingerScale;
        float splashScale;
    };
    // Thirty frames make the 0.5 s press, so the samples fall at 0.25, 0.5, 0.75 and 1 s. The
    // finger goes from (10, 10) at scale 1 to (0, 0) at 0.8 and back, passing (5, 5) at 0.9 each
    // way. The splash stays at 0 through the press, reaches 1 halfway through the lift and is gone
    // at its end.
    const Sample samples[] = {
        {15, {5, 5}, 0.9f, 0},
        {15, {0, 0}, 0.8f, 0},
        {15, {5, 5}, 0.9f, 1},
        {15, {10, 10}, 1, 0},
    };
    for (const Sample& s : samples) {
        Frames(s.frames);
        EXPECT_NEAR(finger.AnchoredPosition().x, s.finger.x, 0.2f);
        EXPECT_NEAR(finger.AnchoredPosition().y, s.finger.y, 0.2f);
        EXPECT_NEAR(finger.LocalScale().x, s.fingerScale, 0.01f);
        EXPECT_NEAR(splash.LocalScale().x, s.splashScale, 0.02f);
    }
    // Moves a quarter second into the next loop, so that Stop catches the finger in the middle of
    // a press and not at an end, where a jump back could go unnoticed.
    Frames(15);
    tap.Stop();
    const engine::Vector2 stopped = finger.AnchoredPosition();
    Frames(20);
    EXPECT_EQ(finger.AnchoredPosition(), stopped);
    EXPECT_FALSE(tap.IsPlaying());
}

// Both views are shown together and get the same presses, so one view closing must not keep the
// other from counting.
TEST_F(TutorialViewsTest, APressOnTheSceneHidesTheAutoClosingViewAndTheMultiTapViewHidesAfterItsCount) {
    auto& slide = OnCanvas<TutorialViewSlideHorizontal>(R"({"objects": [{"name": "Slide",
        "transform": {"type": "RectTransform"},
        "components": [{"type": "CanvasGroup", "id": 2},
                       {"type": "TutorialViewSlideHorizontal", "canvasGroup": 2, "finger": 5, "points": [6, 7],
                        "autoClose": true}],
        "children": [{"name": "Finger", "transform": {"type": "RectTransform", "id": 5}},
                     {"name": "A", "transform": {"type": "RectTransform", "id": 6, "localPosition": [-100, 0, 0]}},
                     {"name": "B", "transform": {"type": "RectTransform", "id": 7, "localPosition": [100, 0, 0]}}]}]})");
    auto& taps = OnCanvas<TutorialViewMultiTaps>(R"({"objects": [{"name": "Taps",
        "transform": {"type": "RectTransform"},
        "components": [{"type": "CanvasGroup", "id": 2}, {"type": "TutorialViewMultiTaps", "canvasGroup": 2}]}]})");
    slide.ShowNow();
    taps.ShowNow();
    // Asserted rather than expected, because front() on an empty path would be undefined.
    ASSERT_EQ(slide.Path().size(), 2u);
    EXPECT_EQ(slide.Path().front(), engine::Vector3(-100, 0, 0));

    Frames(30);
    EXPECT_TRUE(slide.IsShown()) << "until a press";
    // The slide is gone after press 1 and stays hidden. The taps view is still shown after press 5
    // and hides on press 6; its document sets no count, so this is the component's default.
    for (int i = 1; i <= 6; ++i) {
        Press({100, 100});
        EXPECT_FALSE(slide.IsShown()) << "the first press on the scene hides it";
        EXPECT_EQ(taps.IsShown(), i <= 5) << "press " << i;
    }
    EXPECT_EQ(taps.CurrentTapsCount(), 6);
}

// The finger travels between two world targets. Far apart, it turns at the end and goes back;
// close together, it stays at the second target.
TEST_F(TutorialViewsTest, AMergeFingerTurnsAtEachEndUnlessTheTargetsStandTooCloseThenItRests) {
    struct Case {
        const char* name;
        float apart;
        bool turns;
    };
    for (Case c : {Case{"0.5 apart", 0.5f, false}, Case{"2 apart", 2, true}}) {
        SCOPED_TRACE(c.name);
        auto& merge = OnCanvas<TutorialViewMerge>(R"({"objects": [{"name": "Merge",
            "transform": {"type": "RectTransform"},
            "components": [{"type": "CanvasGroup", "id": 2},
                           {"type": "TutorialViewMerge", "canvasGroup": 2, "finger": 5, "speed": 240}],
            "children": [{"name": "Finger", "transform": {"type": "RectTransform", "id": 5}}]}]})");
        auto* from = engine::GameObject::Create("From");
        auto* to = engine::GameObject::Create("To");
        from->GetTransform().SetPosition({0, 0, 10});
        to->GetTransform().SetPosition({c.apart, 0, 10});
        merge.SetTargets(&from->GetTransform(), &to->GetTransform());
        merge.ShowNow();
        // Leaves the loop at the first turn, within at most 200 frames. The close pair has to go
        // through all 200 without turning, which also gives the finger time to arrive.
        bool turned = false;
        for (int i = 0; i < 200 && !turned; ++i) {
            Frames(1);
            turned = !merge.IsMovingForward();
        }
        EXPECT_EQ(turned, c.turns);
        if (!c.turns) {
            const engine::Vector2 finger = engine::RectTransform::Of(merge.GetTransform().Find("Finger"))->AnchoredPosition();
            // The finger lives on the canvas and the target in the world, so the target is
            // projected before the two are compared. Five canvas units are allowed between them.
            EXPECT_LT((finger - CanvasPoint(to->GetTransform().Position())).Magnitude(), 5.0f) << "it rests at the end";
        }
        // Only the second target goes; the first still exists, so losing one of the two must be
        // enough to stop and hide the view.
        engine::GameObject::Destroy(to);
        Frames(2);
        EXPECT_FALSE(merge.IsPlaying()) << "a target gone stops it";
        EXPECT_FALSE(merge.IsShown());
        // Each case builds its own view and targets. They are cleared away, with a frame for it to
        // take effect, before the next case starts.
        engine::GameObject::Destroy(&merge.GetGameObject());
        engine::GameObject::Destroy(from);
        Frames(1);
    }
}

TEST_F(TutorialViewsTest, TheCamouflagePopupTellsOfTheSkillAndItsOkClosesIt) {
    auto& popup = OnCanvas<UIPopup>(ContentTemplate("CamoTutorialPopup"));
    std::vector<std::string> texts;
    // The flag takes in inactive objects, which is needed because the popup has already hidden
    // itself.
    for (engine::TextLabel* text : popup.GetComponentsInChildren<engine::TextLabel>(true)) texts.push_back(text->Text());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "New skill: camouflage");
    EXPECT_EQ(texts[2], "OK");
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf()) << "it hides itself when created";
    popup.Show();
    // Leaves time for the popup to open before its state is read; the second after the press does
    // the same for closing.
    Seconds(1);
    EXPECT_TRUE(popup.IsOpen());
    auto* ok = popup.GetComponentInChildren<HyperCasualButton>(true);
    ASSERT_NE(ok, nullptr);
    // The button is driven directly, down and then up, without a touch or a raycast. This tests
    // what the button is wired to, not whether a finger can reach it.
    engine::PointerEventData press;
    ok->OnPointerDown(press);
    ok->OnPointerUp(press);
    Seconds(1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
