#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

using engine::Vector3;

class TweenExtensionsTest : public EngineTest {
protected:
    static constexpr float Step = 0.01f;
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }
};

TEST_F(TweenExtensionsTest, ScalePresetsPeakAndSettleOnTime) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform&)> start;
        float peakAt, peak, endAt, end;
    };
    const std::vector<Case> cases = {
        {"PopupAnimation", [](engine::Transform& t) { TweenExtensions::PopupAnimation(t, 0.3f, 1.5f); }, 0.1f, 1.5f,
         0.3f, 1.0f},
        {"AppearAnimation", [](engine::Transform& t) { TweenExtensions::AppearAnimation(t, 0.4f, 1.2f); }, 0.2f, 1.2f,
         0.4f, 1.0f},
        {"PopupGeneric", [](engine::Transform& t) { TweenExtensions::PopupGeneric(t, 1.0f, 1.3f, 0.9f, 0.0f, 0.25f); },
         0.25f, 1.3f, 1.0f, 0.9f},
        {"delayed PopupAnimation",
         [](engine::Transform& t) { TweenExtensions::PopupAnimation(t, 0.3f, 1.5f, 0.5f); }, 0.6f, 1.5f, 0.8f, 1.0f},
        {"Popup", [](engine::Transform& t) { TweenExtensions::Popup(t, 2.0f, 0.6f); }, 0.2f, 4.0f, 0.6f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = engine::GameObject::Create(c.name);
        if (std::string(c.name) == "Popup") object->GetTransform().SetLocalScale({2, 2, 2});
        c.start(object->GetTransform());
        Seconds(c.peakAt);
        EXPECT_NEAR(object->GetTransform().LocalScale().x, c.peak, 1e-3f);
        Seconds(c.endAt - c.peakAt);
        EXPECT_NEAR(object->GetTransform().LocalScale().y, c.end, 1e-3f);
    }
}

TEST_F(TweenExtensionsTest, BlinkReturnsToTheColourOfTheCall) {
    auto* image = engine::GameObject::Create("icon")->AddComponent<engine::Image>();
    image->SetColor(engine::Color::Blue);
    TweenExtensions::BlinkColor(*image, engine::Color::White, 0.3f);
    Seconds(0.1f);
    EXPECT_EQ(image->GetColor(), engine::Color::White);
    image->SetColor(engine::Color::Green);  // changed meanwhile
    Seconds(0.2f);
    EXPECT_EQ(image->GetColor(), engine::Color::Blue);

    TweenExtensions::BlinkColor(*image, engine::Color::White, 0.3f, engine::Color::Red);
    Seconds(0.3f);
    EXPECT_EQ(image->GetColor(), engine::Color::Red);
}
