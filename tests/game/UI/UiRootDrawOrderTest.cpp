// The game's own UI root, drawn: at every point of the screen, what the UI draws last is what the event system's
// ray cast hits first, on every canvas of the root, with the HUD open and with the upgrades popup over it.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/core/GameObject.h"
#include "engine/draw/UiDrawListBuilder.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/UI/UI.h"

namespace {

float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 p) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

}  // namespace

class UiRootDrawOrder : public BootedGame {
protected:
    int BootFrames() const override { return 90; }
    // Past the opening missions, which hide most of the HUD.
    int MissionsDone() const override { return OpeningMissions; }

    UI& Root() {
        UI* ui = locator->GetService<IUIFactory>()->UI();
        if (!ui) throw std::runtime_error("no UI root");
        return *ui;
    }

    // Every image the rays can hit becomes a plain rectangle of a colour of its own; every other graphic draws
    // nothing and takes no rays (a label is hit on its whole box but drawn as its glyphs); canvases outside the
    // root are switched off. What is left to compare is the order.
    void Mark() {
        for (engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>()) {
            if (!canvas->GetTransform().IsChildOf(Root().GetTransform())) canvas->SetEnabled(false);
        }
        int n = 0;
        for (engine::Graphic* graphic : Root().GetGameObject().GetComponentsInChildren<engine::Graphic>(true)) {
            auto* image = dynamic_cast<engine::Image*>(graphic);
            if (!image || !graphic->RaycastTarget()) {
                graphic->SetColor(engine::Color(0, 0, 0, 0));
                graphic->SetRaycastTarget(false);
                continue;
            }
            ++n;
            image->SetSprite(nullptr);
            image->SetType(engine::Image::Type::Simple);
            image->SetColor(engine::Color(static_cast<float>(n % 16) / 15, static_cast<float>(n / 16 % 16) / 15,
                                          static_cast<float>(n / 256) / 15, 1));
            colours[ColourKey(image->GetColor())] = graphic->GetGameObject().Name();
        }
    }

    static int ColourKey(const engine::Color& c) {
        return static_cast<int>(c.r * 15 + 0.5f) + 16 * static_cast<int>(c.g * 15 + 0.5f) +
               256 * static_cast<int>(c.b * 15 + 0.5f);
    }

    // The opaque colour drawn last over the screen point, or none.
    std::optional<engine::Color> TopColourAt(engine::Vector2 p) const {
        std::optional<engine::Color> top;
        for (const engine::UiBatch& b : list.batches) {
            if (b.clipped && !b.clip.Contains(p)) continue;
            for (std::size_t i = b.first; i + 2 < b.first + b.count; i += 3) {
                if (list.vertices[i].color.a < 0.99f) continue;
                auto at = [&](std::size_t k) {
                    const engine::Vector4 clip = b.viewProjection * engine::Vector4(list.vertices[k].position, 1);
                    return engine::Vector2((clip.x / clip.w + 1) / 2 * width, (clip.y / clip.w + 1) / 2 * height);
                };
                if (InTriangle(at(i), at(i + 1), at(i + 2), p)) top = list.vertices[i].color;
            }
        }
        return top;
    }

    // Compares the two orders on a grid over the screen; returns the points compared.
    int Compare() {
        Frames(1);
        builder.Build(list, width, height);
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!events) throw std::runtime_error("no event system");
        int compared = 0;
        for (float x = 3.37f; x < width; x += 23) {
            for (float y = 4.61f; y < height; y += 29) {
                std::vector<engine::RaycastResult> hits;
                events->RaycastAll({x, y}, hits);
                const std::optional<engine::Color> drawn = TopColourAt({x, y});
                if (hits.empty()) {
                    EXPECT_FALSE(drawn) << colours[ColourKey(*drawn)] << " is drawn where nothing is hit at " << x
                                        << ", " << y;
                    continue;
                }
                const engine::GameObject* first = hits[0].Target.Get();
                const auto* image = first->GetComponent<engine::Image>();
                if (!drawn || !image) {
                    ADD_FAILURE() << first->Name() << " is hit but not drawn at " << x << ", " << y;
                    continue;
                }
                EXPECT_EQ(ColourKey(*drawn), ColourKey(image->GetColor()))
                    << first->Name() << " is hit first at " << x << ", " << y << " but "
                    << colours[ColourKey(*drawn)] << " is drawn over it";
                ++compared;
            }
        }
        return compared;
    }

    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::UiDrawListBuilder builder;
    engine::UiDrawList list;
    std::map<int, std::string> colours;
};

TEST_F(UiRootDrawOrder, WhatTheHudDrawsOnTopIsWhatThePointerHitsFirst) {
    Mark();
    EXPECT_GT(Compare(), 200);
}

TEST_F(UiRootDrawOrder, WithTheUpgradesPopupOpenWhatIsDrawnOnTopIsWhatThePointerHitsFirst) {
    PlayerUpgradesPopup* popup = Root().PlayerUpgradesPopup();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    // Its fade-in has ended by then: its groups let rays through to what they show.
    Frames(30);
    ASSERT_TRUE(popup->IsOpen());
    Mark();
    EXPECT_GT(Compare(), 200);
}
