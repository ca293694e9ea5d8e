/*
 * Turns a character's health into the bar's text and fill and decides whether the heart beats.
 * Callers pass both health values on each change; the view stores neither, so text, fill and heart
 * all follow from that one call.
 */
#include "game/GameScripts/Characters/Views/HealthView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimation.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

ENGINE_REGISTER_TYPE(HealthView, "HealthView", "CanvasGroupFader")

namespace {
constexpr float HeartBelow = 0.4f;

// The default rounding mode rounds halves to the even neighbour.
long long Whole(float value) { return std::llrint(static_cast<double>(value)); }
}  // namespace

// Both numbers are rounded separately from the fill, so a health of 0.4 out of 80 reads "0/80"
// while the fill is still slightly above zero.
std::string HealthView::HealthText(float currentHealth, float maxHealth) {
    return fmt::format("{}/{}", Whole(currentHealth), Whole(maxHealth));
}

void HealthView::UpdateProgressNow(float currentHealth, float maxHealth, bool now) {
    ProgressBar* bar = progressBar.Get();
    if (!bar) return;
    bar->SetText(HealthText(currentHealth, maxHealth));
    // maxHealth is the divisor and must be above 0; the fraction is not clamped here.
    const float fraction = currentHealth / maxHealth;
    if (now) {
        bar->UpdateFillNow(fraction);
    } else {
        bar->UpdateFillAnimated(fraction);
    }
    AttractAnimation* heart = heartAnimation.Get();
    if (!heart) return;
    // The limit itself is excluded: 30 of 80 gives 0.375 and beats, 32 of 80 gives 0.4 and stops.
    // StartAnimation is called again on each update below the limit, so it has to tolerate
    // repeats.
    if (fraction < HeartBelow) {
        heart->StartAnimation();
    } else {
        heart->StopAnimation();
    }
}

void HealthView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
    engine::Field(v, "heartAnimation", heartAnimation);
}

void HealthView::SetBar(ProgressBar* value) { progressBar = value; }

void HealthView::SetHeart(AttractAnimation* value) { heartAnimation = value; }
