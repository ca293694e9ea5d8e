#pragma once
// The game's button feel on top of the base: it shrinks while pressed, overshoots and settles when released,
// greys out while inactive, shakes now and then to draw the eye (IsShakeEnabled), and repeats its click while
// held (IsHoldToClickEnabled), faster and faster. Every tween runs on unscaled time, so buttons animate while
// the world is paused; press, release and interactivity tweens share one id, the shake another.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/UI/Buttons/BaseButton.h"

namespace engine {
class Graphic;
class RectTransform;
class TextLabel;
}  // namespace engine

class HyperCasualButton : public BaseButton {
public:
    static constexpr float FirstHoldWait = 0.3f;

    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Activate() { ToInteractive(); }
    void Deactivate() { ToNonInteractive(); }
    void ToInteractive() override;
    void ToNonInteractive() override;
    void PlayShake();
    void StopShake(bool animateScale);
    void StopShakeNow();
    void StopAnimations();
    void StartHoldToClick();
    void StopHoldToClick();
    void InitializeColors();

    engine::TextLabel* Text() const { return text.Get(); }
    void SetText(engine::TextLabel* value);
    engine::RectTransform* BaseRect() const { return baseRect.Get(); }
    // The first graphic's colour as recorded; white, with a warning, for a button without graphics.
    engine::Color Color() const;
    bool IsShakeEnabled() const { return shakeEnabled; }
    void SetShakeEnabled(bool value) { shakeEnabled = value; }
    bool IsHoldToClickEnabled() const { return holdToClickEnabled; }
    void SetHoldToClickEnabled(bool value) { holdToClickEnabled = value; }
    // The wait after the n-th auto-click (n from 0): 0.2 s down to 0.05 s over eight clicks.
    static float HoldWait(int n);

    void OnEnable() override { PlayShake(); }
    void OnDisable() override { StopShakeNow(); }
    void OnDestroy() override { StopAnimations(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;
    void Down() override;
    void Up() override;
    void FailedUp() override;
    // A variant may refuse to repeat its click (one that cannot pay, say).
    virtual bool CanHoldToClick() const { return true; }
    void SetGraphicsColor(const engine::Color& color);
    void SetGraphicsToRecordedColors();

private:
    void KillTweens() const;
    void AnimateLook(const engine::Vector3& scale, const engine::Color* color);
    engine::Routine HoldToClick();

    engine::Ref<engine::RectTransform> baseRect;
    engine::Vector2 scale{0.85f, 1.15f};
    std::vector<engine::Ref<engine::Graphic>> images;
    engine::Color pressedColor{1, 1, 1, 1};
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::TextLabel> text;
    bool shakeEnabled = false;
    bool holdToClickEnabled = false;
    engine::Vector3 initialScale = engine::Vector3::One;
    engine::Quaternion initialRotation = engine::Quaternion::Identity;
    std::vector<engine::Color> initialColorsImages;
    engine::RoutineHandle holdToClick;
    int tweenId = 0;
    std::string shakeTweenId;
};
