/*
 * Drives a score text spawner, loaded from JSON with a world template and a UI template, through
 * showing texts and letting them rise, fade and destroy themselves. The spawner's live count drops
 * when a text is destroyed, which is announced by a static signal, so the tests watch both the
 * count and the signal's listeners. The UI timings follow from the template: 0.8 s long, rising
 * 150, with the second half spent fading and shrinking to half scale.
 */
#include <string>
#include <vector>

#include "HyperCasualFixture.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextWorld.h"

namespace {

// The spawner with its two templates as inactive children; the UI template's group is optional.
std::string SpawnerDocument(bool uiCanvasGroup) {
    // The label's "+1" is the text a spawn keeps when the caller passes none. The canvas group
    // component and the reference to it depend on the same flag, so that the id never points at
    // nothing.
    return R"({"objects": [{"name": "ScoreTextSpawner",
        "components": [{"type": "ScoreTextSpawner", "scoreTextWorldTemplate": 2, "scoreTextUITemplate": 5}],
        "children": [
          {"name": "World", "active": false,
           "components": [{"type": "ScoreTextWorld", "id": 2, "textField": 3, "images": [4]}],
           "children": [
             {"name": "Canvas", "transform": {"type": "RectTransform", "localScale": [0.01, 0.01, 0.01]},
              "components": [{"type": "Canvas", "renderMode": 2}],
              "children": [{"name": "Label", "transform": {"type": "RectTransform"},
                            "components": [{"type": "TextLabel", "id": 3, "text": "+1"}]}]},
             {"name": "Star", "components": [{"type": "SpriteRenderer", "id": 4}]}]},
          {"name": "UI", "active": false, "transform": {"type": "RectTransform"},
           "components": [)" +
           std::string(uiCanvasGroup ? R"({"type": "CanvasGroup", "id": 6},)" : "") +
           R"({"type": "ScoreTextUI", "id": 5, "textField": 7, )" +
           std::string(uiCanvasGroup ? R"("canvasGroup": 6, )" : "") +
           R"("moveUpDistance": 150, "duration": 0.8, "finalScale": 0.5, "fadingStartOffset": 0.5}],
           "children": [{"name": "Label", "transform": {"type": "RectTransform"},
                         "components": [{"type": "TextLabel", "id": 7, "text": "+1"}]}]}]}]})";
}

const engine::Vector3 CanvasCentre(0, 0, 10);

}  // namespace

class ScoreTextTest : public HyperCasualFixture {
protected:
    ScoreTextSpawner& MakeSpawner(bool uiCanvasGroup = true) {
        return LoadComponent<ScoreTextSpawner>(SpawnerDocument(uiCanvasGroup));
    }
    static float Alpha(const ScoreText& text) { return text.TextField()->GetColor().a; }
};

