#pragma once
// The arrest bar above the spy: empty while free, full when arrested.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class ProgressBar;

class ArrestView : public CanvasGroupFader {
public:
    void UpdateProgress(float progress);

    float Progress() const { return progress; }
    ProgressBar* Bar() const { return progressBar.Get(); }
    void SetBar(ProgressBar* value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<ProgressBar> progressBar;
    float progress = 0;
};
