#pragma once
// The health bar of a character: "current/max" in whole numbers, and a beating heart below 40 %.
#include <string>

#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class AttractAnimation;
class ProgressBar;

class HealthView : public CanvasGroupFader {
public:
    // Whole numbers, halves to the even neighbour: 72.5 shows 72, 73.5 shows 74.
    static std::string HealthText(float currentHealth, float maxHealth);

    // Nothing without a bar (not even the heart).
    void UpdateProgressNow(float currentHealth, float maxHealth, bool now);

    ProgressBar* Bar() const { return progressBar.Get(); }
    void SetBar(ProgressBar* value);
    AttractAnimation* Heart() const { return heartAnimation.Get(); }
    void SetHeart(AttractAnimation* value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<AttractAnimation> heartAnimation;
};
