/*
 * Starts scale, colour and alpha tweens, steps the engine through fixed frames to a chosen moment
 * and reads the value there. The tests in this fixture advance time through Seconds, which turns a
 * duration into a number of frames. Tables of cases send different helpers through the same steps,
 * and the checks cover both the value on the way and the value at the end.
 */
#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

using engine::Vector3;

class TweenExtensionsTest : public EngineTest {
protected:
    // The peak and end times in the tests are multiples of this step, so they fall on the end of a
    // frame and not between two.
    static constexpr float Step = 0.01f;
    // Adding 0.5 rounds to the nearest frame. A quotient such as 0.2 / 0.01 may come out just
    // below 20 in floating point, and a bare cast would then run 19 frames and miss the end.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f), Step); }
};

TEST_F(TweenExtensionsTest, ScalePresetsPeakAndSettleOnTime) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform&)> start;
        // Both times are in seconds from the call that starts the tween, so a delay is included in
        // them.
        float peakAt, peak, endAt, end;
    };
    // PopupAnimation peaks after a third of its duration, 0.1 of 0.3 s, and AppearAnimation after
    // half, 0.2 of 0.4 s. The delay of 0.5 s moves the popup's peak from 0.1 to 0.6 and its end
    // from 0.3 to 0.8.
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
        // Popup multiplies the scale it finds: from 2 with factor 2.0 it peaks at 4 and returns to
        // 2. The start has to be set before the tween is started.
        if (std::string(c.name) == "Popup") object->GetTransform().SetLocalScale({2, 2, 2});
        c.start(object->GetTransform());
        Seconds(c.peakAt);
        EXPECT_NEAR(object->GetTransform().LocalScale().x, c.peak, 1e-3f);
        // The first call already reached the peak, so only the remainder is stepped, for example
        // 0.8 - 0.6 = 0.2 s or 20 frames.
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
    // The blink remembers the blue it found when it was called, so this green is overwritten at
    // the end.
    image->SetColor(engine::Color::Green);  // changed meanwhile
    Seconds(0.2f);
    EXPECT_EQ(image->GetColor(), engine::Color::Blue);

    // A colour given as the fourth argument replaces the remembered one, so the image ends red
    // although it was blue at the call.
    TweenExtensions::BlinkColor(*image, engine::Color::White, 0.3f, engine::Color::Red);
    Seconds(0.3f);
    EXPECT_EQ(image->GetColor(), engine::Color::Red);
}

// Colour and alpha tweens of a sprite (and of an image, which has its own pair) reach their ends; a fade moves
// only the alpha, so a colour set meanwhile stays; the graphic is the target.
TEST_F(TweenExtensionsTest, SpriteAndImageColourAndAlphaTweens) {
    using engine::Color;
    struct Case {
        const char* name;
        bool sprite;
        bool fade;
        Color half;  // from white, after half the time (a fade's colour set to red meanwhile)
        Color end;
    };
    // Halfway from white to (0, 0.5, 1, 0.5) each channel is the mean of its ends: 0.5, 0.75, 1
    // and 0.75. A fade from alpha 1 to 0 is at 0.5 there.
    const std::vector<Case> cases = {
        {"sprite colour", true, false, Color(0.5f, 0.75f, 1.0f, 0.75f), Color(0, 0.5f, 1, 0.5f)},
        {"sprite alpha", true, true, Color(1, 0, 0, 0.5f), Color(1, 0, 0, 0)},
        {"image colour", false, false, Color(0.5f, 0.75f, 1.0f, 0.75f), Color(0, 0.5f, 1, 0.5f)},
        {"image alpha", false, true, Color(1, 0, 0, 0.5f), Color(1, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = engine::GameObject::Create(c.name);
        engine::SpriteRenderer* sprite = c.sprite ? object->AddComponent<engine::SpriteRenderer>() : nullptr;
        engine::Image* image = c.sprite ? nullptr : object->AddComponent<engine::Image>();
        // Both branches need a common type, so one is cast to the base class and the other
        // converts to it.
        const engine::Object* target = sprite ? static_cast<const engine::Object*>(sprite) : image;
        auto read = [&] { return sprite ? sprite->Color() : image->GetColor(); };
        auto write = [&](const Color& v) { sprite ? sprite->SetColor(v) : image->SetColor(v); };
        auto start = [&](float duration) {
            if (c.fade) {
                return sprite ? TweenExtensions::DoFade(*sprite, 0.0f, duration)
                              : TweenExtensions::DoFade(*image, 0.0f, duration);
            }
            return sprite ? TweenExtensions::DoColor(*sprite, c.end, duration)
                          : TweenExtensions::DoColor(*image, c.end, duration);
        };

        // Linear easing makes half the time equal half the change; with another curve the values
        // in the table would not hold.
        start(0.2f).SetEase(engine::Ease::Linear);
        Seconds(0.1f);
        // The current alpha is written back unchanged, so only red, green and blue are disturbed
        // while the fade runs.
        if (c.fade) write(Color(1, 0, 0, read().a));
        Color half = read();
        EXPECT_NEAR(half.r, c.half.r, 1e-3f);
        EXPECT_NEAR(half.g, c.half.g, 1e-3f);
        EXPECT_NEAR(half.b, c.half.b, 1e-3f);
        EXPECT_NEAR(half.a, c.half.a, 1e-3f);
        Seconds(0.1f);
        EXPECT_EQ(read(), c.end);

        // White differs from every end value, so a tween that outlived KillTarget would show
        // within the next 0.1 s. The returned 1 shows that the tween was registered under the
        // component itself.
        write(Color::White);
        start(1.0f);
        EXPECT_EQ(engine::Tweens::KillTarget(target), 1);
        Seconds(0.1f);
        EXPECT_EQ(read(), Color::White);
    }
}
