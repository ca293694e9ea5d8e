// A currency change as a reward line, and the named text gradients the designers' labels use.
#include <string>
#include <vector>

#include "UI/UIFixture.h"
#include "engine/ui/TextGradients.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Quests/RewardItem.h"
#include "game/GameScripts/UI/Common/TextGradientPresets.h"

// Tests two small components: one writes a currency change into a label, the other fills a
// registry of gradients shared by the whole process.
class RewardLinesTest : public UIFixture {
protected:
    // The presets are the run's: a test before this one may have left some.
    void SetUp() override {
        UIFixture::SetUp();
        engine::TextGradients::Clear();
    }
    void TearDown() override {
        // Cleared before the base tears down, so that presets such as "Blue" do not reach a later
        // test.
        engine::TextGradients::Clear();
        UIFixture::TearDown();
    }
};

TEST_F(RewardLinesTest, ALineShowsTheCurrencysSpriteTheSignAndTheAmountInItsColour) {
    auto& line = LoadComponent<RewardItem>(R"({"objects": [{"name": "Line", "components": [
        {"type": "RewardItem", "rewardText": 2, "positiveColor": [0, 1, 0, 1], "negativeColor": [1, 0, 0, 1]},
        {"type": "TextLabel", "id": 2}]}]})");
    struct Case {
        CurrencyId currency;
        // Unsigned, so the sign in the text can come only from the flag below.
        std::uint64_t amount;
        bool positive;
        std::string text;
        engine::Color color;
    };
    // Amounts are written in full, 1250 and not a shortened form, and a zero still gets the plus
    // sign and colour its flag asks for.
    const std::vector<Case> cases = {
        {CurrencyId::Gems, 50, false, "<sprite=2>-50", engine::Color(1, 0, 0, 1)},
        {CurrencyId::Bills, 1250, true, "<sprite=0>+1250", engine::Color(0, 1, 0, 1)},
        {CurrencyId::Experience, 0, true, "<sprite=3>+0", engine::Color(0, 1, 0, 1)},
    };
    // One line is reused, so each SetData has to replace both the text and the colour left by the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        line.SetData(c.currency, c.amount, c.positive);
        EXPECT_EQ(line.RewardText()->Text(), c.text);
        EXPECT_EQ(line.RewardText()->GetColor(), c.color);
    }
}

TEST_F(RewardLinesTest, PresetsAreRegisteredWhenTheirObjectIsCreatedAndAnUnnamedOneIsSkipped) {
    // Makes sure the preset found later was registered by the load below.
    ASSERT_EQ(engine::TextGradients::Find("Blue"), nullptr);
    Load(R"({"objects": [{"name": "Gradients", "components": [{"type": "TextGradientPresets", "presets": [
        {"Name": "Blue", "Top": [0, 0.5, 1, 1], "Bottom": [0, 0, 1, 1]},
        {"Name": "", "Top": [1, 1, 1, 1], "Bottom": [0, 0, 0, 1]}]}]}]})");
    const engine::TextGradients::Preset* blue = engine::TextGradients::Find("Blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->top, engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(blue->bottom, engine::Color(0, 0, 1, 1));
    // An empty name must not become a key in the registry either.
    EXPECT_EQ(engine::TextGradients::Find(""), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the unnamed preset is named as skipped";
}
