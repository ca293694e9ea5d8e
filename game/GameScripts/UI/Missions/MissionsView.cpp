/*
 * Feeds a mission's icon, text and progress to its widgets and holds back hiding while a
 * completion plays. PlayCompleteAnimation raises isAnimating and starts a delayed call that lowers
 * it; HideView called in between only sets hideWhenDone, which that delayed call then acts on.
 * Widgets come from SetParts or the visited fields, and a missing one is skipped.
 */
#include "game/GameScripts/UI/Missions/MissionsView.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationCanvasGroupFadePop.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

ENGINE_REGISTER_TYPE(MissionsView, "MissionsView", "CanvasGroupFader")

void MissionsView::SetParts(engine::Image* iconImage, engine::TextLabel* text, ProgressBar* bar,
                            HyperCasualButton* clickable) {
    icon = iconImage;
    description = text;
    progressBar = bar;
    button = clickable;
}

void MissionsView::Initialize(engine::Sprite* sprite, const std::string& text, std::int32_t currentProgress,
                              std::int32_t maxProgress) {
    SetIcon(sprite);
    SetDescription(text);
    SetProgress(currentProgress, maxProgress);
}

void MissionsView::SetIcon(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

void MissionsView::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
}

void MissionsView::SetProgress(std::int32_t current, std::int32_t max) {
    if (!progressBar) return;
    progressBar->SetText(TextExtensions::GetNumberWithAbbreviation(static_cast<float>(current)) + "/" +
                         TextExtensions::GetNumberWithAbbreviation(static_cast<float>(max)));
    // A target of 0 or less has nothing left to do: full.
    const float fill = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.0f;
    // With 5 of 3 the quotient 1.67 is cut to 1 and a negative count gives 0, while the text keeps
    // the raw numbers.
    progressBar->UpdateFillAnimated(std::clamp(fill, 0.0f, 1.0f));
}

void MissionsView::PlayCompleteAnimation() {
    if (successCover) successCover->StartAnimation();
    if (effect) effect->Play();
    isAnimating = true;
    // A second completion restarts the wait: played again 0.3 s in, it ends 0.8 s after the first.
    // Without the kill, the first call would lower isAnimating early.
    successAnimation.Kill();
    engine::Ref<MissionsView> self(this);
    successAnimation = engine::Tweens::DelayedCall(SuccessAnimationTime, [self] {
        if (!self) return;
        self->isAnimating = false;
        if (self->hideWhenDone) {
            self->hideWhenDone = false;
            self->Hide();
        }
    }, true);
}

void MissionsView::HideView() {
    // Repeated calls during the animation still lead to a single Hide.
    if (isAnimating) {
        hideWhenDone = true;
        return;
    }
    Hide();
}

void MissionsView::OnEnable() {
    CanvasGroupFader::OnEnable();
    // Dropping the old connection first keeps one press from raising OnClick twice. The handler
    // captures a plain this, so OnDisable has to disconnect it.
    clicked.Disconnect();
    if (button) clicked = button->OnClickUp.Connect([this] { OnClick.Raise(); });
}

void MissionsView::OnDisable() {
    clicked.Disconnect();
    CanvasGroupFader::OnDisable();
}

void MissionsView::OnDestroy() {
    successAnimation.Kill();
    CanvasGroupFader::OnDestroy();
}

void MissionsView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "icon", icon);
    engine::Field(v, "description", description);
    engine::Field(v, "progressBar", progressBar);
    engine::Field(v, "button", button);
    engine::Field(v, "successCover", successCover);
    engine::Field(v, "effect", effect);
}
