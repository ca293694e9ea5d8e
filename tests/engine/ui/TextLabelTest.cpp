#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace {

class TextLabelTest : public UITest {};

// A 200 x 100 label centred on its pivot, with margins left 10, top 5, right 20, bottom 15: the text goes in
// the area from x -90 to 80 and y -35 to 45. "abcd\nab" at size 20 is 40 wide (the longer line) and 50 high.
TEST_F(TextLabelTest, AlignmentPlacesTheTextBoundsInsideTheMargins) {
    struct Case {
        TextAnchor alignment;
        float x, y;  // lower-left corner of the bounds
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, -90, -5},    {TextAnchor::UpperCenter, -25, -5},   {TextAnchor::UpperRight, 40, -5},
        {TextAnchor::MiddleLeft, -90, -20},  {TextAnchor::MiddleCenter, -25, -20}, {TextAnchor::MiddleRight, 40, -20},
        {TextAnchor::LowerLeft, -90, -35},   {TextAnchor::LowerCenter, -25, -35},  {TextAnchor::LowerRight, 40, -35},
    };
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(20);
    label->SetMargin({10, 5, 20, 15});
    label->SetText("abcd\nab");
    for (const auto& c : cases) {
        label->SetAlignment(c.alignment);
        Rect bounds = label->TextBounds();
        EXPECT_FLOAT_EQ(bounds.x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(bounds.y, c.y) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(bounds.width, 40) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(bounds.height, 50) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextLabelTest, TheMeasurementPlacesEachVisibleCharacterOnItsLineAndWrappedWordsMoveWhole) {
    // Size 10: characters 5 wide, inline sprites 10. In 22 units "ab cd" wraps before "cd".
    RectTransform* rect = MakeRect("Label", Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {22, 100});
    auto* label = rect->GetGameObject().AddComponent<TextLabel>();
    label->SetFontSize(10);
    label->SetText("ab cde\n<sprite=0>x");
    using G = TextLabel::PlacedGlyph;
    const std::vector<G> expected = {
        {U'a', 0, 0, 0}, {U'b', 0, 0, 5}, {U'c', 0, 1, 0}, {U'd', 0, 1, 5}, {U'e', 0, 1, 10},
        {0, 1, 2, 0},    {U'x', 2, 2, 10},
    };
    const std::vector<TextLabel::PlacedGlyph>& glyphs = label->Glyphs();
    ASSERT_EQ(glyphs.size(), expected.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].character, expected[i].character) << i;
        EXPECT_EQ(glyphs[i].run, expected[i].run) << i;
        EXPECT_EQ(glyphs[i].line, expected[i].line) << i;
        EXPECT_FLOAT_EQ(glyphs[i].x, expected[i].x) << i;
    }
    EXPECT_EQ(label->LineWidths(), (std::vector<float>{10, 15, 15}));
    EXPECT_EQ(label->LineCount(), 3);
    // Without wrapping the words stay on their line.
    label->SetWordWrapping(false);
    EXPECT_FLOAT_EQ(label->Glyphs()[2].x, 15);
    EXPECT_EQ(label->LineWidths(), (std::vector<float>{30, 15}));
}

}  // namespace
