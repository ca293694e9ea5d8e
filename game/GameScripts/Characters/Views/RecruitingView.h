#pragma once
// The bar above a person: the recruiting progress (full for an untouched person, empty at completion) and the
// person's reward. The reward row joins the view's fields when the price widgets exist; until then the view
// keeps the reward it would show.
#include <string>

#include "engine/core/Ref.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class ProgressBar;

class RecruitingView : public CanvasGroupFader {
public:
    // The bar's text: the progress in whole percent.
    static std::string ProgressText(float progress);

    void SetReward(const Price& value) { reward = value; }
    void UpdateProgress(float value);

    float Progress() const { return progress; }
    const std::string& Text() const { return text; }
    const Price& Reward() const { return reward; }
    ProgressBar* Bar() const { return progressBar.Get(); }
    void SetBar(ProgressBar* value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<ProgressBar> progressBar;
    float progress = 1;
    std::string text = "100%";
    Price reward;
};