TEST_F(ScoreTextTest, OneMoreThanTheLimitLivesAtOnceAndTheNextIsRefusedUntilOneEnds) {
    ScoreTextSpawner& spawner = MakeSpawner();
    struct Case {
        const char* name;
        bool (*show)(ScoreTextSpawner&);
    };
    for (Case c : {Case{"world", [](ScoreTextSpawner& s) { return s.ShowWorldText(CanvasCentre, "+1") != nullptr; }},
                   Case{"UI", [](ScoreTextSpawner& s) { return s.ShowUIText(CanvasCentre, "+1") != nullptr; }}}) {
        SCOPED_TRACE(c.name);
        // No frame runs in this loop, so none of the 33 texts can end before the 34th is asked
        // for.
        for (int i = 0; i < 33; ++i) ASSERT_TRUE(c.show(spawner)) << "text " << i + 1;
        EXPECT_EQ(spawner.LiveCount(), 33);
        EXPECT_FALSE(c.show(spawner)) << "the 34th";
        EXPECT_EQ(spawner.LiveCount(), 33);
        Seconds(1.0f);
        EXPECT_EQ(spawner.LiveCount(), 0) << "each destroyed itself at the end of its fade";
        EXPECT_TRUE(c.show(spawner));
        Seconds(1.0f);
    }
    // The templates still sit inactive under the spawner, so the search has to pass over them as
    // well.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ScoreText>().size(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ScoreTextTest, ATextDestroyedWithItsParentLeavesTheListAndARepeatedInjectionListensOnce) {
    ScoreTextSpawner& spawner = MakeSpawner();
    // The signal is static, so the test compares against this starting value instead of expecting
    // a number. Injecting again must not add a listener, or one destroyed text would be handled
    // twice.
    const std::size_t listeners = ScoreText::OnDestroyed().Count();
    ServicesInjector::Inject(&spawner.GetGameObject(), InjectionMethod::ObjectHierarchy);
    EXPECT_EQ(ScoreText::OnDestroyed().Count(), listeners);

    ASSERT_NE(spawner.ShowUIText(CanvasCentre, "+5"), nullptr);
    ASSERT_NE(spawner.ShowUIText(CanvasCentre, "+6"), nullptr);
    ScoreTextWorld* world = spawner.ShowWorldText(CanvasCentre);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->TextField()->Text(), "+1") << "the template's own text";
    // The UI texts hang under this canvas and go with it, while the world text lives on until its
    // own end. A text destroyed early must still leave the spawner's list, or it would go on using
    // up the limit.
    engine::Object::Destroy(&Root().GetGameObject());
    Frames(1);
    EXPECT_EQ(spawner.LiveCount(), 1) << "the two UI texts went with the canvas";
    Seconds(0.6f);
    EXPECT_EQ(spawner.LiveCount(), 0);

    engine::Object::Destroy(&spawner.GetGameObject());
    Frames(1);
    EXPECT_EQ(ScoreText::OnDestroyed().Count(), listeners - 1);
}

TEST_F(ScoreTextTest, AUITextRisesFromTheCanvasPointOfTheWorldPointThenShrinksAndFadesOutOnScaledTime) {
    ScoreTextSpawner& spawner = MakeSpawner();
    const engine::Vector3 world(2, -1, 10);
    ScoreTextUI* text = spawner.ShowUIText(world, "+1000<sprite=0>", engine::Color::Yellow);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTransform().Parent(), &Root().Canvas()->GetTransform());
    EXPECT_TRUE(text->GetGameObject().ActiveSelf());
    EXPECT_EQ(text->TextField()->Text(), "+1000<sprite=0>");
    const engine::Vector2 start = CanvasPoint(world);
    EXPECT_NE(start.x, 0.0f);
    EXPECT_EQ(text->GetTransform().LocalPosition(), engine::Vector3(start.x, start.y, 0));

    engine::Time::SetTimeScale(0);
    Seconds(1.0f);
    EXPECT_EQ(text->GetTransform().LocalPosition().y, start.y) << "paused, it waits";
    engine::Time::SetTimeScale(1);
    // Half of 0.8 s gives half of the 150 rise, 75, and is also the moment the fade begins, so
    // scale and alpha are still 1. The paused second before this must not count.
    Seconds(0.4f);
    EXPECT_NEAR(text->GetTransform().LocalPosition().y, start.y + 75, 2.0f) << "linear rise";
    EXPECT_NEAR(text->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the fade starts at half the duration";
    EXPECT_NEAR(Alpha(*text), 1.0f, 1e-3f);
    Seconds(0.2f);
    const float midScale = text->GetTransform().LocalScale().x;
    EXPECT_GT(midScale, 0.5f);
    EXPECT_LT(midScale, 1.0f);
    EXPECT_GT(Alpha(*text), 0.0f);
    EXPECT_LT(Alpha(*text), 1.0f);
    // The reference turns false when the object is destroyed, where the raw pointer would dangle.
    // By the check 0.85 s of scaled time have passed.
    engine::Ref<ScoreTextUI> kept(text);
    Seconds(0.25f);
    EXPECT_FALSE(kept) << "gone after 0.8 s";
}

