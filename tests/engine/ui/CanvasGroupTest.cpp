/*
 * Builds small trees of canvas groups over an image and checks the alpha with which the image is
 * drawn. The group factor and the image's own colour are checked apart: the groups' alphas are
 * multiplied up the parents until a group that ignores its parents ends the walk, and the result
 * scales the drawn alpha while the stored colour stays as it was. Disabled and inactive groups
 * must drop out of the product.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

class CanvasGroupTest : public UITest {};

// Panel (alpha 0.5) holds Row (alpha 0.4), which holds an icon whose own colour has alpha 0.8.
TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree) {
    struct Case {
        const char* what;
        bool rowIgnoresParents;
        bool panelGroupEnabled;
        float iconGroupAlpha;  // a group on the icon itself; negative for none
        bool iconGroupIgnoresParents;
        float groupAlpha;  // what the groups give the icon
    };
    // With the panel at 0.5 and the row at 0.4, the first case gives 0.5 * 0.4 = 0.2. An icon
    // group of 0.5 brings that to 0.1, or stays at 0.5 when it ignores its parents.
    const std::vector<Case> cases = {
        {"the groups above multiply", false, true, -1, false, 0.2f},
        {"a group that ignores its parents starts afresh", true, true, -1, false, 0.4f},
        {"a disabled group counts for nothing", false, false, -1, false, 0.4f},
        {"a group on the object itself counts too", false, true, 0.5f, false, 0.1f},
        {"an own group that ignores its parents", false, true, 0.5f, true, 0.5f},
    };
    for (const auto& c : cases) {
        // Resetting the world and running SetUp again gives each case an empty canvas, so groups
        // from the case before cannot enter the product.
        World::Reset();
        SetUp();
        RectTransform* panel = MakeRect("Panel", Root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* panelGroup = panel->GetGameObject().AddComponent<CanvasGroup>();
        panelGroup->SetAlpha(0.5f);
        panelGroup->SetEnabled(c.panelGroupEnabled);
        RectTransform* row = MakeRect("Row", *panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* rowGroup = row->GetGameObject().AddComponent<CanvasGroup>();
        rowGroup->SetAlpha(0.4f);
        rowGroup->SetIgnoreParentGroups(c.rowIgnoresParents);
        Image* icon = MakeImage("Icon", *row, {0, 0}, {10, 10});
        icon->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
        if (c.iconGroupAlpha >= 0) {
            auto* own = icon->GetGameObject().AddComponent<CanvasGroup>();
            own->SetAlpha(c.iconGroupAlpha);
            own->SetIgnoreParentGroups(c.iconGroupIgnoresParents);
        }

        EXPECT_NEAR(CanvasGroup::GroupAlpha(icon->GetGameObject()), c.groupAlpha, 1e-6f) << c.what;
        Color drawn = icon->DrawnColor();
        // In the first case this is 0.8 * 0.2 = 0.16.
        EXPECT_NEAR(drawn.a, 0.8f * c.groupAlpha, 1e-6f) << c.what;
        EXPECT_EQ(drawn.r, 1.0f) << c.what << ": only the alpha is multiplied";
        EXPECT_EQ(drawn.g, 0.5f) << c.what;
        EXPECT_EQ(drawn.b, 0.25f) << c.what;
        EXPECT_EQ(icon->GetColor().a, 0.8f) << c.what << ": the graphic's own colour is kept";
    }
}

TEST_F(CanvasGroupTest, AlphaIsClampedAndAnInactiveGroupCountsForNothing) {
    Image* icon = MakeImage("Icon", Root(), {0, 0}, {10, 10});
    // This group sits on the canvas, above everything the test makes. It is left at alpha 0 after
    // the clamping checks, which makes it easy to see whether it takes part in a product.
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(2.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    group->SetAlpha(-1.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(icon->DrawnColor().a, 0.0f);

    RectTransform* holder = MakeRect("Holder", Root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* off = holder->GetGameObject().AddComponent<CanvasGroup>();
    off->SetAlpha(0.5f);
    // Ignoring the parents cuts off the canvas's 0, so the icon gets 0.5 rather than 0.5 * 0.
    off->SetIgnoreParentGroups(true);
    icon->GetTransform().SetParent(holder, false);
    EXPECT_EQ(icon->DrawnColor().a, 0.5f);
    // An inactive group loses its cut-off along with its alpha: the walk passes it and reaches the
    // canvas's 0.
    holder->GetGameObject().SetActive(false);
    EXPECT_EQ(CanvasGroup::GroupAlpha(icon->GetGameObject()), 0.0f) << "the canvas's group still counts";
}

}  // namespace
