/*
 * Turns weight figures into a bar fill, a text and two looping or one-shot tween effects.
 * SetProgress is the usual entry: it decides whether the backpack is full, stores that in isFull
 * and starts or stops the full animation, while MakeFull and MakeRegular set the same state
 * without touching fill or text. The notice runs beside this with its own tween id, so killing one
 * effect leaves the other running. Awake has to run first, because it takes both ids and puts the
 * notice and the overlay in their hidden state.
 */
#include "game/GameScripts/Characters/Views/BackpackView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Common/ImageFader.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

ENGINE_REGISTER_TYPE(BackpackView, "BackpackView", "Behaviour")

namespace {
constexpr float ShakeSeconds = 1;
constexpr float ShakePause = 1;
constexpr float NoticeStep = 0.15f;
constexpr float NoticeFade = 0.2f;
}  // namespace

std::string BackpackView::ProgressText(float current, float max) {
    if (current >= max) return "FULL";
    return TextExtensions::RoundToOneDigit(current) + "/" + TextExtensions::RoundToOneDigit(max);
}

void BackpackView::SetParts(ProgressBar* bar, ImageFader* fullOverlay, engine::CanvasGroup* notice) {
    progressBar = bar;
    progressBarFillFull = fullOverlay;
    notEnoughSpaceGroup = notice;
}

void BackpackView::Awake() {
    tweenId = GetInstanceID();
    // The id comes from the notice itself, so the notice has to be set before Awake runs.
    if (engine::CanvasGroup* notice = notEnoughSpaceGroup.Get()) noSpaceTweenId = notice->GetInstanceID();
    HideNotEnoughSpaceNow();
    if (ImageFader* overlay = progressBarFillFull.Get()) overlay->HideNow();
}

void BackpackView::SetProgress(float current, float max) {
    ProgressBar* bar = progressBar.Get();
    const bool full = current >= max;
    if (bar) {
        // At 7.5 of 10 the fill goes to 0.75. With 0 of 0 the backpack counts as full, so the fill
        // is 1 and nothing is divided by zero.
        bar->UpdateFillAnimated(full ? 1.0f : current / max);
        bar->SetText(ProgressText(current, max));
    }
    isFull = full;
    if (full) StartFullAnimation(); else StopFullAnimation();
}

void BackpackView::MakeFull() {
    isFull = true;
    StartFullAnimation();
}

void BackpackView::MakeRegular() {
    isFull = false;
    StopFullAnimation();
}

// Safe to call again while full: the running loop is killed and a new one starts. One loop is a 1
// s shake and a 1 s pause, repeated without end until the id is killed. Without a bar the overlay
// is not shown either.
void BackpackView::StartFullAnimation() {
    ProgressBar* bar = progressBar.Get();
    if (!bar) return;
    engine::Transform& shaken = bar->GetTransform();
    // Straightens the bar first, so the new shake does not start from a tilt the old one left
    // behind.
    shaken.SetLocalEulerAngles(engine::Vector3::Zero);
    engine::Tweens::Kill(tweenId);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::DoShakeRotation(shaken, ShakeSeconds, engine::Vector3(0, 0, 8), 10, 20, true))
        .AppendInterval(ShakePause)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(tweenId)
        .SetUpdate(true);
    if (ImageFader* overlay = progressBarFillFull.Get()) overlay->Show();
}

// The turn back to zero takes over the shake's id, so a later StartFullAnimation kills it too and
// the two never turn the bar at once.
void BackpackView::StopFullAnimation() {
    engine::Tweens::Kill(tweenId);
    if (ProgressBar* bar = progressBar.Get()) {
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::DoLocalRotate(bar->GetTransform(), engine::Vector3::Zero, 0.2f))
            .SetId(tweenId)
            .SetUpdate(true);
    }
    if (ImageFader* overlay = progressBarFillFull.Get()) overlay->Hide();
}

void BackpackView::ShowNotEnoughSpace() {
    engine::CanvasGroup* notice = notEnoughSpaceGroup.Get();
    if (notice) {
        notice->GetGameObject().SetActive(true);
        // Ends a fade-out still in progress, which would otherwise pull the alpha down while this
        // sequence raises it.
        engine::Tweens::Kill(noSpaceTweenId);
        engine::Transform& grown = notice->GetTransform();
        // Growing to 1.1 and fading in share the first 0.15 s; the next 0.15 s settle the scale at
        // 1, so the notice stands after 0.3 s.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::DoScale(grown, 1.1f, NoticeStep))
            .Join(engine::UITweens::DoFade(*notice, 1, NoticeStep))
            .Append(engine::Tweens::DoScale(grown, 1.0f, NoticeStep))
            .SetId(noSpaceTweenId)
            .SetUpdate(true);
    }
    PlayPopupFillAnimation();
}

void BackpackView::PlayPopupFillAnimation() {
    ImageFader* overlay = progressBarFillFull.Get();
    // A full bar keeps its overlay on, and the Hide that ends a flash would take it away.
    if (isFull || !overlay) return;
    engine::Ref<ImageFader> flashed(overlay);
    overlay->Show([flashed] {
        if (flashed) flashed->Hide();
    });
}

void BackpackView::HideNotEnoughSpace() {
    engine::CanvasGroup* notice = notEnoughSpaceGroup.Get();
    if (!notice) return;
    engine::Tweens::Kill(noSpaceTweenId);
    engine::Ref<BackpackView> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::UITweens::DoFade(*notice, 0, NoticeFade))
        .OnComplete([self] {
            // The fade changes only the alpha; this resets the scale to zero as well, so the next
            // notice grows from nothing, and switches the object off.
            if (self) self->HideNotEnoughSpaceNow();
        })
        .SetId(noSpaceTweenId)
        .SetUpdate(true);
}

void BackpackView::HideNotEnoughSpaceNow() {
    engine::CanvasGroup* notice = notEnoughSpaceGroup.Get();
    if (!notice) return;
    engine::Tweens::Kill(noSpaceTweenId);
    notice->SetAlpha(0);
    notice->GetTransform().SetLocalScale(engine::Vector3::Zero);
    notice->GetGameObject().SetActive(false);
}

void BackpackView::OnDestroy() {
    engine::Tweens::Kill(tweenId);
    engine::Tweens::Kill(noSpaceTweenId);
}

void BackpackView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
    engine::Field(v, "progressBarFillFull", progressBarFillFull);
    engine::Field(v, "notEnoughSpaceGroup", notEnoughSpaceGroup);
}
