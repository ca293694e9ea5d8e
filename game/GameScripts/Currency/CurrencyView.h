#pragma once
// Shows an amount of a currency with its icon. A count-up runs on unscaled time, from the amount the view was
// last given to the new one; a label that is not shown takes the new amount at once. The popup scales the icon
// up and back and plays the effect.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class TextLabel;
}  // namespace engine

class CurrencyView : public engine::Behaviour {
public:
    engine::Image* Icon() const { return icon.Get(); }
    engine::TextLabel* TextField() const { return textField.Get(); }
    // Seconds of a count-up.
    float AnimationTime = 0.5f;
    // The amount the view was last given, also while a count-up still runs towards it.
    std::uint64_t CurrentAmount() const { return currentAmount; }
    bool IsCountingUp() const { return static_cast<bool>(textAnimation); }

    void SetIcon(engine::Sprite* sprite);
    void ShowIcon();
    void HideIcon();
    void SetText(const std::string& text);
    void SetText(std::uint64_t amount);
    void SetTextAnimated(std::uint64_t amount);
    // Counts up (or down) to the value over the duration (a negative one is AnimationTime), then calls back.
    void SetText(std::uint64_t value, float duration, std::function<void()> onComplete);
    // Leaves the label where the count-up was; no callback.
    void StopTextAnimation();
    // Only while the view is shown.
    void PlayPopupAnimation();

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    bool IsLabelShown() const;

private:
    engine::Routine CountUp(std::uint64_t value, float duration, std::function<void()> onComplete);
    void ShowNumber(std::uint64_t amount);

    engine::Ref<engine::TextLabel> textField;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::ParticleSystem> effect;
    engine::RoutineHandle textAnimation;
    std::uint64_t currentAmount = 0;
};
