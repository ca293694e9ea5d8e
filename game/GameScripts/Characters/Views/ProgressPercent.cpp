/*
 * Formats a progress fraction as percent text in the current culture and puts fill and text on a
 * bar from the same value, so the two agree.
 */
#include "game/GameScripts/Characters/Views/ProgressPercent.h"

#include "engine/text/Culture.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

std::string ProgressPercentText(float progress) {
    // The progress is not clamped here, so 1.2 would read as 120 percent.
    return NumberFormat::Fixed(static_cast<double>(progress * 100.0f), NumberFormat::SingleDigits, 0, false,
                               engine::Culture::Current()) +
           "%";
}

void ShowProgressPercent(ProgressBar* bar, float progress) {
    if (!bar) return;
    bar->UpdateFillNow(progress);
    bar->SetText(ProgressPercentText(progress));
}
