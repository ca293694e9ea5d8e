#pragma once
// The HUD's mission bar: the live mission's icon, description and progress ("2/3"), a click on it shows the
// mission's target, and a completion plays a cover and an effect before the bar may hide.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class TextLabel;
}  // namespace engine

class AttractAnimationCanvasGroupFadePop;
class HyperCasualButton;
class ProgressBar;

class MissionsView : public CanvasGroupFader {
public:
    static constexpr float SuccessAnimationTime = 0.5f;

    engine::Event<> OnClick;

    bool IsAnimating() const { return isAnimating; }
    ProgressBar* Bar() const { return progressBar.Get(); }

    void Initialize(engine::Sprite* icon, const std::string& description, std::int32_t currentProgress,
                    std::int32_t maxProgress);
    void SetIcon(engine::Sprite* icon);
    void SetDescription(const std::string& text);
    // "current/max" on the bar, which fills animated to current / max (1 when max is 0 or below), kept in 0..1.
    void SetProgress(std::int32_t current, std::int32_t max);
    void PlayCompleteAnimation();
    // Hides now, or once the completion animation is over.
    void HideView();

    void SetParts(engine::Image* iconImage, engine::TextLabel* text, ProgressBar* bar, HyperCasualButton* clickable);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::TextLabel> description;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<HyperCasualButton> button;
    engine::Ref<AttractAnimationCanvasGroupFadePop> successCover;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Tween successAnimation;
    engine::ScopedConnection clicked;
    bool isAnimating = false;
    bool hideWhenDone = false;
};
