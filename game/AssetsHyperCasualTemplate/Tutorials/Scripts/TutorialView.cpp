/*
 * Supplies the common parts of a tutorial hint: starting with the object, stopping when it is
 * disabled or destroyed, closing on a press in the scene, placing by a world point, and a looping
 * finger tap. PlayTapLoops builds two endless sequences, finger and splash, that share one id and
 * one cycle length.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Services/InputController/IInputController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

namespace {

// The finger's offset while lifted; a tap moves it from here to zero and back, so each restart of
// the loop joins without a jump.
const engine::Vector2 FingerRest(10, 10);

}  // namespace

void TutorialView::Update() {
    // The pointer is asked last, only while the view is shown and closing by press is switched on.
    if (autoClose && IsShown() && inputController && inputController->GetPointerDownOnScene()) Hide();
}

void TutorialView::OnEnable() {
    if (autoPlay) Play();
}

void TutorialView::OnDisable() { Stop(); }

void TutorialView::OnDestroy() {
    CanvasGroupFader::OnDestroy();
    Stop();
}

engine::Vector2 TutorialView::CanvasPointOf(const IUIFactory* factory, const engine::Vector3& world) const {
    const ::UI* ui = factory ? factory->UI() : nullptr;
    if (!ui || !ui->CanvasRectTransform() || !ui->UICamera()) {
        engine::Log::Error("The tutorial view '{}' has no UI root with a canvas and a UI camera to place it by.",
                           Name());
        // Zero is also a valid canvas point, so a caller can't tell this failure from the result;
        // only the log shows it.
        return engine::Vector2::Zero;
    }
    return UIExtensions::WorldToCanvasPosition(*ui->CanvasRectTransform(), *ui->UICamera(), world);
}

void TutorialView::PlayTapLoops(engine::RectTransform* splash, const engine::TweenId& id, float fingerScale,
                                float circleScale, bool ignoreTimeScale) {
    using engine::Tweens;
    using engine::UITweens;
    // Earlier loops under this id go first, or they would fight the new ones over position and
    // scale. One kill reaches both sequences.
    Tweens::Kill(id);
    if (finger) {
        finger->SetAnchoredPosition(FingerRest);
        finger->SetLocalScale(engine::Vector3::One);
        // Each Join runs beside the Append before it, so the finger moves and scales together: one
        // duration down, one back up. The start values are set above because the tweens set off
        // from the current state.
        Tweens::NewSequence()
            .SetId(id)
            .SetUpdate(ignoreTimeScale)
            .SetLoops(-1, engine::LoopType::Restart)
            .Append(UITweens::DoAnchorPos(*finger, engine::Vector2::Zero, duration).SetEase(engine::Ease::Linear))
            .Join(Tweens::DoScale(*finger, fingerScale, duration).SetEase(engine::Ease::Linear))
            .Append(UITweens::DoAnchorPos(*finger, FingerRest, duration).SetEase(engine::Ease::Linear))
            .Join(Tweens::DoScale(*finger, 1.0f, duration).SetEase(engine::Ease::Linear));
    } else {
        engine::Log::Error("The tutorial view '{}' has no finger to tap with.", Name());
    }
    if (splash) {
        splash->SetLocalScale(engine::Vector3::Zero);
        // The splash waits until the finger is down, then grows and shrinks in half a duration
        // each. With a duration of 0.4 it starts at 0.4, is largest at 0.6 and gone at 0.8, just
        // as the finger is back at rest. Both cycles last two durations, which keeps them in step.
        Tweens::NewSequence()
            .SetId(id)
            .SetUpdate(ignoreTimeScale)
            .SetLoops(-1, engine::LoopType::Restart)
            .AppendInterval(duration)
            .Append(Tweens::DoScale(*splash, circleScale, duration * 0.5f))
            .Append(Tweens::DoScale(*splash, 0.0f, duration * 0.5f));
    }
}

void TutorialView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "finger", finger);
    engine::Field(v, "duration", duration);
    engine::Field(v, "autoPlay", autoPlay);
    engine::Field(v, "autoClose", autoClose);
}

REGISTER_INJECTION(TutorialView, void)
ENGINE_REGISTER_TYPE(TutorialView, "TutorialView", "CanvasGroupFader")
