// The HUD of the booted game as the screen shows it, and the upgrades popup over it: everything the HUD draws
// lies on the screen, and every label's text fits its box (wrapping breaks no word, so one long word is wider
// than its box, and a wrapped text can be taller than it).
#include <algorithm>
#include <memory>
#include <string>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/FontFileMetrics.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/HUD.h"

class HudLayout : public BootedGame {
protected:
    // The HUD has faded in by then.
    int BootFrames() const override { return 90; }
    // Text laid out in the font the window draws with, as the game itself does.
    void BeforeBoot() override {
        std::string reason;
        std::shared_ptr<const engine::IFontMetrics> font = engine::FontFileMetrics::OpenDejaVu(reason);
        if (!font) GTEST_SKIP() << "no DejaVu Sans to measure with: " << reason;
        engine::UISystem::Get().SetFontMetrics(font);
    }
    // Past the first missions, which hide most of it.
    int MissionsDone() const override { return OpeningMissions; }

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

// Every label with a text beneath the object has its text inside its box; returns how many were looked at.
int ExpectLabelsInTheirBoxes(const engine::GameObject& root) {
    int checked = 0;
    for (engine::TextLabel* label : root.GetComponentsInChildren<engine::TextLabel>(true)) {
        if (label->Text().empty()) continue;
        const engine::Rect box = static_cast<const engine::RectTransform&>(label->GetTransform()).GetRect();
        const engine::Rect text = label->TextBounds();
        EXPECT_TRUE(text.XMin() >= box.XMin() - 0.5f && text.XMax() <= box.XMax() + 0.5f &&
                    text.YMin() >= box.YMin() - 0.5f && text.YMax() <= box.YMax() + 0.5f)
            << "\"" << label->Text() << "\" on " << label->GetTransform().Parent()->GetGameObject().Name() << " takes "
            << text.width << " x " << text.height << " in a box of " << box.width << " x " << box.height;
        ++checked;
    }
    return checked;
}

TEST_F(HudLayout, EveryLabelsTextFitsItsBox) { EXPECT_GT(ExpectLabelsInTheirBoxes(Hud().GetGameObject()), 5); }

TEST_F(HudLayout, EveryLabelOfTheUpgradesPopupsRowsFitsItsBox) {
    PlayerUpgradesPopup* popup = locator->GetService<IUIFactory>()->UI()->PlayerUpgradesPopup();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(30);
    EXPECT_GT(ExpectLabelsInTheirBoxes(popup->GetGameObject()), 20);
}
