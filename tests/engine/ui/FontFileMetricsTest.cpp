// The real font's measures, read from DejaVu Sans's files without a display, and labels laid out with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIFixture.h"
#include "engine/ui/FontFileMetrics.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

class FontFileMetricsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        std::string reason;
        metrics = FontFileMetrics::OpenDejaVu(reason);
        // GTEST_SKIP in SetUp also keeps the test body from running, so the tests use metrics
        // without checking it for null.
        if (!metrics) GTEST_SKIP() << "no DejaVu Sans: " << reason;
    }
    std::shared_ptr<FontFileMetrics> metrics;
};

TEST_F(FontFileMetricsTest, AdvancesAreTheFontsWholePixelsAtItsSizeScaledToEachFontSize) {
    const struct {
        char32_t character;
        bool bold;
        float pixels;  // at 48
    } cases[] = {
        {U'W', false, 47}, {U'i', false, 13}, {U'W', true, 53}, {U'i', true, 16}, {U' ', false, 15}, {U'0', false, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        EXPECT_FLOAT_EQ(metrics->Advance(c.character, 48, c.bold), c.pixels);
        // The advance is scaled from the whole pixels at 48 and not rounded again: W is 47 at 48,
        // so 23.5 at 24 and 117.5 at 120.
        EXPECT_FLOAT_EQ(metrics->Advance(c.character, 24, c.bold), c.pixels / 2);
        EXPECT_FLOAT_EQ(metrics->Advance(c.character, 120, c.bold), c.pixels * 2.5f);
    }
    EXPECT_FLOAT_EQ(metrics->LineHeight(48), 56);
    EXPECT_FLOAT_EQ(metrics->LineHeight(96), 112);
    EXPECT_FLOAT_EQ(metrics->SpriteAdvance(30), 30);

    std::string reason;
    // A file that cannot be opened gives null, and the reason must name its path.
    EXPECT_EQ(FontFileMetrics::Open("/no/such/font.ttf", FontFileMetrics::DejaVuBold(), reason), nullptr);
    EXPECT_NE(reason.find("/no/such/font.ttf"), std::string::npos) << reason;
}

// At 48: "Recruiting" is 244 wide, the space 15, "speed" 145; lines are 56 high.
TEST_F(FontFileMetricsTest, LabelsBreakTheirLinesAndAlignByTheFontsWidths) {
    UISystem::Get().SetFontMetrics(metrics);
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(48);
    label->SetText("Recruiting speed");
    ASSERT_EQ(label->LineWidths().size(), 1u);
    EXPECT_FLOAT_EQ(label->LineWidths()[0], 404);

    // 404 no longer fits in 300, so the line breaks at the space, whose 15 then counts in neither
    // line: 404 - 15 = 244 + 145.
    rect->SetSizeDelta({300, 200});
    ASSERT_EQ(label->LineWidths().size(), 2u) << "the second word goes to the next line";
    EXPECT_FLOAT_EQ(label->LineWidths()[0], 244);
    EXPECT_FLOAT_EQ(label->LineWidths()[1], 145);
    // Counted from the start of its line, the d begins after 115 of advances, and its own 30
    // completes the 145.
    const TextLabel::PlacedGlyph& last = label->Glyphs().back();
    EXPECT_EQ(last.line, 1);
    EXPECT_FLOAT_EQ(last.x, 115) << "the d of speed, after s, p, e and e";

    // The two lines' block, 244 x 112, in the 300 x 200 label centred on its pivot.
    const struct {
        TextAnchor alignment;
        // The lower-left corner of the block, measured from the label's pivot with y upwards. Left
        // is -300 / 2 = -150, centre -244 / 2 = -122 and right 150 - 244 = -94; upper is 100 - 112
        // = -12, middle -112 / 2 = -56 and lower -200 / 2 = -100.
        float x, y;
    } cases[] = {
        {TextAnchor::UpperLeft, -150, -12},  {TextAnchor::UpperCenter, -122, -12},  {TextAnchor::UpperRight, -94, -12},
        {TextAnchor::MiddleLeft, -150, -56}, {TextAnchor::MiddleCenter, -122, -56}, {TextAnchor::MiddleRight, -94, -56},
        {TextAnchor::LowerLeft, -150, -100}, {TextAnchor::LowerCenter, -122, -100}, {TextAnchor::LowerRight, -94, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->SetAlignment(c.alignment);
        const Rect bounds = label->TextBounds();
        EXPECT_FLOAT_EQ(bounds.x, c.x);
        EXPECT_FLOAT_EQ(bounds.y, c.y);
        EXPECT_FLOAT_EQ(bounds.width, 244);
        EXPECT_FLOAT_EQ(bounds.height, 112);
    }
}

}  // namespace
