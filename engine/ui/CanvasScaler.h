#pragma once
// Scales a screen-space canvas so that its layouts hold on any window size: with ScaleWithScreenSize the
// canvas keeps the reference resolution's units, blending between matching the width (0) and the
// height (1) logarithmically, so that a screen twice as wide and half as high at 0.5 keeps the scale 1.
#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode UiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode value) { scaleMode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    // Components at or below zero are refused with a warning.
    void SetReferenceResolution(Vector2 value);
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    // The factor of ConstantPixelSize.
    float ConstantScaleFactor() const { return constantScaleFactor; }
    void SetConstantScaleFactor(float value);

    // Screen pixels per canvas unit for a screen of that size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

    void VisitFields(FieldVisitor& v) override;

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;
};

template <>
struct EnumTraits<CanvasScaler::ScaleMode> : EnumRange<0, 1> {};

}  // namespace engine
