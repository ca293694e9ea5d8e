/*
 * Passes the arrest progress on to its bar and keeps the last value, so Progress() does not depend
 * on a bar being set, by the serialized field or by SetBar.
 */
#include "game/GameScripts/Characters/Views/ArrestView.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Views/ProgressPercent.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

ENGINE_REGISTER_TYPE(ArrestView, "ArrestView", "CanvasGroupFader")

void ArrestView::UpdateProgress(float value) {
    progress = value;
    ShowProgressPercent(progressBar.Get(), value);
}

void ArrestView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
}

void ArrestView::SetBar(ProgressBar* value) { progressBar = value; }
