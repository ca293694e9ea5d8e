/*
 * Runs a looping tap pulse and counts the player's presses until the view hides. Play and Stop
 * share the view's transform as tween id, so one Kill ends both loops of the pulse. The showing
 * overload that takes a world point moves the whole view there first.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMultiTaps.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void TutorialViewMultiTaps::Initialize() {
    CanvasGroupFader::Initialize();
    rectTransform = engine::RectTransform::Of(&GetTransform());
    // Kept for ResetText. SetText does not initialize the view, so a text set before this point
    // would be taken for the initial one.
    if (textField) initialText = textField->Text();
}

void TutorialViewMultiTaps::Update() {
    TutorialView::Update();
    if (!inputController || !inputController->GetPointerDown()) return;
    ++currentTapsCount;
    // Strictly more than the limit: with 5, the sixth press hides the view. Presses are counted
    // whether or not the view is shown.
    if (currentTapsCount > tapsAmountToHide) Hide();
}

void TutorialViewMultiTaps::Show(const engine::Vector3& worldPosition) {
    // rectTransform is null until Initialize has run, and the move would be skipped.
    TryInitialize();
    if (rectTransform) rectTransform->SetAnchoredPosition(CanvasPointOf(uiFactory.Get(), worldPosition));
    Show();
}

void TutorialViewMultiTaps::SetText(const std::string& text) {
    if (textField) textField->SetText(text);
}

void TutorialViewMultiTaps::Play() {
    // Ends the loops of an earlier Play, which would otherwise run on beside the new ones.
    Stop();
    TryInitialize();
    TutorialView::Play();
    PlayTapLoops(clickSplash.Get(), &GetTransform(), fingerScaleMultiplier, circleScaleMultiplier, false);
}

void TutorialViewMultiTaps::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&GetTransform());
}

void TutorialViewMultiTaps::VisitFields(engine::FieldVisitor& v) {
    TutorialView::VisitFields(v);
    engine::Field(v, "clickSplash", clickSplash);
    engine::Field(v, "textField", textField);
    engine::Field(v, "fingerScaleMultiplier", fingerScaleMultiplier);
    engine::Field(v, "circleScaleMultiplier", circleScaleMultiplier);
    engine::Field(v, "tapsAmountToHide", tapsAmountToHide);
}

REGISTER_INJECTION(TutorialViewMultiTaps, void)
ENGINE_REGISTER_TYPE(TutorialViewMultiTaps, "TutorialViewMultiTaps", "TutorialView")
