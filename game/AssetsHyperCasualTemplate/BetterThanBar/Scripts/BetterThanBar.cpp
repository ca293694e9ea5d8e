/*
 * Places an arrow along a bar and writes the same share as a coloured percentage. The three
 * presets draw a random share and pass it to SetPercent, which updates arrow and text separately,
 * so a missing reference for one does not stop the other.
 */
#include "game/AssetsHyperCasualTemplate/BetterThanBar/Scripts/BetterThanBar.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/time/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

void BetterThanBar::SetGood() { SetPercent(engine::Random::Range(0.75f, 0.99f)); }
void BetterThanBar::SetDecent() { SetPercent(engine::Random::Range(0.4f, 0.6f)); }
void BetterThanBar::SetBad() { SetPercent(engine::Random::Range(0.2f, 0.45f)); }

void BetterThanBar::SetPercent(float share) {
    SetArrow(share);
    SetText(share);
}

void BetterThanBar::SetArrow(float share) {
    if (!bar || !arrow) {
        engine::Log::Error("The better-than bar '{}' has no bar or arrow to place.", Name());
        return;
    }
    const float width = bar->SizeDelta().x;
    const engine::Vector2 position = arrow->AnchoredPosition();
    // Measures x from the middle of the bar: with a width of 200, share 0.75 gives 150 - 100 = 50,
    // and shares 0 and 1 give -100 and 100.
    arrow->SetAnchoredPosition({engine::Math::Clamp01(share) * width - width / 2, position.y});
}

// The share is not clamped here as it is for the arrow: 1.5 reads 150% while the arrow stops at
// the bar's end.
void BetterThanBar::SetText(float share) {
    if (!text) {
        engine::Log::Error("The better-than bar '{}' has no text to show the share on.", Name());
        return;
    }
    // In single precision, as the share is shown: 0.41 gives 41, not the 40 of its exact double.
    float percent = share * 100.0f;
    if (!(percent > -1e9f && percent < 1e9f)) percent = 0;  // NaN or a share no bar shows: no undefined cast
    // The cast drops the fraction, so 0.756 reads 75%. A share of exactly 0.4f still gets
    // BadColor.
    text->SetText(fmt::format("BETTER THAN <color=#{0}><b>{1}%</b></color>", share > 0.4f ? GoodColor : BadColor,
                              static_cast<int>(percent)));
}

void BetterThanBar::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "bar", bar);
    engine::Field(v, "arrow", arrow);
    engine::Field(v, "text", text);
}

ENGINE_REGISTER_TYPE(BetterThanBar, "BetterThanBar", "Behaviour")
