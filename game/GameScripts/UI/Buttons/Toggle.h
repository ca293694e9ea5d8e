#pragma once
// An ON/OFF switch: the handle slides between its off position (where the template puts it) and the mirror
// of it, while the fill grows or shrinks along x. A click does not switch it; its owner does. The slides run
// on unscaled time, since the settings window switches them while the world is paused, and a switch at once
// ends a running slide.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

class Toggle : public HyperCasualButton {
public:
    static constexpr float SlideTime = 0.2f;

    void ToggleOn();
    void ToggleOff();
    void ToggleOnNow();
    void ToggleOffNow();
    void ToggleOpposite();
    bool IsOn() const { return isOn; }

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnInitialize() override;

private:
    // The toggle object's instance id: the button's press tweens go by the component's, and a click (which
    // switches the toggle from its handler) must not cut the release short.
    int SlideTweenId() const { return GetGameObject().GetInstanceID(); }
    void Slide(bool on);
    void SetNow(bool on);

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::TextLabel> handleText;
    float handleOffPosition = 0;
    bool isOn = false;
};
