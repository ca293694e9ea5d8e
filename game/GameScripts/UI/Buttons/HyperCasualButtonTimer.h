#pragma once
// A button with a cool-down: while the progress is above 0 the fill and the remaining time show and the
// button is inactive; at 0 both hide and it is active again. The fill switches only on a change.
#include <optional>

#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

class HyperCasualButtonTimer : public HyperCasualButton {
public:
    void UpdateFill(float progress01, float currentTime);
    void Show();
    void Hide();
    void ShowLockIcon();
    void HideLockIcon();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ActivateFill();
    void DeactivateFill();
    void SetFillShown(bool shown);

    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Image> fill;
    // Unset until the first update, which therefore always applies.
    std::optional<bool> isFillActive;
};
