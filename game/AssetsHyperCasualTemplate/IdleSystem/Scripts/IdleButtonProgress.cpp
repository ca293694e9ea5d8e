/*
 * Shows a count on the button's progress bar as text and as fill; without a bar it logs an error
 * and changes nothing.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleButtonProgress.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"

void IdleButtonProgress::SetProgress(std::int32_t current, std::int32_t max) {
    if (!progressBar) {
        engine::Log::Error("The idle progress button '{}' has no progress bar to show {} / {} on.", Name(), current, max);
        return;
    }
    // The text keeps the raw counts while the fill is limited: 12 of 10 reads "12 / 10" on a full
    // bar.
    progressBar->SetText(fmt::format("{0} / {1}", current, max));
    // Testing max first keeps an empty range out of the division; 3 of 4 fills 0.75.
    const float fill = max <= 0 ? 1.0f
                                : MathExtensions::Normalize(static_cast<float>(current), 0.0f, static_cast<float>(max),
                                                            false, true);
    progressBar->UpdateFillNow(fill);
}

void IdleButtonProgress::VisitFields(engine::FieldVisitor& v) {
    HyperCasualButton::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
}

ENGINE_REGISTER_TYPE(IdleButtonProgress, "IdleButtonProgress", "HyperCasualButton")
