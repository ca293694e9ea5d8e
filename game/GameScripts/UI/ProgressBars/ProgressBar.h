#pragma once
// A fill bar. A sliced bar stretches its fill's rectangle along the bar (and, with fixSmallValueScale,
// squashes its height at small values, where a sliced graphic cannot get any narrower); a filled bar sets its
// image's fill amount. The type and direction apply once, when the bar initialises. Animated fills and the pop
// run on unscaled time. Values are not clamped.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

class ProgressBar : public engine::Behaviour {
public:
    enum class Type { Sliced = 0, Filled = 1 };
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    void UpdateFillNow(float normalizedValue);
    // Pops the bar and runs the fill from the value shown to the new one over fillDuration.
    void UpdateFillAnimated(float normalizedValue);
    // The bar's area swells to 1.01 while the fill flashes highlightColor, then both settle.
    void PopAnimation();
    void ShowProgressBarNow();
    void HideProgressBarNow();
    // Stored; they take effect only if the bar has not initialised yet.
    void SetType(Type value);
    void SetDirection(Direction value);
    void TryInitialize();

    std::string Text() const;
    void SetText(const std::string& value);
    float NormalizedValue() const { return normalizedValue; }
    Type CurrentType() const { return type; }
    Direction CurrentDirection() const { return direction; }

    void Awake() override { TryInitialize(); }
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FixScale(float value);

    engine::Ref<engine::Image> fill;
    float fillDuration = 1;
    engine::Color highlightColor{1, 0, 1, 1};
    engine::Ref<engine::TextLabel> text;
    Type type = Type::Sliced;
    Direction direction = Direction::LeftToRight;
    bool fixSmallValueScale = false;
    std::int32_t fillTweenId = 0;
    std::int32_t fillAreaTweenId = 0;
    engine::Ref<engine::RectTransform> fillRect;
    engine::Ref<engine::RectTransform> fillArea;
    engine::Color initialColor = engine::Color::White;
    bool isInitialized = false;
    float normalizedValue = 0;
};

template <>
struct engine::EnumTraits<ProgressBar::Type> : engine::EnumRange<0, 1> {};
template <>
struct engine::EnumTraits<ProgressBar::Direction> : engine::EnumRange<0, 1> {};
