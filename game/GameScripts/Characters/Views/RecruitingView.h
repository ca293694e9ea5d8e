#pragma once
// The bar above a person: the recruiting progress (full for an untouched person, empty at completion) and the
// person's reward. The bar and reward widgets join the view's fields when they exist; until then the view keeps
// what they would show.
#include <string>

#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class RecruitingView : public CanvasGroupFader {
public:
    // The bar's text: the progress in whole percent, rounded half away from zero ("100%" at 0.996).
    static std::string ProgressText(float progress);

    void SetReward(const Price& value) { reward = value; }
    void UpdateProgress(float value);

    float Progress() const { return progress; }
    const std::string& Text() const { return text; }
    const Price& Reward() const { return reward; }

private:
    float progress = 1;
    std::string text = "100%";
    Price reward;
};
