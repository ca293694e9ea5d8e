/*
 * Places a tapping finger at a world point and runs its pulse. Initialize settles the tween id,
 * Play starts the loops under it and Stop kills by it, so Play has to initialize before it starts
 * the loops.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void TutorialViewTap::Initialize() {
    CanvasGroupFader::Initialize();
    rectTransform = engine::RectTransform::Of(&GetTransform());
    // The splash's id, or the view's own without a splash. It must not change while the loops run,
    // or Stop would no longer find them.
    tapTweenId = clickSplash ? clickSplash->GetInstanceID() : GetInstanceID();
}

void TutorialViewTap::Show(const engine::Vector3& worldPosition) {
    // Finds rectTransform, without which the view would be shown where it last stood.
    TryInitialize();
    if (rectTransform) rectTransform->SetAnchoredPosition(GetCanvasPoint(worldPosition));
    Show();
}

engine::Vector2 TutorialViewTap::GetCanvasPoint(const engine::Vector3& world) const {
    return CanvasPointOf(uiFactory.Get(), world);
}

void TutorialViewTap::Play() {
    // Clears the loops of an earlier Play, so repeated calls do not stack pulses.
    Stop();
    TryInitialize();
    TutorialView::Play();
    PlayTapLoops(clickSplash.Get(), tapTweenId, fingerScaleMultiplier, circleScaleMultiplier, true);
}

void TutorialViewTap::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(tapTweenId);
}

void TutorialViewTap::VisitFields(engine::FieldVisitor& v) {
    TutorialView::VisitFields(v);
    engine::Field(v, "clickSplash", clickSplash);
    engine::Field(v, "fingerScaleMultiplier", fingerScaleMultiplier);
    engine::Field(v, "circleScaleMultiplier", circleScaleMultiplier);
}

REGISTER_INJECTION(TutorialViewTap, void)
ENGINE_REGISTER_TYPE(TutorialViewTap, "TutorialViewTap", "TutorialView")
