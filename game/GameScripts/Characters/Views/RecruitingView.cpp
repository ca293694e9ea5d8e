#include "game/GameScripts/Characters/Views/RecruitingView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/text/Culture.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

ENGINE_REGISTER_TYPE(RecruitingView, "RecruitingView", "CanvasGroupFader")

std::string RecruitingView::ProgressText(float progress) {
    return NumberFormat::Fixed(static_cast<double>(progress * 100.0f), NumberFormat::SingleDigits, 0, false,
                               engine::Culture::Current()) +
           "%";
}

void RecruitingView::UpdateProgress(float value) {
    progress = value;
    text = ProgressText(value);
}
