/*
 * Parses small JSON texts and feeds them through FromJson into gradients and animation curves.
 * Each read takes a context naming the document, and the outcome is checked both on the stored
 * keys and by evaluating between them, since the texts list some keys out of time order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"
#include "engine/events/Exceptions.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"

using namespace engine;

namespace {

JsonReadContext Context() {
    JsonReadContext context;
    context.document = "configs/Effects.json";
    return context;
}

}  // namespace

TEST(RenderDocuments, AGradientIsReadWithItsModeAndKeysInTimeOrder) {
    auto json = nlohmann::json::parse(R"({
        "mode": 1,
        "colorKeys": [{"color": [0, 0, 1, 1], "time": 1}, {"color": [1, 0, 0, 1], "time": 0.5}],
        "alphaKeys": [{"alpha": 1, "time": 0.5}, {"alpha": 0.25, "time": 1}]
    })");
    JsonReadContext context = Context();
    Gradient g;
    FromJson(json, g, context);
    EXPECT_EQ(g.GetMode(), Gradient::Mode::Fixed);
    ASSERT_EQ(g.ColorKeys().size(), 2u);
    EXPECT_EQ(g.ColorKeys()[0].time, 0.5f);
    // In Fixed mode 0.2 takes the keys at 0.5, red with alpha 1. At 0.7 the next keys are those at
    // 1, blue with alpha 0.25.
    EXPECT_EQ(g.Evaluate(0.2f), Color::Red);
    EXPECT_EQ(g.Evaluate(0.7f), Color(0, 0, 1, 0.25f));
}

// A number that matches no mode must throw instead of being cast into an invalid enumeration
// value.
TEST(RenderDocuments, AGradientModeOutsideTheEnumerationIsRefused) {
    JsonReadContext context = Context();
    Gradient g;
    EXPECT_THROW(FromJson(nlohmann::json::parse(R"({"mode": 7})"), g, context), DocumentException);
}

TEST(RenderDocuments, ACurveIsReadWithItsTangents) {
    auto json = nlohmann::json::parse(R"({"keys": [
        {"time": 1, "value": 10, "inTangent": 0, "outTangent": 0},
        {"time": 0, "value": 0, "inTangent": 0, "outTangent": 10}]})");
    JsonReadContext context = Context();
    AnimationCurve curve;
    FromJson(json, curve, context);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    // Hermite at the middle: half of each value plus an eighth of the first key's out-slope over the span.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f * 10 + 0.125f * 10, 1e-4f);
}
