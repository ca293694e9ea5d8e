/*
 * Keeps the latest recruiting progress and its text, and mirrors both onto the bar through the
 * shared percent helper.
 */
#include "game/GameScripts/Characters/Views/RecruitingView.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Views/ProgressPercent.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

ENGINE_REGISTER_TYPE(RecruitingView, "RecruitingView", "CanvasGroupFader")

std::string RecruitingView::ProgressText(float progress) { return ProgressPercentText(progress); }

void RecruitingView::UpdateProgress(float value) {
    // Stored before the bar is touched, so Progress() and Text() answer correctly even when no bar
    // is set.
    progress = value;
    text = ProgressText(value);
    ShowProgressPercent(progressBar.Get(), value);
}

void RecruitingView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
}

void RecruitingView::SetBar(ProgressBar* value) { progressBar = value; }
