#pragma once
// The backpack's bar on the HUD: the carried weight against the space ("FULL" and a shake every 2 s when
// full), the not-enough-space notice, and the carried reward. The reward row joins the view's fields with the
// price widgets; until then the view keeps the reward it would show. Its tweens run on unscaled time, as the
// HUD's do.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Common/Price.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class ImageFader;
class ProgressBar;

class BackpackView : public engine::Behaviour {
public:
    // "FULL" from max on, else both numbers with at most one decimal ("7.5/10").
    static std::string ProgressText(float current, float max);

    void SetProgress(float current, float max);
    void ShowNotEnoughSpace();
    void HideNotEnoughSpace();
    void HideNotEnoughSpaceNow();
    // The full overlay flashes once, unless the bar is full.
    void PlayPopupFillAnimation();
    void MakeFull();
    void MakeRegular();
    void SetPrice(const Price& price) { reward = price; }

    bool IsFull() const { return isFull; }
    const Price& Reward() const { return reward; }
    ProgressBar* Bar() const { return progressBar.Get(); }
    engine::CanvasGroup* NotEnoughSpaceGroup() const { return notEnoughSpaceGroup.Get(); }
    void SetParts(ProgressBar* bar, ImageFader* fullOverlay, engine::CanvasGroup* notice);

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void StartFullAnimation();
    void StopFullAnimation();

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ImageFader> progressBarFillFull;
    engine::Ref<engine::CanvasGroup> notEnoughSpaceGroup;
    std::int32_t tweenId = 0;
    std::int32_t noSpaceTweenId = 0;
    bool isFull = false;
    Price reward;
};