TEST_F(ScoreTextTest, ADurationOfTwoRisesForTwoSecondsAndFadesDuringTheLastOne) {
    ScoreTextSpawner& spawner = MakeSpawner();
    engine::Ref<ScoreTextUI> text(spawner.ShowUIText(CanvasCentre, "+2", 2.0f));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Duration(), 2.0f);
    const float start = text->GetTransform().LocalPosition().y;
    struct Step {
        float seconds;  // since the previous step
        float rise;
        bool fading;
    };
    // The steps add up to 0.5, 0.95, 1.5 and 1.9 s, and the rise is 150 * t / 2: 0.95 s gives
    // 71.25. The fade starts at 2 * 0.5 = 1 s, so the second step stops just short of it. A frame
    // moves the text by 1.25, within the tolerance of 2.
    for (Step s : {Step{0.5f, 37.5f, false}, Step{0.45f, 71.25f, false}, Step{0.55f, 112.5f, true},
                   Step{0.4f, 142.5f, true}}) {
        Seconds(s.seconds);
        SCOPED_TRACE(s.rise);
        EXPECT_NEAR(text->GetTransform().LocalPosition().y - start, s.rise, 2.0f);
        EXPECT_EQ(Alpha(*text) < 1.0f, s.fading);
        EXPECT_EQ(text->GetTransform().LocalScale().x < 1.0f, s.fading);
    }
    Seconds(0.15f);
    EXPECT_FALSE(text);
}

TEST_F(ScoreTextTest, TheCanvasGroupAndTheSpritesFadeWithTheLabelToNothing) {
    struct Case {
        const char* name;
        bool canvasGroup;
        bool world;
    };
    for (Case c : {Case{"UI text with a canvas group", true, false}, Case{"UI text without one", false, false},
                   Case{"world text with a sprite", false, true}}) {
        SCOPED_TRACE(c.name);
        ScoreTextSpawner& spawner = MakeSpawner(c.canvasGroup);
        // The cast gives the two branches a common base type; pointers to the two derived classes
        // do not convert to each other.
        ScoreText* text = c.world ? static_cast<ScoreText*>(spawner.ShowWorldText(CanvasCentre, "+1", engine::Color::Green))
                                  : spawner.ShowUIText(CanvasCentre, "+1");
        ASSERT_NE(text, nullptr);
        auto* group = text->GetComponent<engine::CanvasGroup>();
        auto* sprite = text->GetComponentInChildren<engine::SpriteRenderer>();
        EXPECT_EQ(group != nullptr, c.canvasGroup);
        EXPECT_EQ(sprite != nullptr, c.world);
        // Each fading part's alpha beside the label's, at every frame of the fade and as the text goes.
        std::vector<std::pair<float, float>> alphas;
        // Takes the group's alpha if there is one, else the sprite's. With neither, the label is
        // compared with itself and that case rests on the final alpha.
        auto sample = [&](ScoreText& t) {
            float other = group ? group->Alpha() : sprite ? sprite->Color().a : Alpha(t);
            alphas.emplace_back(Alpha(t), other);
        };
        // Once the loop sees the text gone, its parts can no longer be read, so the last alpha is
        // taken from the destruction signal. Other texts raise the same signal, hence the
        // comparison with this one.
        engine::ScopedConnection last = ScoreText::OnDestroyed().Connect([&](ScoreText* t) {
            if (t == text) sample(*t);
        });
        engine::Ref<ScoreText> live(text);
        // A text of 0.8 s needs about 48 frames; the cap of 60 ends the loop even if it never
        // goes.
        for (int frame = 0; frame < 60 && live; ++frame) {
            Frames(1);
            if (live) sample(*live);
        }
        ASSERT_FALSE(live);
        ASSERT_GT(alphas.size(), 10u);
        for (auto [label, other] : alphas) EXPECT_FLOAT_EQ(label, other);
        EXPECT_EQ(alphas.back().first, 0.0f);
        engine::Object::Destroy(&spawner.GetGameObject());
        Frames(1);
    }
}
