// The HUD of the booted game as the screen shows it: everything it draws lies on the screen, and every label's
// lines fit its box (wrapping breaks no word, so one long word is wider than its box).
#include <algorithm>
#include <string>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

class HudLayout : public BootedGame {
protected:
    // The HUD has faded in by then.
    int BootFrames() const override { return 90; }

    HUD& Hud() {
        UI* ui = locator->GetService<IUIFactory>()->UI();
        if (!ui || !ui->HUD()) throw std::runtime_error("the UI root has no HUD");
        return *ui->HUD();
    }
};

TEST_F(HudLayout, EveryPartOfTheHudLiesOnTheScreen) {
    // The canvas covers the screen: its rectangle is the screen's, in canvas units.
    const engine::RectTransform& canvas = *locator->GetService<IUIFactory>()->UI()->CanvasRectTransform();
    const engine::Rect screen = canvas.GetRect();
    int checked = 0;
    for (engine::Graphic* graphic : Hud().GetGameObject().GetComponentsInChildren<engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&graphic->GetTransform());
        ASSERT_NE(rect, nullptr) << graphic->Name();
        const auto corners = rect->GetWorldCorners();
        const engine::Vector3 low = canvas.InverseTransformPoint(corners[0]), high = canvas.InverseTransformPoint(corners[2]);
        EXPECT_TRUE(low.x >= screen.x - 0.5f && high.x <= screen.x + screen.width + 0.5f && low.y >= screen.y - 0.5f &&
                    high.y <= screen.y + screen.height + 0.5f)
            << graphic->Name() << " under " << graphic->GetTransform().Parent()->GetGameObject().Name() << " spans "
            << low.x << ", " << low.y << " to " << high.x << ", " << high.y << " on the canvas from " << screen.x
            << ", " << screen.y << " to " << screen.x + screen.width << ", " << screen.y + screen.height;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(HudLayout, EveryLabelsLinesFitItsBox) {
    int checked = 0;
    for (engine::TextLabel* label : Hud().GetGameObject().GetComponentsInChildren<engine::TextLabel>(true)) {
        if (label->Text().empty()) continue;
        const auto& rect = static_cast<const engine::RectTransform&>(label->GetTransform());
        const auto& lines = label->LineWidths();
        const float widest = lines.empty() ? 0.0f : *std::max_element(lines.begin(), lines.end());
        EXPECT_LE(widest, rect.GetRect().width + 0.5f)
            << "\"" << label->Text() << "\" on " << label->GetTransform().Parent()->GetGameObject().Name();
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
