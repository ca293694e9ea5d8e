/*
 * Checks changes to the gradients of trail and line renderers, made at once or animated by a
 * routine on a separate behaviour, and the blending of two gradients. A test gives a renderer a
 * known gradient, calls a helper, steps frames if the change is animated, and reads the gradient
 * back from the renderer. GradientTools keeps shared track of running animations, seen through
 * IsAnimating and RunningCount. Several tests check that an entry goes away when its animation
 * finishes, is stopped or loses its renderer.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/GameScripts/Utilities/GradientTools.h"

using engine::Color;
using engine::Gradient;

namespace {

// Adds nothing to Behaviour; it only gives the routines a component to run on.
struct Runner : engine::Behaviour {};

std::vector<float> Alphas(const Gradient& g) {
    std::vector<float> result;
    for (const auto& key : g.AlphaKeys()) result.push_back(key.alpha);
    return result;
}

std::vector<Color> Colors(const Gradient& g) {
    std::vector<Color> result;
    for (const auto& key : g.ColorKeys()) result.push_back(key.color);
    return result;
}

// Spreads the keys evenly from 0 to 1, so four alphas stand at 0, 1/3, 2/3 and 1. A single key
// goes to 0, which avoids dividing by zero. The colours are red and blue in every case, so an
// unwanted recolouring is easy to detect.
Gradient WithAlphaKeys(std::vector<float> alphas) {
    Gradient g;
    std::vector<Gradient::AlphaKey> keys;
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        keys.push_back({alphas[i], alphas.size() > 1 ? static_cast<float>(i) / (alphas.size() - 1) : 0.0f});
    }
    g.SetKeys({{Color::Red, 0}, {Color::Blue, 1}}, keys);
    return g;
}

}  // namespace

class GradientToolsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* o = engine::GameObject::Create("fx");
        trail = o->AddComponent<engine::TrailRenderer>();
        // The line has an object of its own, so it can be destroyed while the runner, which sits
        // on the trail's object, lives on.
        line = engine::GameObject::Create("beam")->AddComponent<engine::LineRenderer>();
        runner = o->AddComponent<Runner>();
    }
    engine::TrailRenderer* trail = nullptr;
    engine::LineRenderer* line = nullptr;
    Runner* runner = nullptr;
};

TEST_F(GradientToolsTest, ImmediateFormsWriteTheChangedGradientBackToBothRendererKinds) {
    const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    struct Case {
        std::string name;
        std::vector<float> startAlphas;
        std::function<void(engine::TrailRenderer&, Runner&)> onTrail;
        std::function<void(engine::LineRenderer&, Runner&)> onLine;
        std::vector<float> alphas;
        // Tells whether both colour keys become the tint or stay red and blue.
        bool recolours;
    };
    // A time of 0 applies the change at once and a negative time changes nothing. SetAlpha acts
    // only on exactly three alpha keys, setting the outer ones to 0 and the middle one to the
    // value. With another number of keys SetColorAndAlpha leaves the colours alone too. Each
    // action is written twice because the two fields hold functions over different renderer types.
    const std::vector<Case> cases = {
        {"all keys", {1, 0.5f, 1, 1},
         [](auto& r, auto& b) { GradientTools::SetAlphaForAllKeys(r, b, 0.25f, 0); },
         [](auto& r, auto& b) { GradientTools::SetAlphaForAllKeys(r, b, 0.25f, 0); }, {0.25f, 0.25f, 0.25f, 0.25f},
         false},
        {"three-key fade", {1, 1, 1}, [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); },
         [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); }, {0, 0.7f, 0}, false},
        {"fade needs three keys (2)", {1, 1}, [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); },
         [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); }, {1, 1}, false},
        {"fade needs three keys (4)", {1, 1, 1, 1}, [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); },
         [](auto& r, auto& b) { GradientTools::SetAlpha(r, b, 0.7f, 0); }, {1, 1, 1, 1}, false},
        {"colour", {1, 0.5f}, [&](auto& r, auto& b) { GradientTools::SetColor(r, b, tint, 0); },
         [&](auto& r, auto& b) { GradientTools::SetColor(r, b, tint, 0); }, {1, 0.5f}, true},
        {"colour and fade", {1, 1, 1}, [&](auto& r, auto& b) { GradientTools::SetColorAndAlpha(r, b, tint, 0.3f, 0); },
         [&](auto& r, auto& b) { GradientTools::SetColorAndAlpha(r, b, tint, 0.3f, 0); }, {0, 0.3f, 0}, true},
        {"colour and fade needs three keys", {1, 1},
         [&](auto& r, auto& b) { GradientTools::SetColorAndAlpha(r, b, tint, 0.3f, 0); },
         [&](auto& r, auto& b) { GradientTools::SetColorAndAlpha(r, b, tint, 0.3f, 0); }, {1, 1}, false},
        {"negative time", {1, 1, 1}, [](auto& r, auto& b) { GradientTools::SetAlphaForAllKeys(r, b, 0, -1); },
         [](auto& r, auto& b) { GradientTools::SetAlphaForAllKeys(r, b, 0, -1); }, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        // Both renderers are reset for each row, so no row depends on what the one before it left.
        trail->SetColorGradient(WithAlphaKeys(c.startAlphas));
        line->SetColorGradient(WithAlphaKeys(c.startAlphas));
        c.onTrail(*trail, *runner);
        c.onLine(*line, *runner);
        const std::vector<Color> colors =
            c.recolours ? std::vector<Color>{tint, tint} : std::vector<Color>{Color::Red, Color::Blue};
        for (const Gradient& g : {trail->ColorGradient(), line->ColorGradient()}) {
            EXPECT_EQ(Alphas(g), c.alphas) << c.name;
            EXPECT_EQ(Colors(g), colors) << c.name;
        }
    }
    trail->SetColorGradient(WithAlphaKeys({1, 1, 1}));
    // This overload takes neither runner nor time.
    GradientTools::SetAlpha(*trail, 0.6f);
    EXPECT_EQ(Alphas(trail->ColorGradient()), (std::vector<float>{0, 0.6f, 0}));
    EXPECT_EQ(GradientTools::RunningCount(), 0u) << "immediate forms start no routine";
}

TEST_F(GradientToolsTest, AnAnimationReachesItsTargetExactlyAndThenForgetsTheRenderer) {
    trail->SetColorGradient(WithAlphaKeys({1, 1, 1}));
    GradientTools::SetColorAndAlpha(*trail, *runner, Color::Green, 0.5f, 0.5f);
    EXPECT_TRUE(GradientTools::IsAnimating(*trail));
    // 0.2 s of a 0.5 s animation: the middle key must lie strictly between its start of 1 and its
    // target of 0.5.
    Frames(2, 0.1f);
    const float middle = trail->ColorGradient().AlphaKeys()[1].alpha;
    EXPECT_LT(middle, 1.0f);
    EXPECT_GT(middle, 0.5f);
    // Brings the total to 0.8 s, past the end. The comparisons are exact, so the final gradient
    // must hold the target itself and not a value close to it.
    Frames(6, 0.1f);
    EXPECT_EQ(Alphas(trail->ColorGradient()), (std::vector<float>{0, 0.5f, 0}));
    EXPECT_EQ(Colors(trail->ColorGradient()), (std::vector<Color>{Color::Green, Color::Green}));
    EXPECT_FALSE(GradientTools::IsAnimating(*trail));
}

TEST_F(GradientToolsTest, ASecondAnimationReplacesTheFirstAndStartsWhereItStood) {
    line->SetColorGradient(WithAlphaKeys({1, 1}));
    GradientTools::SetAlphaForAllKeys(*line, *runner, 0, 1);
    Frames(5, 0.1f);
    // Half a second into a fade of one second towards 0, so the second animation has to start from
    // a value below 1.
    const float reached = line->ColorGradient().AlphaKeys()[0].alpha;
    ASSERT_LT(reached, 1.0f);
    GradientTools::SetAlphaForAllKeys(*line, *runner, 1, 1);
    // One entry per renderer: the new animation takes the place of the old one and does not run
    // beside it.
    EXPECT_EQ(GradientTools::RunningCount(), 1u);
    EXPECT_GE(line->ColorGradient().AlphaKeys()[0].alpha, reached) << "the first routine no longer pulls down";
    Frames(1, 0.1f);
    EXPECT_GT(line->ColorGradient().AlphaKeys()[0].alpha, reached);
    // With the frame before, 1.3 s have passed since the second call, more than its duration of 1
    // s.
    Frames(12, 0.1f);
    EXPECT_EQ(Alphas(line->ColorGradient()), (std::vector<float>{1, 1}));
    EXPECT_EQ(GradientTools::RunningCount(), 0u);
}

TEST_F(GradientToolsTest, RenderersAnimateIndependentlyAndStopOnlyTheirOwn) {
    trail->SetColorGradient(WithAlphaKeys({1, 1}));
    line->SetColorGradient(WithAlphaKeys({1, 1}));
    GradientTools::SetColor(*trail, *runner, Color::Black, 1);
    GradientTools::SetColor(*line, *runner, Color::Black, 1);
    EXPECT_EQ(GradientTools::RunningCount(), 2u);
    Frames(3, 0.1f);
    GradientTools::StopAllColorAlphaRoutines(*trail, *runner);
    // A stopped gradient stays where it was, neither returning to its start nor jumping to black.
    const Gradient frozen = trail->ColorGradient();
    Frames(3, 0.1f);
    EXPECT_EQ(trail->ColorGradient(), frozen);
    EXPECT_FALSE(GradientTools::IsAnimating(*trail));
    EXPECT_TRUE(GradientTools::IsAnimating(*line));
    // The line had the same start and has run three frames longer, so its first colour must have
    // moved on from the frozen one.
    EXPECT_NE(line->ColorGradient().ColorKeys()[0].color, frozen.ColorKeys()[0].color);
}

TEST_F(GradientToolsTest, ADestroyedRendererIsForgottenAndItsRoutineEnds) {
    line->SetColorGradient(WithAlphaKeys({1, 1}));
    GradientTools::SetAlphaForAllKeys(*line, *runner, 0, 1);
    engine::Object::Destroy(&line->GetGameObject());
    // Checked before any frame runs: the entry goes with the renderer and does not wait for the
    // routine's next step.
    EXPECT_EQ(GradientTools::RunningCount(), 0u);
    // 1.5 s is longer than the animation, so a routine still using the destroyed line would have
    // had time to log an error.
    Frames(15, 0.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The runner's end stops the routine; the renderer, once gone, leaves no entry behind either.
    trail->SetColorGradient(WithAlphaKeys({1, 1}));
    // A runner on its own object can be destroyed while the trail lives; the fixture's runner
    // shares the trail's object.
    auto* otherRunner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    GradientTools::SetAlphaForAllKeys(*trail, *otherRunner, 0, 1);
    engine::Object::Destroy(&otherRunner->GetGameObject());
    Frames(2, 0.1f);
    engine::Object::Destroy(trail);
    Frames(1);
    EXPECT_EQ(GradientTools::RunningCount(), 0u);
}

TEST_F(GradientToolsTest, BlendsAreExactAtTheEndsAndSampleEveryKeyTime) {
    Gradient a;
    a.SetKeys({{Color::Red, 0}, {Color::Green, 1}}, {{1, 0}, {0, 1}});
    Gradient b;
    b.SetKeys({{Color::Blue, 0}, {Color::White, 1}}, {{0, 0}, {0.5f, 0.25f}, {1, 1}});
    // Covers both ends, the time of b's middle alpha key, and 0.6, where neither gradient has a
    // key.
    for (float s : {0.0f, 0.25f, 0.6f, 1.0f}) {
        EXPECT_EQ(GradientTools::Lerp(a, b, 0).Evaluate(s), a.Evaluate(s)) << s;
        EXPECT_EQ(GradientTools::Lerp(a, b, 1).Evaluate(s), b.Evaluate(s)) << s;
        EXPECT_EQ(GradientTools::Lerp(a, b, 7).Evaluate(s), b.Evaluate(s)) << "t is clamped";
        EXPECT_EQ(GradientTools::Lerp(a, b, -1).Evaluate(s), a.Evaluate(s)) << "t is clamped";
    }
    const Gradient half = GradientTools::Lerp(a, b, 0.5f);
    EXPECT_EQ(half.ColorKeys().size(), 3u) << "times 0, 1 and b's alpha key at 0.25, without repeats";
    EXPECT_EQ(half.AlphaKeys().size(), 3u);
    // At time 0 red and blue mix to (0.5, 0, 0.5), and the alphas 1 and 0 to 0.5.
    EXPECT_EQ(half.Evaluate(0), (Color{0.5f, 0, 0.5f, 0.5f}));
    // The two partial blends differ in their keys: without alpha there are two alpha keys, as many
    // as a has, but without colour there are three colour keys although both inputs have two.
    EXPECT_EQ(GradientTools::LerpNoAlpha(a, b, 0.5f).AlphaKeys().size(), 2u);
    EXPECT_EQ(GradientTools::LerpNoColor(a, b, 0.5f).ColorKeys().size(), 3u);

    Gradient plain;
    Gradient other;
    other.SetKeys({{Color::Black, 0}, {Color::Black, 1}}, {{0, 0}, {0, 1}});
    // Equal key times are merged, so two gradients with keys at the same ends give two keys and
    // not four.
    EXPECT_EQ(GradientTools::Lerp(plain, other, 0.5f).ColorKeys().size(), 2u);
    EXPECT_EQ(GradientTools::Lerp(plain, other, 0.5f).AlphaKeys().size(), 2u);

    Gradient fade;
    // The last argument is the time of the opaque middle key; the alpha is 0 at the first and last
    // keys, and the colour is the same at both of its keys.
    GradientTools::Make3PointSolidColorStartEndFade(fade, Color::Yellow, 0.3f);
    EXPECT_EQ(Colors(fade), (std::vector<Color>{Color::Yellow, Color::Yellow}));
    EXPECT_EQ(Alphas(fade), (std::vector<float>{0, 1, 0}));
    EXPECT_FLOAT_EQ(fade.AlphaKeys()[1].time, 0.3f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.3f).a, 1);
}
