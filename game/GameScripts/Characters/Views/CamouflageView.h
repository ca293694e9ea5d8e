#pragma once
// The camouflage bar above the spy: the time left of the disguise.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

namespace engine {
class Image;
}  // namespace engine

class ProgressBar;

class CamouflageView : public CanvasGroupFader {
public:
    // The bar's fill at once.
    void UpdateProgress(float progress);
    // The active icon on, the cool-down icon off, the fill white.
    void ShowActiveIcon();
    // The cool-down icon on, the active icon off, the fill grey.
    void ShowCooldownIcon();

    ProgressBar* Bar() const { return progressBar.Get(); }
    void SetBar(ProgressBar* value);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetIcons(bool active);

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Image> activeIcon;
    engine::Ref<engine::Image> cooldownIcon;
    engine::Ref<engine::Image> fill;
};
